/*
 * Locks or frees the hit button and plays the matching show or hide animation in the same call.
 */
#include "game/features/trial/pages/trial_minigame_limao_page.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialMiniGameLiMaoPage);

void TrialMiniGameLiMaoPage::SetHitBtnEnable(bool bValue) {
    _BtnHit->SetInteractable(bValue);
    (bValue ? _animBtnShow : _animBtnHide)->Play();
}

} // namespace Gaolwick
