#include "game/prison/actors/door.h"

#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "engine/tasks/async.h"
#include "game/framework/time/update_manager.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {
namespace {

using Engine::Bounds;
using Engine::Ref;
using Engine::Vec3;

/// Waking a worker costs more than the test itself, and nobody walks far in this time.
constexpr float kRestSeconds = 0.05f;

// A character opens only the first door whose box holds him.
std::vector<bool> FindOpenDoors(const std::vector<Vec3>& positions, const std::vector<Bounds>& boxes) {
    std::vector<bool> isOpen(boxes.size());
    for (const Vec3& position : positions) {
        const auto found = std::ranges::find_if(boxes, [&](const Bounds& box) { return box.Contains(position); });
        if (found != boxes.end())
            isOpen[static_cast<std::size_t>(found - boxes.begin())] = true;
    }
    return isOpen;
}

// Tests all doors against all characters on a worker, one pass after another.
class DoorUpdatePolicy final : public IUpdatePolicy {
public:
    void AddDoor(Door& door) {
        const Vec3 position = door.Object().Position();
        _doors.push_back(door);
        _boxes.push_back({door.TriggerOpen.min + position, door.TriggerOpen.max + position});
    }

    void RemoveDoor(const Door& door) {
        const auto found = std::ranges::find_if(_doors, [&](const Ref<Door>& other) { return other == &door; });
        if (found == _doors.end())
            return;
        _boxes.erase(_boxes.begin() + (found - _doors.begin()));
        _doors.erase(found);
    }

    void Update() override {
        if (!_pass.IsRunning() && !_doors.empty())
            _pass = Pass();
    }

private:
    Engine::Async<> Pass() {
        std::vector<Vec3> positions;
        for (const Ref<ActorController>& actor : ActorController::Actors())
            positions.push_back(actor->Position());
        auto job = Engine::OnWorker(&FindOpenDoors, std::move(positions), _boxes);
        const std::vector<bool> isOpen = co_await job;
        // The results are matched to the doors by place, so they are no good once doors have come or gone.
        if (isOpen.size() == _doors.size())
            for (std::size_t i = 0; i < isOpen.size(); ++i)
                _doors[i]->SetIsOpen(isOpen[i]);
        co_await Engine::Seconds(kRestSeconds);
    }

    std::vector<Ref<Door>> _doors;
    std::vector<Bounds> _boxes;
    Engine::TaskHandle _pass;
};

} // namespace

REGISTER_COMPONENT(Door);

void Door::SetIsOpen(bool isOpen) {
    if (std::exchange(_isOpen, isOpen) == isOpen)
        return;
    for (const Ref<Engine::AnimationSequence>& swing : Object().GetComponents<Engine::AnimationSequence>()) {
        if (isOpen)
            swing->PlayForward(false);
        else
            swing->PlayBackward(false);
    }
}

void Door::OnCreate() {
    UpdateManager::GetUpdatePolicy<DoorUpdatePolicy>()->AddDoor(*this);
}

void Door::OnDestroy() {
    if (const Ref<DoorUpdatePolicy> policy = UpdateManager::GetUpdatePolicy<DoorUpdatePolicy>())
        policy->RemoveDoor(*this);
}

} // namespace Gaolwick
