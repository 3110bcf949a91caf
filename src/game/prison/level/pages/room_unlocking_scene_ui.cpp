/*
 * Puts a pooled countdown over a building site and keeps its name, progress and remaining time
 * current. Show takes a widget and binds it to a room, OnUpdate copies the room's state into the
 * texts and the bar, and Close unbinds the widget before handing it back to the pool.
 */
#include "game/prison/level/pages/room_unlocking_scene_ui.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Vec3;

REGISTER_COMPONENT(RoomUnlockingSceneUi);

Engine::Ref<RoomUnlockingSceneUi> RoomUnlockingSceneUi::Show(RoomInstance& target) {
    const auto countdown = WorldUI::TakeWidget<RoomUnlockingSceneUi>(UIConfig::Instance().RoomUnlockingSceneUi);
    countdown->Init(target);
    return countdown;
}

void RoomUnlockingSceneUi::Init(RoomInstance& target) {
    _target = target;
    const UIConfig& config = UIConfig::Instance();
    const Vec3 center = target.ArtInfo().BoundBox.Center();
    const Vec3 offset = config.RoomUnlockingSceneUiOffset.GetOr(target.Type(), Vec3(0));
    // The factor is applied to the scale remembered in OnBuilt, so a widget reused from the pool
    // does not carry the previous site's factor along.
    Object().SetLocalScale(Vec3(_originScale * config.RoomUnlockingSceneUiScale.GetOr(target.Type(), 1.0f)));
    Object().SetPosition(Vec3(center.x, config.RoomUnlockingSceneUiHeight, center.z) + offset);
    OnUpdate();
}

void RoomUnlockingSceneUi::OnUpdate() {
    if (!_target)
        return;
    // The name is set each time, because the language may change while the builders work.
    _roomNameText->SetText(PrisonUtility::GetRoomName(*_target));
    _progressBar->SetProgress(_target->UnlockingProgress());
    _timeText->SetText(CostTexts::Countdown(_target->UnlockingTimeRemain()));
}

void RoomUnlockingSceneUi::Close() {
    // Without a target OnUpdate returns at once, so a returned widget no longer reads the room.
    _target = {};
    PrefabPool::ReturnToPool(Object());
}

} // namespace Gaolwick
