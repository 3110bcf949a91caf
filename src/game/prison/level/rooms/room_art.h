// How a room shows its state: four models of which some are on, one tap target, and the countdown over a building site.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/save/room_records.h"
#include "game/prison/level/upgrade_effect.h"

namespace Engine {
class BoxCollider;
class Camera;
} // namespace Engine

namespace Gaolwick {

class RoomInstance;
class RoomUnlockingSceneUi;

/// The layer of everything by which a room can be tapped.
inline constexpr const char* kRoomLayer = "Room";

/// The rectangle on the screen that the object's models cover; empty when it has none.
Engine::Rect ScreenRectOf(const Engine::SceneObject& object, const Engine::Camera& camera);

/// Keeps the build sign over a plot out from under the hub's buttons and top bar: where they would cover it, it stands
/// aside in the nearest clear place, as a release sign does, and carries its own tap target with it.
class BuildSignAside : public Engine::Component {
public:
    void OnLateUpdate() override;

private:
    /// Grows the room that the sign takes as it bobs, in its own space.
    void MeasureExtent();

    /// Its models' room at every height of the bob seen so far, so that it stands still where the bob goes.
    Engine::Bounds _extent;
    bool _hasExtent = false;
    /// How far in the world it stands aside from its place in the room.
    Engine::Vec3 _aside{0};
    Engine::Ref<Engine::BoxCollider> _target;
};

class RoomArt {
public:
    Engine::Ref<Engine::SceneObject> ArtNotUnlock;
    Engine::Ref<Engine::SceneObject> ArtCanUnlock;
    Engine::Ref<Engine::SceneObject> ArtConstruction;
    Engine::Ref<Engine::SceneObject> ArtUnlock;
    /// Carries the box colliders of all four.
    Engine::Ref<Engine::SceneObject> ArtCollider;

    /// Clones the four models under the room, all hidden.
    void InitArt(RoomInstance& room);
    void UpdateArt(RoomInstance& room);
    /// A page that lays the finished room over its plot takes the bobbing build sign away, which would stand in front.
    void SetSignHidden(const RoomInstance& room, bool isHidden);
    void CloseCountdown();
    void PlayUpgradeEffect() const { _upgradeEffect.Play(); }

private:
    Engine::Ref<Engine::SceneObject> InstantiateArt(Engine::SceneObject& room, const std::string& address);

    UpgradeEffect _upgradeEffect;
    Engine::Ref<RoomUnlockingSceneUi> _countdown;
    bool _isSignHidden = false;
};

} // namespace Gaolwick
