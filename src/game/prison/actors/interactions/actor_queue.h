// The spots where actors stand in turn before the interactions that it serves. Whoever comes when every spot is
// taken hangs about near a wait point until one frees up.
// All its callbacks run inside the call that causes them.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class ActorController;
class InteractionBase;
struct ActorAnim;

struct ActorQueueInfo {
    Engine::Ref<ActorController> Actor;
    /// He has been given a slot, or a better one.
    Engine::Callback<int, Engine::SceneObject&> QueueChangeEvent;
    /// That interaction has taken him off the queue.
    Engine::Callback<InteractionBase&> Dequeue;
};

class ActorQueue : public Engine::Component {
public:
    using Places = std::vector<Engine::Ref<Engine::SceneObject>>;

    float WaitAreaRange = 3;
    std::string WaitAnimKey = "Idle";

    /// Every queue that has been created and not destroyed.
    static const std::vector<Engine::Ref<ActorQueue>>& CurrentAll();

    /// Returns true when he has to wait for a slot.
    bool Enqueue(ActorQueueInfo info);
    /// Takes off whoever holds the first slot, if anybody does.
    Engine::Ref<ActorController> Dequeue(InteractionBase& interaction);
    /// Does nothing for somebody who is not queued.
    void LeaveQueue(const ActorController& actor);

    /// With those who wait for a slot.
    int TotalActorCount() const { return static_cast<int>(_queue.size()); }
    int QueueActorCount() const { return static_cast<int>(std::min(_queue.size(), _points.size())); }
    /// In scaled time.
    double LastDequeueTime() const { return _lastDequeueTime; }

    /// The slots, front first.
    const Places& Points() const { return _points; }
    /// The last slot that is held, or the first when none is.
    Engine::SceneObject& CurrentQueueEnd() const;
    Engine::SceneObject& QueueEnd() const { return *_points.back(); }
    /// A random one; the last slot for a queue without any.
    Engine::SceneObject& WaitPoint() const;
    const ActorAnim& WaitAnim() const;

    void OnBuilt() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MoveUpFrom(std::size_t index);

    Places _points;
    Places _waitPoints;
    /// In order of arrival. The first hold the slots, and the others wait.
    std::vector<ActorQueueInfo> _queue;
    double _lastDequeueTime = 0;

    FIELDS(_points, _waitPoints, WaitAreaRange, WaitAnimKey)
};

} // namespace Gaolwick
