// How a room shows its state: four models of which some are on, one tap target, and the countdown over a building site.
#pragma once

#include "engine/core/ref.h"
#include "game/framework/save/room_records.h"
#include "game/prison/level/upgrade_effect.h"

namespace Gaolwick {

class RoomInstance;
class RoomUnlockingSceneUi;

/// The layer of everything by which a room can be tapped.
inline constexpr const char* kRoomLayer = "Room";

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
