/*
 * Fills the pages of an investigation and leads their buttons back to TrialManager. The panel
 * shows the title, the hint and the count of clues, and its skip button opens the video offer,
 * whose reward ends the investigation early. The clue and result popups close themselves first and
 * then let the hearing go on. Whoever opens a page calls its SetData afterwards, as the texts and
 * callbacks come from there.
 */
#include "game/features/trial/pages/trial_minigame_pages.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialMiniGamePanel);
REGISTER_COMPONENT(TrialMiniGameAdsPopup);
REGISTER_COMPONENT(TrialMiniGameCluePopup);
REGISTER_COMPONENT(TrialMiniGameResultPopup);

void TrialMiniGamePanel::OnLoad() {
    OnClick(_btnSkip, this, [] {
        // The callback is tied to TrialManager and not to this panel, as the reward comes back
        // after the offer has closed and a video has run.
        if (const auto popup = UIManager::Instance()->OpenPage<TrialMiniGameAdsPopup>(UIPageID::TrialMiniGameAdsPopup))
            popup->SetData({TrialManager::Instance(), [] { TrialManager::Instance()->ApplyMiniGameAdsReward(); }});
    });
    Messages::OnTrialMiniGameShowHint.AddListener(this, [this] { SetPointGuideVisible(true); });
    Messages::OnTrialMiniGameHideHint.AddListener(this, [this] { SetPointGuideVisible(false); });
}

void TrialMiniGamePanel::SetData(const TrialMiniGameData& data) {
    // Set before SetUpSlider, which reads the total from it. The row is kept by address, so it has
    // to outlive its use here.
    _refGameData = &data;
    _textTitle->SetText(Loc::GetText(data.Name));
    _textHint->SetText(Loc::GetText(data.Hint));
    SetUpSlider(0);
    SetPointGuideVisible(false);
    HideClueHint();
}

void TrialMiniGamePanel::SetUpSlider(int currGetClueCount) {
    const int total = _refGameData ? static_cast<int>(_refGameData->ClueList.size()) : 0;
    _textClueProgress->SetText(Loc::GetModelText("Verdict_Game_Common_Progress", currGetClueCount, total));
    // With 4 clues in the list, 1 found fills 0.25. An empty list divides by 1 instead of 0, so
    // the bar stays empty.
    _sliderClueProgress->SetFillAmount(static_cast<float>(currGetClueCount) / static_cast<float>(std::max(total, 1)));
}

void TrialMiniGamePanel::SetAdsSkipActive(bool bValue) {
    _btnSkip->Object().SetActive(bValue);
}

void TrialMiniGamePanel::SetHintTextActive(bool bValue) {
    _textHint->Object().SetActive(bValue);
}

void TrialMiniGamePanel::SetPointGuideVisible(bool bValue) {
    // The pointer belongs to the skip button, so a request to show it while that button is hidden
    // hides it instead. The button's state is read at the time of the call.
    _objAdsHint->SetActive(bValue && _btnSkip->Object().IsActiveSelf());
}

void TrialMiniGamePanel::ShowClueHint(Engine::Vec3 worldPosition) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    const auto page = Object().GetComponent<Engine::RectTransform>();
    const auto marker = _rectClueHint->GetComponent<Engine::RectTransform>();
    if (!camera || !page || !marker)
        return;
    const Engine::Vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    // Viewport coordinates are shares of the picture, so the page's size turns them into page
    // units: (0.5, 0.25) on a page of 1000 by 2000 gives (500, 500). The marker's anchor has to
    // sit at the viewport's origin for this to hold.
    marker->SetAnchoredPosition(Engine::Vec2(viewport.x, viewport.y) * page->Size());
    _rectClueHint->SetActive(true);
}

void TrialMiniGamePanel::HideClueHint() {
    _rectClueHint->SetActive(false);
}

void TrialMiniGameAdsPopup::OnLoad() {
    CloseOnClick(_btnCancel);
    _btnAdsConfirm->onAccept.Add(this, [this] {
        UIManager::Instance()->ClosePage(UIPageID::TrialMiniGameAdsPopup);
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::trialMiniGameSkip, _onVideoReward);
    });
}

void TrialMiniGameAdsPopup::SetData(Engine::Callback<> onVideoReward) {
    _onVideoReward = std::move(onVideoReward);
    _btnAdsConfirm->UpdateADBtn();
    AnalyticsUtil::QorVideo(VideoSceneId::trialMiniGameSkip, "show_button");
}

void TrialMiniGameCluePopup::OnLoad() {
    // The page stops its own routines as it closes.
    OnClick(_btnClueConfirm, this, [this] { TrialManager::Instance()->Start(Confirm()); });
}

void TrialMiniGameCluePopup::SetData(const std::string& clueText, const std::string& clueIconPath,
                                     Engine::Callback<> onClose) {
    _textClueDesc->SetText(Loc::GetText(clueText));
    _onClose = std::move(onClose);
    // Without an icon path the whole holder is hidden, so no picture of an earlier clue stays
    // behind.
    _transIConContent->SetActive(!clueIconPath.empty());
    if (!clueIconPath.empty())
        _imgClueIcon->AsyncSetSprite(clueIconPath);
}

Engine::Routine TrialMiniGameCluePopup::Confirm() {
    // The callback is moved into the routine before the wait, so that closing the page, or new
    // data set on it, cannot change what runs afterwards.
    const Engine::Callback<> onClose = std::exchange(_onClose, {});
    co_await UIManager::Instance()->ClosePage(UIPageID::TrialMiniGameCluePopup);
    onClose();
}

void TrialMiniGameResultPopup::OnLoad() {
    OnClick(_btnCloseCase, this, [] {
        UIManager::Instance()->ClosePage(UIPageID::TrialMiniGameResultPopup);
        // Started on the manager, because the exit goes on long after this popup has closed.
        TrialManager::Instance()->Start(TrialManager::Instance()->ExitMiniGame());
    });
}

void TrialMiniGameResultPopup::SetData(const std::string& text) {
    _textResultDesc->SetText(Loc::GetText(text));
}

} // namespace Gaolwick
