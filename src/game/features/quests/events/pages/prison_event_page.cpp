/*
 * Shows one event with its two choices, and sees a chosen reward or an offered instrument through
 * to the end. Init fills the page, and a timer set in OnLoad then keeps whatever depends on a
 * video up to date. A paid choice locks the close button, lets its rewards fly, closes the page
 * and ends the event. The panel that offers an instrument has one open flag, one fade and one
 * stored action, which its handlers share. Closing the page gives the focus back through the
 * manager.
 */
#include "game/features/quests/events/pages/prison_event_page.h"

#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/commerce/ad_mgr.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"

namespace Gaolwick {
namespace {

constexpr float kPanelFadeSeconds = 0.3f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kVideoCheckSeconds = 0.2f;

bool SkipsVideos() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

} // namespace

REGISTER_COMPONENT(PrisonEventPage);

bool PrisonEventPage::CanGrantVideo() {
    return SkipsVideos() || AdMgr::Instance()->HasRewardVideo();
}

void PrisonEventPage::OnLoad() {
    _choiceA->isA = true;
    OnClick(_closeButton, this, &PrisonEventPage::OnCloseBtnPressed);
    for (const auto& button : {_videoPenaltyButton, _videoPenaltySkipAdButton})
        OnClick(button, this, &PrisonEventPage::OnVideoPenaltyButtonPressed);
    for (const auto& button : {_videoPenaltyCloseButton, _videoPenaltyCloseButton2})
        OnClick(button, this, &PrisonEventPage::OnVideoPenaltyCloseButtonPressed);
    // A video comes and goes from one moment to the next, also while the game stands still: the choices that take one
    // follow it closely, so that one that looks ready plays at the first tap.
    _adRefresh->SetRealTime(true);
    _adRefresh->SetRefreshTime(kVideoCheckSeconds);
    _adRefresh->SetCallback({this, &PrisonEventPage::UpdateADBtn});
}

void PrisonEventPage::OnCloseBefore() {
    PrisonEventManager::Instance()->UnFoucusEvent();
}

void PrisonEventPage::Init(const PrisonEventInfo& info) {
    // Keeps the address and not a copy, so the record has to outlive its time on the page.
    _eventInfo = &info;
    _isBtnEnable = true;
    HidePenaltyPanel();
    UpdateUI();
}

void PrisonEventPage::UpdateUI() {
    if (!_eventInfo)
        return;
    _choiceA->SetData(_eventInfo->ChoiceInfoA, *this);
    _choiceB->SetData(_eventInfo->ChoiceInfoB, *this);
    UpdateADBtn();
    _titleText->SetTerm(_eventInfo->Description);
    const std::string icon = PrisonEventConfig::Instance().EventShowDic.GetOr(_eventInfo->ShowType).second;
    _iconImage->AsyncSetSprite("Assets/UI/Sprites/Prison/PrisonEventPage/Icon/" + icon + ".png");
}

void PrisonEventPage::UpdateADBtn() {
    const bool isAvailable = CanGrantVideo();
    _videoPenaltySkipAdButton->Object().SetActive(SkipsVideos());
    // Exactly one of the two buttons shows: the skip button with no-ads or a ticket, otherwise the
    // video button, which is grey and dead until a video is ready.
    _videoPenaltyButton->Object().SetActive(!SkipsVideos());
    _videoPenaltyButton->SetInteractable(isAvailable);
    _videoPenaltyButton->TargetImage()->SetSprite(isAvailable ? _videoNormalSprite : _videoGreySprite);
    _choiceA->UpdateADBtn(isAvailable);
    _choiceB->UpdateADBtn(isAvailable);
}

void PrisonEventPage::OnCloseBtnPressed() {
    if (_isBtnEnable)
        Close();
}

void PrisonEventPage::SelectChoiceReward(bool isA) {
    (isA ? _choiceA : _choiceB)->RewardItemFly();
    // Locked before the wait, so that a tap on the close button cannot get ahead of WaitForClose.
    _isBtnEnable = false;
    Start(WaitForClose());
}

Engine::Routine PrisonEventPage::WaitForClose() {
    co_await Engine::RealSeconds(kFlightSeconds);
    // The page goes first and gives up the focus in OnCloseBefore. EndEvent gets false because it
    // has no page left to close.
    Close();
    PrisonEventManager::Instance()->EndEvent(false);
}

void PrisonEventPage::ShowVideoPenaltyPanel(Engine::Callback<> action, int penaltyID) {
    if (_isPenaltyPanelOpen)
        return;
    // The flag may be down while a fade-out still runs. Reopened 0.1 s after closing, the panel
    // would be hidden 0.2 s later by that fade's OnComplete, so the fade is killed here.
    HidePenaltyPanel();
    UpdateADBtn();
    _isPenaltyPanelOpen = true;
    _penaltyAction = std::move(action);
    _videoPenaltyPanel->Object().SetActive(true);
    _penaltyPanelFade = Engine::Tweens::Fade(_videoPenaltyPanel->Object(), 1, kPanelFadeSeconds).SetRealTime();

    const TortureInstrumentInfo& instrument = TableManager::TbPrisonTortureInstrument().GetById(penaltyID);
    _videoPenaltyImage->AsyncSetSprite(instrument.Icon);
    _videoPenaltyName->SetTerm(instrument.Name);
}

void PrisonEventPage::OnVideoPenaltyButtonPressed() {
    if (!_isPenaltyPanelOpen)
        return;
    // Asked again at the tap, because the last look may be 0.2 s old and the video gone since.
    if (CanGrantVideo())
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::PrisonEventPenalty,
                                           {this, &PrisonEventPage::OnVideoPenaltyGranted});
    else
        UpdateADBtn();
}

void PrisonEventPage::OnVideoPenaltyGranted() {
    HidePenaltyPanel();
    // Taken out of the member before it runs, so one offer runs it once, and the action may itself
    // open the panel with a new one.
    std::exchange(_penaltyAction, {})();
}

void PrisonEventPage::OnVideoPenaltyCloseButtonPressed() {
    // The flag falls at once while the panel fades for another 0.3 s, so a second tap on close or
    // a tap on the video button does nothing meanwhile.
    if (!std::exchange(_isPenaltyPanelOpen, false))
        return;
    _penaltyPanelFade.Kill();
    _penaltyPanelFade = Engine::Tweens::Fade(_videoPenaltyPanel->Object(), 0, kPanelFadeSeconds)
                            .SetRealTime()
                            .OnComplete(this, &PrisonEventPage::HidePenaltyPanel);
}

void PrisonEventPage::HidePenaltyPanel() {
    _penaltyPanelFade.Kill();
    _isPenaltyPanelOpen = false;
    _videoPenaltyPanel->SetAlpha(0);
    _videoPenaltyPanel->Object().SetActive(false);
}

} // namespace Gaolwick
