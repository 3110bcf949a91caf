/*
 * Shows the verdict and passes the player's choice back through callbacks. SetDataSucc or
 * SetDataFail chooses the look, the texts and the buttons, and replaces the callbacks that the
 * click handlers call. Collecting closes the popup, lets the callback settle the case and then
 * sends the rewards flying; a doubled reward is announced by a message instead, which starts the
 * same flights. The popup pays nothing itself. Its close also decides whether the one-time app pop
 * is due.
 */
#include "game/features/trial/pages/trial_result_popup.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/language/loc.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialResultPopup);

namespace {

/// The guide's case asks for no rating.
constexpr int kFirstCaseId = 1001;

// The object needs a RectTransform, as the result is used unchecked.
Engine::Vec2 CentreOf(const Engine::SceneObject& object) {
    return object.GetComponent<Engine::RectTransform>()->ScreenCenter();
}

} // namespace

void TrialResultPopup::OnCreate() {
    UIPage::OnCreate();
    // The doubled pay is known only after a video, long after the click, so it arrives as a
    // message and not through the button's callback.
    Messages::OnDoubleGain.AddListener(this, &TrialResultPopup::OnDoubleGain);
}

void TrialResultPopup::OnLoad() {
    OnClick(_btnGet, this, &TrialResultPopup::OnGet);
    OnClick(_btnNo, this, &TrialResultPopup::OnNo);
    // The callbacks are wrapped because the handlers are added on load, before SetData fills the
    // members; the lambdas read the member at the click.
    OnClick(_btnTryAgain, this, [this] { _onBtnTryAgainClick(); });
    _btnTryAgainVideo->onAccept.Add(this, [this] { _onBtnTryAgainClick(); });
    _btnGetDouble->onAccept.Add(this, [this] { _onBtnDoubleClick(); });
}

void TrialResultPopup::OnOpenBefore() {
    UiSounds::Popup();
}

void TrialResultPopup::ShowLook(bool isSuccess) {
    _imgTitleSuccess->SetActive(isSuccess);
    _imgSuccessLightEffect->SetActive(isSuccess);
    _imgTitleFail->SetActive(!isSuccess);
    _textDesc->Object().SetActive(isSuccess);
    _textDescFail->Object().SetActive(!isSuccess);
    _rectReward->SetActive(isSuccess);
}

void TrialResultPopup::SetDataSucc(bool isVital, const std::string& desc, const std::vector<TrialReward>& rewardData,
                                   Engine::Callback<> onBtnGet, Engine::Callback<> onBtnDouble, int caseID) {
    _isVital = isVital;
    _caseID = caseID;
    // A copy of its own, so that FlyRewards can still read it after the case has been closed and
    // forgotten.
    _currRewardsModel = rewardData;
    ShowLook(true);
    _textDesc->SetText(Loc::GetText(desc));
    // All three rows are put away first, so that a reward missing from this case does not show a
    // row of the last one.
    _rectMoneyReward->SetActive(false);
    _rectGoldReward->SetActive(false);
    _rectExpReward->SetActive(false);
    for (const TrialReward& reward : rewardData) {
        // A side case's experience is scaled by the player's level, as it is when paid: an amount
        // of 10 at a rate of 1.5 reads +15. Cash, gems and a main case's experience stand as
        // given.
        const std::string amount = Engine::Format("+{0}", reward.RewardType == TrialRewardType::Exp && !isVital
                                                              ? TrialManager::GeneralCaseExp(reward.Amount)
                                                              : reward.Amount);
        switch (reward.RewardType) {
        case TrialRewardType::Cash:
            _rectMoneyReward->SetActive(true);
            _textMoneyAmount->SetText(amount);
            break;
        case TrialRewardType::Gem:
            _rectGoldReward->SetActive(true);
            _textGold->SetText(amount);
            break;
        case TrialRewardType::Exp:
            _rectExpReward->SetActive(true);
            _textExp->SetText(amount);
            break;
        }
    }
    // A short list stands wide apart; three rewards close up to fit the card.
    _layoutReward->SetSpacing(rewardData.size() < 3 ? 80 : 10);
    _onBtnGetClick = std::move(onBtnGet);
    _onBtnDoubleClick = std::move(onBtnDouble);
    _btnNo->Object().SetActive(false);
    _btnGet->Object().SetActive(true);
    _btnTryAgain->Object().SetActive(false);
    _btnTryAgainVideo->Object().SetActive(false);
    _btnGetDouble->Object().SetActive(true);
    _btnGetDouble->UpdateADBtn();
    AnalyticsUtil::QorVideo(isVital ? VideoSceneId::trialVital : VideoSceneId::trialGeneral, "show_button");
}

void TrialResultPopup::SetDataFail(bool isVital, const std::string& desc, Engine::Callback<> onBtnNo,
                                   Engine::Callback<> onBtnTryAgain) {
    _isVital = isVital;
    // Marks a lost case, for which OnCloseBefore does nothing beyond its sound.
    _caseID = -1;
    // Rewards of an earlier win must not fly from a lost verdict.
    _currRewardsModel.clear();
    ShowLook(false);
    _textDescFail->SetText(Loc::GetText(desc));
    _onBtnNoClick = std::move(onBtnNo);
    _onBtnTryAgainClick = std::move(onBtnTryAgain);
    // A main case cannot be given up here, so its only button is the free retry.
    _btnNo->Object().SetActive(!isVital);
    _btnGet->Object().SetActive(false);
    _btnGetDouble->Object().SetActive(false);
    // A main case may be heard again at once; a side case again for a video, or given up.
    _btnTryAgain->Object().SetActive(isVital);
    _btnTryAgainVideo->Object().SetActive(!isVital);
    if (!isVital)
        _btnTryAgainVideo->UpdateADBtn();
    AnalyticsUtil::QorVideo(VideoSceneId::trialReselect, "show_button");
}

void TrialResultPopup::OnGet() {
    Close();
    // Settles the case and leaves the hearing. The popup has closed by now, but its rows still
    // give the places from which the rewards fly.
    _onBtnGetClick();
    FlyRewards();
}

void TrialResultPopup::OnNo() {
    Close();
    _onBtnNoClick();
}

void TrialResultPopup::OnDoubleGain() {
    // The flights are started before the close here, from the same rows and the same stored list.
    FlyRewards();
    Close();
}

void TrialResultPopup::FlyRewards() const {
    FlyItemManager& flights = *FlyItemManager::Instance();
    // Each reward starts from the middle of its own row, so the rows have to match the list set by
    // SetDataSucc. After a loss the list is empty and nothing flies.
    for (const TrialReward& reward : _currRewardsModel) {
        switch (reward.RewardType) {
        case TrialRewardType::Cash:
            flights.FlyFromScreenPoint(FlyItemType::Cash, CentreOf(*_rectMoneyReward), reward.Amount,
                                       &FlyItemManager::AnnounceCash);
            break;
        case TrialRewardType::Gem:
            flights.FlyFromScreenPoint(FlyItemType::Gem, CentreOf(*_rectGoldReward), reward.Amount,
                                       &FlyItemManager::AnnounceGems);
            break;
        case TrialRewardType::Exp:
            flights.FlyExpScreenPoint(_isVital ? GainExpEffectType::Strong : GainExpEffectType::Weak,
                                      CentreOf(*_rectExpReward), reward.Amount, &FlyItemManager::AnnounceExp);
            break;
        }
    }
}

void TrialResultPopup::OnCloseBefore() {
    UiSounds::Close();
    TrialManager& trials = *TrialManager::Instance();
    // Passes only for a won case other than the first, and only while the flag is unset: losing
    // gives -1, and a second win finds the flag up.
    if (_caseID == -1 || _caseID == kFirstCaseId || trials.IsTrialAppPopActived)
        return;
    // Open until the function ends, so the flag is raised within the same transaction as the pop.
    const ScopedTransaction transaction(ETransactionName::TrialAppPop);
    AppManager::AppPop();
    trials.IsTrialAppPopActived = true;
}

} // namespace Gaolwick
