/*
 * Holds clues back until the player has done some work on the scene. The rice bags free the
 * colliders beneath them once every bag is tapped and the heap's sequence has ended. The robe goes
 * round a loop: the page's button starts the cinematic, the cinematic's end event triggers a clue
 * and counts the hit, and the button is then set for the next swing.
 */
#include "game/features/trial/minigames/case_games.h"

#include "engine/scene/registry.h"
#include "game/features/trial/pages/trial_minigame_limao_page.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

REGISTER_COMPONENT(CaseGameItem_RiceBag);
REGISTER_COMPONENT(HitClothController);

void CaseGameItem_RiceBag::OnCreate() {
    // Off from the start, so that nothing under the heap can be tapped through it.
    for (const auto& collider : Layer2Colliders)
        collider->SetEnabled(false);
}

bool CaseGameItem_RiceBag::OnAnimationEvent(std::string_view name) {
    if (name != "CheckAllClick")
        return false;
    CheckAllClick();
    return true;
}

void CaseGameItem_RiceBag::CheckAllClick() {
    // A tap during the sequence must not start it again.
    if (Anim->IsPlaying() || !std::ranges::all_of(AllRiceBag, [](const auto& bag) { return bag->TapCount() > 0; }))
        return;
    Anim->Play({this, [this] { OnAnimDone(); }});
}

void CaseGameItem_RiceBag::OnAnimDone() {
    for (const auto& collider : Layer2Colliders)
        collider->SetEnabled(true);
    Object().SetActive(false);
}

void HitClothController::OnCreate() {
    hitCount = 0;
    _isCinematicPlaying = false;
    liMaoPage = UIManager::Instance()->OpenPage<TrialMiniGameLiMaoPage>(UIPageID::TrialMiniGameLiMao);
    if (!liMaoPage)
        return;
    TextHit = liMaoPage->TextHit();
    liMaoPage->BtnHit()->onClick.Add(this, &HitClothController::PlayHit);
    UpdateBtn();
}

void HitClothController::OnDestroy() {
    UIManager::Instance()->ClosePage(UIPageID::TrialMiniGameLiMao);
}

bool HitClothController::OnAnimationEvent(std::string_view name) {
    if (name != "OnPlayDone")
        return false;
    OnPlayDone();
    return true;
}

void HitClothController::PlayHit() {
    if (_isCinematicPlaying || !_isInteractable || hitCount >= kHits)
        return;
    director->PlayFrom(0);
    _isCinematicPlaying = true;
    if (liMaoPage)
        liMaoPage->SetHitBtnEnable(false);
}

void HitClothController::OnPlayDone() {
    _isCinematicPlaying = false;
    // The clue comes before the count, because hitCount is its index: the first swing triggers
    // clues[0] and then makes hitCount 1.
    TriggerClue();
    hitCount = std::min(hitCount + 1, kHits);
    UpdateBtn();
}

void HitClothController::TriggerClue() {
    // A robe with fewer clues than swings still plays the rest of its swings.
    if (hitCount < static_cast<int>(clues.size()))
        clues[static_cast<std::size_t>(hitCount)]->Trigger();
}

void HitClothController::UpdateBtn() {
    static constexpr std::array<const char*, kHits> kTerms{
        "MainVerdict_LiMao_FirstSwing", "MainVerdict_LiMao_SecondSwing", "MainVerdict_LiMao_ThirdSwing"};
    // After the last swing hitCount is 3, and the smaller of 3 and 2 keeps the index inside the
    // three terms.
    if (TextHit)
        TextHit->SetText(Loc::GetText(kTerms[static_cast<std::size_t>(std::min(hitCount, kHits - 1))]));
    if (liMaoPage)
        liMaoPage->SetHitBtnEnable(hitCount < kHits);
}

} // namespace Gaolwick
