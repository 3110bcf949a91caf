/*
 * Takes a character from his approach to a queue until he is served or breaks off. He walks to the
 * current end of the queue, joins it when near, and then either idles around a wait point or walks
 * to his slot. The queue drives the rest through OnQueueChange, which sends him on whenever he
 * moves up. Exit clears the target and the callback, so neither carries over to another entry.
 */
#include "game/prison/actors/interactions/actor_queue_state.h"

#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/states/actor_idle_state.h"

namespace Gaolwick {
namespace {

// A character takes his place in a queue when he is this near to its end.
constexpr float kJoinDistance = 3;

} // namespace

ActorQueueState::ActorQueueState(ActorController& owner)
    : _owner(owner), _moveToQueueEnd(Add<ActorMoveSate>("MoveToQueueEnd", owner)),
      _queuing(Add<ActorMoveSate>("Queuing", owner)), _waitQueue(Add<ActorIdleState>("WaitQueue", owner)) {
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { Approach(); }});
    AddState("Enqueue", {.onEnter = [this] { Enqueue(); }});
    AddTransition("MoveToQueueEnd", "Enqueue", [this] { return _moveToQueueEnd.MoveComplete(); });
}

void ActorQueueState::OnExit() {
    StateMachine::OnExit();
    OnDequeue = nullptr;
    // If he has already been dequeued, the queue no longer knows him and the call has no effect.
    if (const Engine::Ref<ActorQueue> queue = std::exchange(TargetQueue, nullptr))
        queue->LeaveQueue(_owner);
}

void ActorQueueState::Approach() {
    // A function instead of a fixed position, because the end shifts as others join or leave
    // during his walk.
    _moveToQueueEnd.DynamicPosition = [this] { return TargetQueue->CurrentQueueEnd().Position(); };
    _moveToQueueEnd.EndReachedDistance = kJoinDistance;
    RequestStateChange("MoveToQueueEnd");
}

void ActorQueueState::Enqueue() {
    // On false there is nothing left to do: the queue has called OnQueueChange before returning,
    // and that has already requested "Queuing".
    if (!TargetQueue->Enqueue({_owner, {this, &ActorQueueState::OnQueueChange}, OnDequeue}))
        return;
    _waitQueue.Position = TargetQueue->WaitPoint().Position();
    _waitQueue.IdleAnim = &TargetQueue->WaitAnim();
    _waitQueue.RandomRange = TargetQueue->WaitAreaRange;
    RequestStateChange("WaitQueue");
}

void ActorQueueState::OnQueueChange(int, Engine::SceneObject& slot) {
    _queuing.SetPosition(slot.Position());
    _queuing.EndAnim = &TargetQueue->WaitAnim();
    RequestStateChange("Queuing");
    // After the request, because moving up leaves the move state, which clears this.
    _queuing.EndForward = slot.Forward();
}

} // namespace Gaolwick
