/*
 * Builds the models of a room, one for each stage of its construction, and shows those that fit
 * its state. InitArt creates them inactive and gathers their box colliders on one object, after
 * which UpdateArt switches them and opens or closes the countdown as the state changes. The plot
 * and the finished room are also entered in the model merger while they are shown. BuildSignAside
 * works apart from this: after each update it moves a build sign clear of the areas that
 * BubbleRoom names, and takes it back when they no longer cover its home.
 */
#include "game/prison/level/rooms/room_art.h"

#include "engine/core/error.h"
#include "engine/input/screen.h"
#include "engine/motion/timeline.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "game/presentation/performance/grid_model_merger_manager.h"
#include "game/prison/actors/world_ui/bubble_room.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/room_unlocking_scene_ui.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Search;

// The early return keeps the merger in step with the model: it hears of a model only when that
// model is really switched on or off, so repeated updates do not add it twice.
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

REGISTER_COMPONENT(BuildSignAside);

// Projects the eight corners of every active renderer's box and encloses them. The bits of the
// counter choose the sides: corner 5 is binary 101, so it takes max x, min y and max z. With no
// renderer the result is the rectangle at zero.
Engine::Rect ScreenRectOf(const SceneObject& object, const Engine::Camera& camera) {
    Engine::Rect drawn{Engine::Vec2(0), Engine::Vec2(0)};
    bool isFirst = true;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds& box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z};
            const Engine::Vec2 onScreen{camera.WorldToScreenPoint(point)};
            // The first point replaces the initial rectangle, since enclosing it as well would
            // stretch the result to the screen's origin.
            drawn = isFirst ? Engine::Rect{onScreen, onScreen}
                            : Engine::Rect{glm::min(drawn.min, onScreen), glm::max(drawn.max, onScreen)};
            isFirst = false;
        }
    }
    return drawn;
}

// Measured in the sign's own space, so moving the sign aside does not change the result. The
// extent only grows: an animated sign ends up with a box around all the poses seen so far, and its
// tap target does not pulse with the motion.
void BuildSignAside::MeasureExtent() {
    for (const auto& renderer : Object().GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds& box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vec3 local =
                Object().InverseTransformPoint({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                                corner & 4 ? box.max.z : box.min.z});
            // True only for the very first corner, which starts the extent. Later calls go on
            // enlarging the same one.
            if (!std::exchange(_hasExtent, true))
                _extent = {local, local};
            _extent.Encapsulate(local);
        }
    }
    if (!_target)
        _target = Object().AddComponent<Engine::BoxCollider>();
    _target->center = _extent.Center();
    _target->size = _extent.Size();
}

// Measures where the sign would stand at home from where it stands now, so that it does not flicker between the two.
void BuildSignAside::OnLateUpdate() {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;
    MeasureExtent();
    if (!_hasExtent)
        return;
    Engine::Rect home;
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 local{corner & 1 ? _extent.max.x : _extent.min.x, corner & 2 ? _extent.max.y : _extent.min.y,
                                 corner & 4 ? _extent.max.z : _extent.min.z};
        // Taking off the present displacement gives the point where this corner would be at home.
        const Engine::Vec2 point{camera->WorldToScreenPoint(Object().TransformPoint(local) - _aside)};
        home = corner == 0 ? Engine::Rect{point, point}
                           : Engine::Rect{glm::min(home.min, point), glm::max(home.max, point)};
    }
    if (home.IsEmpty())
        return;
    const float pixelsPerUnit = Engine::Screen::Scale();
    // The shift is returned in units and turned back into pixels, which the camera's rays need.
    const Engine::Vec2 shift =
        BubbleRoom::NearestClearShift(home, BubbleRoom::HubAreas(), pixelsPerUnit) * pixelsPerUnit;
    // The camera looks straight along its rays, so the shift on the screen is the one between two rays' origins.
    const Engine::Vec2 middle = home.Center();
    const Engine::Vec3 aside =
        camera->ScreenPointToRay(middle + shift).origin - camera->ScreenPointToRay(middle).origin;
    // The old displacement is taken off before the new one is added, so they do not pile up. A
    // sign at x 12 with an old displacement of 2 and a new one of 3 goes to 13, and with a new one
    // of 0 back to 10.
    if (aside != _aside)
        Object().SetPosition(Object().Position() - _aside + aside);
    _aside = aside;
}

void RoomArt::InitArt(RoomInstance& room) {
    // This must exist before the first InstantiateArt, which adds colliders to it.
    ArtCollider = SceneObject::Create("ArtCollider", room.Object());
    ArtCollider->SetLayer(Engine::LayerId(kRoomLayer));

    const RoomArtInfo& info = room.ArtInfo();
    ArtNotUnlock = InstantiateArt(room.Object(), info.NotUnlockModelPrefab);
    ArtCanUnlock = InstantiateArt(room.Object(), info.CanUnlockEffectPrefab);
    // Where a plot has no sign of its own its model stands for one, and stays on its plot.
    if (info.CanUnlockEffectPrefab != info.NotUnlockModelPrefab)
        ArtCanUnlock->AddComponent<BuildSignAside>();
    ArtConstruction = InstantiateArt(room.Object(), info.ConstructionEffectPrefab);
    ArtUnlock = InstantiateArt(room.Object(), info.UnlockModelPrefab);

    _upgradeEffect = UpgradeEffect(*ArtUnlock);
    // The builders work in real time, like the construction itself.
    if (const auto director =
            ArtConstruction->GetComponentInChildren<Engine::PlayableDirector>(Search::IncludeInactive))
        director->SetRealTime(true);
}

// Creates one model, hidden, and moves the work of its box colliders to ArtCollider. The room can
// then be hit whichever model is shown, even though the models themselves are switched on and off.
Ref<SceneObject> RoomArt::InstantiateArt(SceneObject& room, const std::string& address) {
    const Ref<SceneObject> art = Engine::Instantiate(address, room, Engine::Activation::Inactive);
    art->SetLayerRecursively(Engine::LayerId(kRoomLayer));
    for (const auto& source : art->GetComponentsInChildren<Engine::BoxCollider>(Search::IncludeInactive)) {
        const auto collider = ArtCollider->AddComponent<Engine::BoxCollider>();
        // The box now hangs on another object, so the art's offset from the room is added: art at
        // x 12 in a room at x 10 moves the centre by 2.
        collider->center = source->center + source->Object().Position() - room.Position();
        collider->size = source->size * source->Object().WorldScale();
        source->SetEnabled(false);
    }
    return art;
}

void RoomArt::UpdateArt(RoomInstance& room) {
    const RoomState state = room.State();
    // Checked before anything is switched, so a bad state leaves the art as it was. This and the
    // collider's test below depend on the order of the enumerators.
    if (state < RoomState::Disable || state > RoomState::Unlocked)
        throw Engine::Error("There is no room state " + Engine::EnumName(state));

    ShowMerged(ArtNotUnlock, state == RoomState::NotAllow || state == RoomState::Allow);
    // The sign stands together with the plot's model, which Allow shows as well.
    ArtCanUnlock->SetActive(state == RoomState::Allow && !_isSignHidden);
    ArtConstruction->SetActive(state == RoomState::Unlocking);
    ShowMerged(ArtUnlock, state == RoomState::Unlocked);
    ArtCollider->SetActive(state >= RoomState::Allow);

    // The countdown is opened once and kept through repeated updates during construction. Any
    // other state closes it.
    if (state != RoomState::Unlocking)
        CloseCountdown();
    else if (!_countdown)
        _countdown = RoomUnlockingSceneUi::Show(room);
}

// The flag is stored as well as applied, so a later UpdateArt does not bring the sign back while
// it is hidden.
void RoomArt::SetSignHidden(const RoomInstance& room, bool isHidden) {
    _isSignHidden = isHidden;
    ArtCanUnlock->SetActive(room.State() == RoomState::Allow && !isHidden);
}

void RoomArt::CloseCountdown() {
    // The member is emptied first, so a second call does nothing and no reference is kept to a
    // widget that may next serve another site.
    if (const auto countdown = std::exchange(_countdown, {}))
        countdown->Close();
}

} // namespace Gaolwick
