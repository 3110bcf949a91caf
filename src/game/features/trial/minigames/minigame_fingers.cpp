/*
 * Answers what a finger rests on by casting a ray from the main camera through the investigation's
 * layer. The drag object asks this at each press and keeps the answer until no touch is left.
 */
#include "game/features/trial/minigames/minigame_fingers.h"

#include "engine/input/gestures.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/trial_minigame.h"

namespace Gaolwick {

REGISTER_COMPONENT(MiniGameDragObj);

bool IsUnderFinger(const Engine::SceneObject& target, Engine::Vec2 screenPoint) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return false;
    const auto hits = Engine::RaycastAll(camera->ScreenPointToRay(screenPoint),
                                         Engine::LayerBit(TrialMiniGameController::kMiniGameLayer));
    // Only the front hit counts, so a thing lying before the target keeps the finger from it.
    if (hits.empty())
        return false;
    // Climbs from the collider to the root, so a collider on a child counts for its parent.
    for (const Engine::SceneObject* object = &hits.front().collider->Object(); object; object = object->Parent().Get())
        if (object == &target)
            return true;
    return false;
}

void MiniGameDragObj::OnEnable() {
    Engine::Gestures::Instance().onDown.Add(this, &MiniGameDragObj::OnFingerDown);
}

void MiniGameDragObj::OnDisable() {
    Engine::Gestures::Instance().onDown.Remove(this, &MiniGameDragObj::OnFingerDown);
    isDragging = false;
}

void MiniGameDragObj::OnFingerDown(Engine::Vec2 screenPoint) {
    // Each press decides anew, so one that lands elsewhere ends a hold already begun.
    isDragging = IsUnderFinger(leanSelectble ? *leanSelectble : Object(), screenPoint);
}

void MiniGameDragObj::OnUpdate() {
    if (Engine::Gestures::Instance().TouchCount() == 0)
        isDragging = false;
}

} // namespace Gaolwick
