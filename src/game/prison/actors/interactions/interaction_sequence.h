// The action of using one interaction after another. Its queriers are asked in turn which comes next; while none has
// any, the character loiters and asks again twice a second.
#pragma once

#include "game/prison/actors/states/action_state.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/actors/states/to_interaction_state.h"

namespace Gaolwick {

class InteractionSequence : public ActionState {
public:
    using Querier = std::function<Engine::Ref<InteractionBase>()>;
    using LoiterSetUp = std::function<void(ActorIdleState&)>;
    static constexpr int kEndless = -1;

    /// Gets the index of the querier whose interaction has been used.
    std::function<void(int)> OnCompleteInteraction;

    /// It completes after `cycle` passes over the queriers. `initLoiter` runs before each spell of loitering.
    InteractionSequence(ActorController& owner, int cycle, LoiterSetUp initLoiter, std::vector<Querier> queriers);

    /// Null until the sequence is first entered.
    const ToInteractionState* Interactions() const { return _interactions; }

    void OnEnter() override;
    void OnLogic() override;

private:
    void Build() override;
    void TryToInteract();
    Engine::Ref<InteractionBase> Next();
    void Advance();
    bool IsOutOfPasses() const { return _cycle > 0 && _currentCycle >= _cycle; }

    int _cycle;
    LoiterSetUp _initLoiter;
    std::vector<Querier> _queriers;
    ActorController& _owner;
    // Built on the first entry, with the rest of its states.
    ToInteractionState* _interactions = nullptr;
    ActorIdleState* _loiter = nullptr;
    /// Asked in every step.
    Handle _loitering;

    int _currentIndex = -1;
    int _currentCycle = 0;
    float _tryInterval;
};

} // namespace Gaolwick
