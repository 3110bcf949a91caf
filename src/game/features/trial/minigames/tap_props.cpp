#include "game/features/trial/minigames/tap_props.h"

#include "engine/input/gestures.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(TapObjSingleAction);
REGISTER_COMPONENT(TapObjSequenceAction);
REGISTER_COMPONENT(MiniGameDragObj);

// The tap is counted, and the prop turned off, before its action runs, so that an action which looks at the props
// (have all the sacks been moved?) sees this one moved too.
void TapObjSingleAction::OnTap() {
    if (!CheckCanTap())
        return;
    ++_tapCount;
    _interactableSelf = !DisableSelfWhenTap;
    Invoke(TapAction, Object());
}

void TapObjSequenceAction::OnTap() {
    if (currIndex >= static_cast<int>(ActionList.size()))
        return;
    const MiniGameEvent& action = ActionList[static_cast<std::size_t>(currIndex)];
    ++currIndex;
    _interactableSelf = !DisableSelfWhenTap;
    Invoke(action, Object());
}

bool IsUnderFinger(const Engine::SceneObject& target, Engine::Vec2 screenPoint) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return false;
    const auto hits = Engine::RaycastAll(camera->ScreenPointToRay(screenPoint),
                                         Engine::LayerBit(TrialMiniGameController::kMiniGameLayer));
    if (hits.empty())
        return false;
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
    isDragging = IsUnderFinger(leanSelectble ? *leanSelectble : Object(), screenPoint);
}

void MiniGameDragObj::OnUpdate() {
    if (Engine::Gestures::Instance().TouchCount() == 0)
        isDragging = false;
}

} // namespace Gaolwick
