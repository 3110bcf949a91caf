#include "game/features/trial/minigames/minigame_fingers.h"

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "game/features/trial/minigames/trial_minigame.h"

namespace Gaolwick {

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

} // namespace Gaolwick
