// A new prisoner's intake: he is registered at a desk, which pays the prison, and walks to his cell in shackles, with
// the jailer behind him if there is one. However it ends, he counts as admitted afterwards.
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorMoveSate;
class PrisonerController;
class ToInteractionState;

enum class PS_EnterPrison { Start, Register, RegisterComplete, WaitStartEscortMove, GoToRoom, Complete };

class PSM_EnterPrison final : public Engine::StateMachine<PS_EnterPrison> {
public:
    explicit PSM_EnterPrison(PrisonerController& owner);

    bool IsComplete() const { return IsIn(PS_EnterPrison::Complete); }

    void OnExit() override;

private:
    /// Only newcomers come this way.
    void Build() override;
    void ChooseDesk();
    void OnRegistered();

    PrisonerController& _owner;
    ToInteractionState* _register = nullptr;
    ActorMoveSate* _goToRoom = nullptr;
};

} // namespace Gaolwick
