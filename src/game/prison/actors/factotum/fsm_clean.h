// A cleaner sweeps up the nearest garbage, piece after piece. When there is none he waits in his room to be offered
// some.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorIdleState;
class FactotumController;
class InteractionFixedGarbage;
class ToInteractionState;

enum class FactotumStateC { Start, Idle, CleanGarbage, CleanGarbageComplete };

class FSM_Clean final : public Engine::StateMachine<FactotumStateC> {
public:
    explicit FSM_Clean(FactotumController& owner);

    /// He takes it only while he is waiting.
    bool OnGarbageSpawn(InteractionFixedGarbage& garbage);

    void OnExit() override;

private:
    void LookForGarbage();
    void StartCleaning(InteractionFixedGarbage& garbage);
    void FinishCleaning();
    void Unlock();

    FactotumController& _owner;
    ActorIdleState& _idle;
    ToInteractionState& _toGarbage;
    Engine::Ref<InteractionFixedGarbage> _target;
};

} // namespace Gaolwick
