// A doctor's two states. Only a sickbed switches between them.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class DoctorController;
class DoInteractionFixedWorkState;
class SickbedState;

enum class DoctorState { Roaming, Work };

/// Leaving it, for whatever reason, frees the bed for another doctor and has its patient wait for one.
class DoctorWorkStateMachine final : public Engine::StateMachine<> {
public:
    /// Must be set before each entry.
    Engine::Ref<SickbedState> Sickbed;

    explicit DoctorWorkStateMachine(DoctorController& owner);

    void OnExit() override;

private:
    void JoinSickbed();

    DoctorController& _owner;
    std::shared_ptr<DoInteractionFixedWorkState> _workState;
};

class DoctorStateMachine final : public Engine::StateMachine<DoctorState> {
public:
    DoctorWorkStateMachine& WorkStateMachine;

    explicit DoctorStateMachine(DoctorController& owner);
};

} // namespace Gaolwick
