// Walks its character to a queue and keeps him in his place in it. Leaving the state leaves the queue.
#pragma once

#include "engine/machine/state_machine.h"
#include "game/prison/actors/interactions/actor_queue.h"

namespace Gaolwick {

class ActorIdleState;
class ActorMoveSate;

class ActorQueueState : public Engine::StateMachine<>, public Engine::Referable {
public:
    // Set both before each entry.
    Engine::Ref<ActorQueue> TargetQueue;
    Engine::Callback<InteractionBase&> OnDequeue;

    explicit ActorQueueState(ActorController& owner);

    void OnExit() override;

private:
    void Approach();
    void Enqueue();
    void OnQueueChange(int index, Engine::SceneObject& slot);

    ActorController& _owner;
    ActorMoveSate& _moveToQueueEnd;
    ActorMoveSate& _queuing;
    ActorIdleState& _waitQueue;
};

} // namespace Gaolwick
