/*
 * Hands out widgets from prefab pools, takes pooled copies back on a change of level, and finds
 * the button under a screen point. Widgets taken here hang under the image parent, which is also
 * where the button search looks.
 */
#include "game/prison/actors/world_ui/world_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/pools/prefab_pool.h"

namespace Gaolwick {

REGISTER_COMPONENT(WorldUIPool);
REGISTER_COMPONENT(WorldUI);

void WorldUIPool::OnBuilt() {
    PoolSettings settings;
    settings.name = Object().Name();
    settings.singlePoolPrefab = _prefab;
    settings.objectsContainer = Object();
    pool = Pool(std::move(settings));
}

void WorldUI::OnEnterGameLevelPre() {
    for (const OptionalPool& each :
         {_queueCountDownPool, _interactionCountDownPool, _buildingCountDownPool, _emojiDisappointedPool,
          _emojiPreAngryPool, _emojiAngryPool, _checkoutCashPool, _starPool}) {
        // The pool references are optional, so an unset one is passed over.
        if (each)
            each->pool.ReturnToPoolEverything();
    }
}

// Buttons under the text and countdown parents are not found, and one that cannot be pressed does
// not hide another beneath it.
Engine::Ref<Engine::Button> WorldUI::ButtonAt(Engine::Vec2 screenPoint) const {
    if (!_imageParent)
        return {};
    // Later ones are drawn over earlier ones, and would be touched first.
    const std::vector<Engine::Ref<Engine::Button>> buttons = _imageParent->GetComponentsInChildren<Engine::Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button)
        if ((*button)->IsInteractable() && (*button)->Rectangle().IsTouchedAt(screenPoint))
            return *button;
    return {};
}

// Needs a live WorldUI, as the instance is used unchecked.
Engine::Ref<Engine::SceneObject> WorldUI::TakeFromPool(const Engine::Template& prefab) {
    return PrefabPool::Instantiate(prefab, Instance()->ImageParent());
}

} // namespace Gaolwick
