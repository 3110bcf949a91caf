// What the shop's goods cells, panes and page share.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/framework/account/account_manager.h"

namespace Gaolwick::ShopParts {

/// Whether the videos of the shop are skipped: no ads were bought, or an ad ticket runs.
inline bool NeedsNoVideo() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

/// Shows or hides a part that a template may leave out.
inline void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

template <class T>
void SetShown(const Engine::Ref<T>& component, bool isShown) {
    if (component)
        component->Object().SetActive(isShown);
}

} // namespace Gaolwick::ShopParts
