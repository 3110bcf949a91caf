#include "game/prison/level/rooms/room_art.h"

#include "engine/core/error.h"
#include "engine/motion/timeline.h"
#include "engine/render/box_collider.h"
#include "engine/scene/template.h"
#include "game/presentation/performance/grid_model_merger_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/room_unlocking_scene_ui.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Search;

void ShowMerged(const Ref<SceneObject>& model, bool isShown) {
    if (model->IsActiveSelf() == isShown)
        return;
    model->SetActive(isShown);
    if (isShown)
        GridModelMergerManager::Instance()->AddModel(model);
    else
        GridModelMergerManager::Instance()->RemoveModel(model);
}

} // namespace

void RoomArt::InitArt(RoomInstance& room) {
    ArtCollider = SceneObject::Create("ArtCollider", room.Object());
    ArtCollider->SetLayer(Engine::LayerId(kRoomLayer));

    const RoomArtInfo& info = room.ArtInfo();
    ArtNotUnlock = InstantiateArt(room.Object(), info.NotUnlockModelPrefab);
    ArtCanUnlock = InstantiateArt(room.Object(), info.CanUnlockEffectPrefab);
    ArtConstruction = InstantiateArt(room.Object(), info.ConstructionEffectPrefab);
    ArtUnlock = InstantiateArt(room.Object(), info.UnlockModelPrefab);

    _upgradeEffect = UpgradeEffect(*ArtUnlock);
    // The builders work in real time, like the construction itself.
    if (const auto director =
            ArtConstruction->GetComponentInChildren<Engine::PlayableDirector>(Search::IncludeInactive))
        director->SetRealTime(true);
}

Ref<SceneObject> RoomArt::InstantiateArt(SceneObject& room, const std::string& address) {
    const Ref<SceneObject> art = Engine::Instantiate(address, room, Engine::Activation::Inactive);
    art->SetLayerRecursively(Engine::LayerId(kRoomLayer));
    for (const auto& source : art->GetComponentsInChildren<Engine::BoxCollider>(Search::IncludeInactive)) {
        const auto collider = ArtCollider->AddComponent<Engine::BoxCollider>();
        collider->center = source->center + source->Object().Position() - room.Position();
        collider->size = source->size * source->Object().WorldScale();
        source->SetEnabled(false);
    }
    return art;
}

void RoomArt::UpdateArt(RoomInstance& room) {
    const RoomState state = room.State();
    if (state < RoomState::Disable || state > RoomState::Unlocked)
        throw Engine::Error("There is no room state " + Engine::EnumName(state));

    ShowMerged(ArtNotUnlock, state == RoomState::NotAllow || state == RoomState::Allow);
    ArtCanUnlock->SetActive(state == RoomState::Allow && !_isSignHidden);
    ArtConstruction->SetActive(state == RoomState::Unlocking);
    ShowMerged(ArtUnlock, state == RoomState::Unlocked);
    ArtCollider->SetActive(state >= RoomState::Allow);

    if (state != RoomState::Unlocking)
        CloseCountdown();
    else if (!_countdown)
        _countdown = RoomUnlockingSceneUi::Show(room);
}

void RoomArt::SetSignHidden(const RoomInstance& room, bool isHidden) {
    _isSignHidden = isHidden;
    ArtCanUnlock->SetActive(room.State() == RoomState::Allow && !isHidden);
}

void RoomArt::CloseCountdown() {
    if (const auto countdown = std::exchange(_countdown, {}))
        countdown->Close();
}

} // namespace Gaolwick
