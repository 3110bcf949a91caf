/*
 * Runs the pop-ups that give a boost or cash for a watched video. BoostPanel wires the buttons and
 * requests the video for the panel's Placement, and the derived panel hands out the reward in
 * OnVideoGranted. The boosts' state lives in AccelerateManager and most amounts come from
 * EconomyConfig, so the panels mainly read, show and claim. The super speed-up and the allowance
 * close after their reward, while the double gain stays open for further videos.
 */
#include "game/prison/level/pages/boost_panels.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/economy/reward_utility.h"
#include "game/root/game_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

using Engine::Format;

constexpr int kStepCount = AccelerateManager::kDoubleGainProgressMax;

AccelerateManager& Boosts() {
    return *AccelerateManager::Instance();
}

// Needs both a full row of steps and a claim left for the day. The button's look and the click
// handler share this test, so they cannot disagree.
bool IsExRewardDue() {
    return Boosts().DoubleGainProgressCount() >= kStepCount && Boosts().DoubleGainGoldRewardDailyCountLeft() > 0;
}

// The wait is the long one after a watched video and the short one after the player declines.
void AwaitNextAllowance(bool isLongTime) {
    GameManager::Instance()->IsAllowanceShow = false;
    GameManager::Instance()->ResetAllowanceTimeCount(isLongTime);
}

} // namespace

REGISTER_COMPONENT(SuperAccelerationPanel);
REGISTER_COMPONENT(DoubleGainPanel);
REGISTER_COMPONENT(AllowancePanel);

void BoostPanel::OnLoad() {
    // OnExit and OnVideoGranted are virtual, so these pointers reach the derived panel's version
    // and a subclass has nothing to register.
    OnClick(_exitButton, this, &BoostPanel::OnExit);
    _videoButtons->onAccept.Add(this, [this] {
        AdMgr::Instance()->ShowRewardVideo(Placement(), {this, &BoostPanel::OnVideoGranted});
    });
}

void BoostPanel::OnOpenBefore() {
    UiSounds::Popup();
    AnalyticsUtil::QorVideo(Placement(), "show_button");
}

void BoostPanel::OnCloseBefore() {
    UiSounds::Close();
}

void SuperAccelerationPanel::OnOpenBefore() {
    BoostPanel::OnOpenBefore();
    const EconomyConfig& config = EconomyConfig::Instance();
    // A scale of 2.5 is shown as "250%". Rounding keeps a float product just below a whole number
    // from losing one percent.
    const std::string percent = Format("{0}%", Engine::RoundToInt(config.SuperAccelerationScale * 100));
    _descText->SetText(Loc::GetModelText("acc_ad_description1", percent, config.SuperAccelerationDuration / 60));
}

void SuperAccelerationPanel::OnVideoGranted() {
    Boosts().ActiveSuperAcceleration();
    Close();
}

void DoubleGainPanel::OnLoad() {
    BoostPanel::OnLoad();
    _goldReward->SetText(Engine::ToText(EconomyConfig::Instance().DoubleGainGoldReward));
    OnClick(_exRewardButton, this, &DoubleGainPanel::OnExRewardButtonClick);
    Messages::OnDoubleGainProgressChange.AddListener(this, &DoubleGainPanel::OnProgressChange);
}

void DoubleGainPanel::OnOpenBefore() {
    BoostPanel::OnOpenBefore();
    _descriptionText->SetText(
        Loc::GetModelText("double_gain_des", EconomyConfig::Instance().DoubleGainSecondIncrease / 60));
    RefreshSteps();
    // Fills in the countdown at once, so the page does not open with the text of its last showing.
    OnUpdate();
    // The counterpart of StartCountingHint in OnExit.
    Boosts().ResetCountingHint();
}

void DoubleGainPanel::OnUpdate() {
    const int seconds = Boosts().GetIntDoubleGainTimeLeft();
    _timeCountNotVaildText->SetActive(seconds <= 0);
    _timeCountText->Object().SetActive(seconds > 0);
    if (seconds > 0)
        _timeCountText->SetText(Loc::GetModelText("double_gain_tips1", UiUtilities::GetCDStringRemoveZero(seconds)));
}

void DoubleGainPanel::OnProgressChange(int count) {
    // Counts start at 1 and children at 0, so a count of 3 plays child 2. A count of 0 has no step
    // to play.
    if (count < 1 || count > kStepCount)
        return;
    if (const auto pop = _progressContainer->Child(count - 1).GetComponent<Engine::AnimationSequence>())
        pop->Play();
}

void DoubleGainPanel::RefreshSteps() {
    const int count = Boosts().DoubleGainProgressCount();
    for (int step = 0; step < kStepCount; ++step)
        _progressContainer->Child(step).GetComponent<Engine::Image>()->SetSprite(
            step < count ? _progressCompleteImage : _progressUncompleteImage);
    // Without the cast this would be an integer division, which stays 0 until the last step: 2 of
    // 5 steps must give 0.4.
    _exProgressImage->SetFillAmount(static_cast<float>(count) / kStepCount);
    _exRewardCountText->SetText(Format("{0}/{1}", Boosts().DoubleGainGoldRewardDailyCountLeft(),
                                       EconomyConfig::Instance().DoubleGainGoldRewardDailyMaxCount));
    _exRewardButton->SetInteractable(IsExRewardDue());
    if (IsExRewardDue())
        _animRewardBreath->Play();
    else
        _animRewardBreath->ResetToInitialState();
}

void DoubleGainPanel::OnExRewardButtonClick() {
    // Tested again at the click, since the claim below uses up the state that made the button
    // available.
    if (!IsExRewardDue())
        return;
    const int gems = EconomyConfig::Instance().DoubleGainGoldReward;
    {
        // Gems that were saved without their claim could be claimed again after a restart.
        const ScopedTransaction transaction(ETransactionName::DoubleGain);
        AccountManager::Instance()->AddGem(gems);
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao", "Double_AddGem", gems);
        Boosts().OnGetDoubleGainGoldReward();
        Boosts().ResetDoubleGainProgressCount();
    }
    // Reads the counts that the claim has just changed, so the steps, the claims left and the
    // button follow at once.
    RefreshSteps();
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, _exRewardButton->Rectangle().ScreenCenter(), gems,
                                                   &FlyItemManager::AnnounceGems);
}

void DoubleGainPanel::OnVideoGranted() {
    // Time and step are changed in one transaction, so that a video's two effects are saved
    // together.
    const ScopedTransaction transaction(ETransactionName::DoubleGain);
    Boosts().AddDoubleGainTime();
    Boosts().AddDoubleGainProgressCount();
    RefreshSteps();
}

void DoubleGainPanel::OnExit() {
    Close();
    Boosts().StartCountingHint();
}

void AllowancePanel::OnOpenBefore() {
    BoostPanel::OnOpenBefore();
    // Fixed at opening, so the player is paid the number that was shown, whatever happens to the
    // prison during the video.
    _rewardNumber = RewardUtility::CalculateAllowanceReward(Boosts().AllowanceParameter());
    _rewardText->SetText(Format("×{0}", _rewardNumber));
}

void AllowancePanel::OnCloseBefore() {
    // Sent on every closing, whether the cash was taken or declined.
    Messages::OnAllowanceRefresh.Broadcast(false);
    BoostPanel::OnCloseBefore();
}

void AllowancePanel::OnVideoGranted() {
    // The reset cannot change this payment, because the amount was worked out when the panel
    // opened.
    Boosts().ResetAllowanceParameter();
    AccountManager::Instance()->AddCurrLevelCash(_rewardNumber);
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "CashAD_AddCash", _rewardNumber);
    AwaitNextAllowance(true);
    // Started before Close, while the icon that gives the starting point still belongs to an open
    // page.
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, _iconTrans->ScreenCenter(), _rewardNumber,
                                                   &FlyItemManager::AnnounceCash);
    Close();
}

void AllowancePanel::OnExit() {
    // The raised parameter goes into CalculateAllowanceReward the next time the panel opens.
    Boosts().AddAllowanceParameter();
    AwaitNextAllowance(false);
    Close();
}

} // namespace Gaolwick
