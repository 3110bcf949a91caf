/*
 * Runs the end of a mini-game as a small state machine. Init resets it; one of the two Open
 * routines then fills the reward rows, starts its timeline, sets the state to Waiting and sleeps
 * until a button moves the state on. Get and the reward video pay through Pay, exit reports the
 * failed event, and the retry video only sets Retry. Whoever awaits the routine can read
 * SettlementState afterwards to learn how it ended.
 */
#include "game/features/official_business/pages/settlement_panel.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(SettlementPanel);

namespace {

/// A game that has ended cannot be paused: its pause page would offer to leave a game that is over, and a won one
/// without its reward.
void ShowPauseButton(bool isShown) {
    // At the end of the run the pages may be gone first.
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<OfficialBusinesLevelPage> page =
        ui ? ui->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage)
           : Ref<OfficialBusinesLevelPage>();
    if (page && page->PauseButton)
        page->PauseButton->Object().SetActive(isShown);
}

} // namespace

void SettlementPanel::OnEnable() {
    ShowPauseButton(false);
}

void SettlementPanel::OnDisable() {
    ShowPauseButton(true);
}

void SettlementPanel::OnCreate() {
    SettlementGetBtn->onClick.Add(this, &SettlementPanel::OnSettlementGetClick);
    SettlementAdBtn->onClick.Add(this, &SettlementPanel::OnSettlementAdClick);
    SettlementExitBtn->onClick.Add(this, &SettlementPanel::OnSettlementExitClick);
    SettlementRetryBtn->onClick.Add(this, &SettlementPanel::OnSettlementRetryClick);
}

void SettlementPanel::Init(std::shared_ptr<OfficialEventState> targetEventState, RewardFunction reward) {
    _targetEventState = std::move(targetEventState);
    _reward = std::move(reward);
    // Leaving Waiting makes the buttons and any video grant left over from the last game do
    // nothing.
    SettlementState = WhackMoleSettlementState::None;
    SettlementSuccessAnim->Stop();
    SettlementFailAnim->Stop();
    Object().SetActive(false);
}

void SettlementPanel::SetScoreText(std::string_view text) {
    if (SettlementScoreText)
        SettlementScoreText->SetText(text);
}

Routine SettlementPanel::OpenSettlementSuccessUi() {
    Object().SetActive(true);
    // Both panes belong to the retry offer, and a lost game before this one may have left one of
    // them shown.
    SettlementRetrySkipAdPane->SetActive(false);
    SettlementRetryAdTicketPane->SetActive(false);
    // A prison event brings its own rewards, read from the selected choice. Otherwise the plain
    // amounts are shown, and Pay asks the reward function again with the video flag once a button
    // is pressed.
    if (PrisonEventManager::Instance()->IsEventGamePlayed()) {
        SetPrisonEventReward(true);
    } else {
        const auto [exp, chips] = _reward(false);
        // A game from an event may have left its rows hidden or with its own icons.
        SettlementExpLayer->SetActive(true);
        SettlementChipLayer->SetActive(true);
        SettlementExpIcon->AsyncSetSprite(ExpSprite);
        SettlementChipIcon->AsyncSetSprite(ChipSprite);
        SettlementExpText->SetText(std::to_string(exp));
        SettlementChipText->SetText(std::to_string(chips));
    }
    UpdateCaption();
    SettlementSuccessAnim->SetWrap(DirectorWrap::Hold);
    SettlementSuccessAnim->PlayFrom(0);
    // From here on the buttons act, so the rows are filled first.
    SettlementState = WhackMoleSettlementState::Waiting;
    co_await Until([this] { return SettlementState == WhackMoleSettlementState::GetComplete; });
}

Routine SettlementPanel::OpenSettlementFailUi() {
    Object().SetActive(true);
    if (PrisonEventManager::Instance()->IsEventGamePlayed()) {
        // A lost prison event keeps its rows and icons but shows 0 in them; any other lost game
        // hides both rows.
        SetPrisonEventReward(false);
    } else {
        SettlementExpLayer->SetActive(false);
        SettlementChipLayer->SetActive(false);
        SettlementExpText->SetText("0");
        SettlementChipText->SetText("0");
    }
    const AccountManager& account = *AccountManager::Instance();
    // At most one pane shows. IsNoAds wins even when a ticket is held, a ticket counts only
    // without it, and with neither the offer of a video is reported.
    SettlementRetrySkipAdPane->SetActive(account.IsNoAds());
    SettlementRetryAdTicketPane->SetActive(!account.IsNoAds() && account.HasAdTicket());
    if (!account.IsNoAds() && !account.HasAdTicket())
        AnalyticsUtil::QorVideo(VideoSceneId::OfficialBusinesProcessRetry, "show_button", "", 0);
    UpdateCaption();
    SettlementFailAnim->SetWrap(DirectorWrap::Hold);
    SettlementFailAnim->PlayFrom(0);
    SettlementState = WhackMoleSettlementState::Waiting;
    // Exit and Retry both end this wait; the caller tells them apart by the state.
    co_await Until([this] { return SettlementState != WhackMoleSettlementState::Waiting; });
}

// Reads the rows' active flags, so the Open routines call it only after the rows have been
// switched.
void SettlementPanel::UpdateCaption() {
    if (RewardsCaption)
        RewardsCaption->SetActive(SettlementExpLayer->IsActiveSelf() || SettlementChipLayer->IsActiveSelf());
}

// Without a reward the row is hidden and its text and icon stay as they were. The icon changes
// only if the level page is found, while the number is written either way.
void SettlementPanel::SetRow(const Ref<SceneObject>& layer, const Ref<Text>& text, const Ref<Image>& icon,
                             const PrisonEventReward* reward, bool isSuccess) {
    layer->SetActive(reward != nullptr);
    if (!reward)
        return;
    const auto page = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    if (page)
        icon->AsyncSetSprite(page->GetSprite(reward->Type));
    text->SetText(isSuccess ? std::to_string(PrisonEventManager::Instance()->GetRewardNumber(*reward)) : "0");
}

void SettlementPanel::SetPrisonEventReward(bool isSuccess) {
    const PrisonEventChoiceInfo* choice = PrisonEventManager::Instance()->ChoiceSelected();
    // Gives the reference below something to bind to when no choice is selected; both rows are
    // then hidden.
    const std::vector<PrisonEventReward> none;
    const std::vector<PrisonEventReward>& rewards = choice ? choice->Reward : none;
    // Rows go by position, not by reward type: the first reward takes the experience row, the
    // second the chip row. With one reward the chip row is hidden, and a third would not be shown.
    SetRow(SettlementExpLayer, SettlementExpText, SettlementExpIcon, rewards.empty() ? nullptr : &rewards[0],
           isSuccess);
    SetRow(SettlementChipLayer, SettlementChipText, SettlementChipIcon, rewards.size() < 2 ? nullptr : &rewards[1],
           isSuccess);
}

// Both callers check for Waiting first, so the change to GetComplete at the end shuts out a second
// payment and lets the success routine return.
void SettlementPanel::Pay(bool isAd) {
    const auto [exp, chips] = _reward(isAd);
    OfficialBusinessManager::Instance()->OnGameLevelComplete(static_cast<float>(exp), static_cast<float>(chips));
    SettlementState = WhackMoleSettlementState::GetComplete;
}

void SettlementPanel::OnSettlementGetClick() {
    if (SettlementState != WhackMoleSettlementState::Waiting)
        return;
    UiSounds::Click();
    Pay(false);
}

void SettlementPanel::OnSettlementAdClick() {
    if (SettlementState != WhackMoleSettlementState::Waiting)
        return;
    UiSounds::Click();
    // The state stays Waiting while the video runs, so the panel is unchanged if no grant comes.
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::OfficialEventsAdReward,
                                       {this, &SettlementPanel::OnSettlementAdSuccess});
}

void SettlementPanel::OnSettlementAdSuccess() {
    // A late grant after Get, or after the level is gone, pays nothing.
    if (SettlementState != WhackMoleSettlementState::Waiting)
        return;
    Pay(true);
}

void SettlementPanel::OnSettlementExitClick() {
    if (SettlementState != WhackMoleSettlementState::Waiting)
        return;
    UiSounds::Click();
    // The failure is reported before the new state lets the waiting routine go on.
    OfficialBusinessManager::Instance()->OnEventFail(_targetEventState);
    SettlementState = WhackMoleSettlementState::Exit;
}

void SettlementPanel::OnSettlementRetryClick() {
    if (SettlementState != WhackMoleSettlementState::Waiting)
        return;
    UiSounds::Click();
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::OfficialBusinesProcessRetry,
                                       {this, &SettlementPanel::OnSettlementAdRetrySuccess});
}

// Only records the choice; the level reads Retry once the fail routine has returned. A grant after
// Exit is dropped, so a game given up does not start again.
void SettlementPanel::OnSettlementAdRetrySuccess() {
    if (SettlementState == WhackMoleSettlementState::Waiting)
        SettlementState = WhackMoleSettlementState::Retry;
}

} // namespace Gaolwick
