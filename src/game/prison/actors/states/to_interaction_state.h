// Brings its character to an interaction and has him use it. He queues if it has a queue, and otherwise waits near it
// until it has room.
//
// Set `Target` before each entry, and leave the state when `InteractionComplete` holds, which is also when it has
// finished (`IsFinished`). An unforced change waits only
// for a use that has begun. The steps are "ToQueue", "GoNearby", "Competitive", "DoInteraction" and
// "InteractionComplete".
#pragma once

#include "game/prison/actors/interactions/interaction_base.h"

namespace Gaolwick {

class ActorMoveSate;
class ActorQueueState;

class ToInteractionState : public Engine::StateMachine<>, public Engine::Referable {
public:
    Engine::Ref<InteractionBase> Target;
    /// With no queue, takes a place at once. It is an error if there is none.
    bool SkipGoNearby = false;
    /// Called when he has reached his place. It is good for one use.
    std::function<void(DoInteractionBaseState&)> OnDoInteraction;

    explicit ToInteractionState(ActorController& owner);

    bool InteractionComplete() const { return IsIn(_complete); }

    void OnExit() override;

private:
    void Begin();
    void Receive(InteractionBase& interaction);
    // Built when first needed: most characters have many of these, and most use only one of the two ways.
    ActorQueueState& ToQueue();
    ActorMoveSate& GoNearby();

    ActorController& _owner;
    Handle _complete;
    ActorQueueState* _toQueue = nullptr;
    ActorMoveSate* _goNearby = nullptr;
    std::shared_ptr<DoInteractionBaseState> _doInteraction;
};

} // namespace Gaolwick
