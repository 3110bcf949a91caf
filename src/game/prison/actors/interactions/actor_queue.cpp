/*
 * Keeps actors in order of arrival and maps the front of that order onto the points: entry i holds
 * point i, and entries past the last point wait. Adding or removing an actor ends in MoveUpFrom,
 * which tells those whose slot is new. Queues also list themselves in run state from creation to
 * destruction, so that others can go through them.
 */
#include "game/prison/actors/interactions/actor_queue.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/messages/actor_messages.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::SceneObject;

struct Registry {
    std::vector<Ref<ActorQueue>> live;
};

} // namespace

REGISTER_COMPONENT(ActorQueue);

const std::vector<Ref<ActorQueue>>& ActorQueue::CurrentAll() {
    return Engine::RunState<Registry>().live;
}

bool ActorQueue::Enqueue(ActorQueueInfo info) {
    const std::size_t index = _queue.size();
    _queue.push_back(std::move(info));
    MoveUpFrom(index);
    // With 3 points, the third arrival has index 2 and gets a slot, so this is false; the fourth
    // has index 3, is told of no slot and has to wait.
    return index >= _points.size();
}

Ref<ActorController> ActorQueue::Dequeue(InteractionBase& interaction) {
    if (_queue.empty())
        return nullptr;
    // Moved out first, because erasing destroys the entry. The others have moved up before his own
    // callback runs, so a LeaveQueue from inside it finds him gone and does nothing.
    const ActorQueueInfo first = std::move(_queue.front());
    _queue.erase(_queue.begin());
    MoveUpFrom(0);
    first.Dequeue(interaction);
    _lastDequeueTime = Engine::Time::Scaled();
    return first.Actor;
}

void ActorQueue::LeaveQueue(const ActorController& actor) {
    const auto found = std::ranges::find_if(_queue, [&](const ActorQueueInfo& info) { return info.Actor == &actor; });
    if (found == _queue.end())
        return;
    const auto index = static_cast<std::size_t>(found - _queue.begin());
    _queue.erase(found);
    // Those ahead keep their slots; only the ones from the gap backwards are told of a new one.
    MoveUpFrom(index);
}

SceneObject& ActorQueue::CurrentQueueEnd() const {
    // An empty queue would give index -1, which is raised to 0, the first slot.
    return *_points[static_cast<std::size_t>(std::max(QueueActorCount() - 1, 0))];
}

SceneObject& ActorQueue::WaitPoint() const {
    return _waitPoints.empty() ? QueueEnd() : *Engine::Random::Pick(_waitPoints);
}

const ActorAnim& ActorQueue::WaitAnim() const {
    return ActorController::Anim(WaitAnimKey);
}

void ActorQueue::OnBuilt() {
    // CurrentQueueEnd and QueueEnd read a point without checking that there is one.
    if (_points.empty())
        throw Engine::Error("a queue needs at least one point");
}

void ActorQueue::OnCreate() {
    Engine::RunState<Registry>().live.push_back(this);
    Messages::OnNewActorQueue.Broadcast(this);
}

void ActorQueue::OnDestroy() {
    std::erase_if(Engine::RunState<Registry>().live, [this](const auto& other) { return !other || other == this; });
}

void ActorQueue::MoveUpFrom(std::size_t index) {
    for (; index < _queue.size() && index < _points.size(); ++index) {
        // A copy, because the callback may change the queue and destroy the entry that it is
        // called from. The loop also rereads the size on each pass.
        const auto notify = _queue[index].QueueChangeEvent;
        notify(static_cast<int>(index), *_points[index]);
    }
}

} // namespace Gaolwick
