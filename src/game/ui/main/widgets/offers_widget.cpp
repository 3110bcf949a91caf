/*
 * Wires the main page's commercial buttons and decides when each is on view. SetUp hides what is
 * not yet on offer, subscribes to the messages that change it and applies the current state. Each
 * page opening then refreshes the New Year red dot and the no-ads button. The online reward is
 * hidden through its canvas group and so keeps its place, while the other buttons go through the
 * hub's helper.
 */
#include "game/ui/main/widgets/offers_widget.h"

#include "engine/scene/registry.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/online_reward_main_page_entry.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// The implicit values 0, 1 and 2 are compared with the int that OnShopTip carries, so a new order
// here would change which picture shows.
enum ShopTip { kNothingSpecial, kDiscount, kSomethingFree };

} // namespace

void OffersWidget::SetUp() {
    SetUpShop();
    SetUpOnlineReward();
    SetUpSignIn();
    _handbookButton->onClick.Add(&UiSounds::Click);
    OpenOnClick(_newYearSlotButton, UIPageID::NewYearSlotPage);
    UpdateNewYearSlot();
    Messages::NewYearRedPoint.AddListener(this, &OffersWidget::RefreshNewYearRedPoint);
}

void OffersWidget::OnPageOpening() {
    RefreshNewYearRedPoint();
    RefreshNoAds();
}

void OffersWidget::SetUpShop() {
    OpenOnClick(_shopButton, UIPageID::ShopPanel, "mainpage_shop");
    OpenOnClick(_noAdsButton, UIPageID::NoAdsPopPage);
    Messages::OnPurchaseSucc.AddListener(this, &OffersWidget::RefreshNoAds);
    Messages::OnShopTip.AddListener(this, &OffersWidget::OnShopTip);
    // Comes after the listener is added, so that a tip sent during this check is not missed.
    ShopManager::Instance()->CheckTip();
}

// One picture is on for each known state, and the star and shine accompany the two special ones: 1
// shows the discount picture with both effects, 0 the normal picture with neither.
void OffersWidget::OnShopTip(int state) {
    _shopNormalObj->SetActive(state == kNothingSpecial);
    _shopDiscountObj->SetActive(state == kDiscount);
    _shopFreeGoldObj->SetActive(state == kSomethingFree);
    _effectShopShiningStar->SetActive(state != kNothingSpecial);
    _shinyEffectShop->SetShining(state != kNothingSpecial);
}

void OffersWidget::RefreshNoAds() {
    // Read afresh at each opening and after each purchase, so buying no-ads removes the button at
    // once.
    Hub::SetShown(_noAdsButton, Progress::HasSeenCourt() && !AccountManager::Instance()->IsNoAds());
}

void OffersWidget::SetUpOnlineReward() {
    // Hidden before the config is checked: with the feature off, the entry stays hidden and
    // nothing listens for it.
    SetVisibleInPlace(_onlineRewardEntry->Object(), false);
    if (!TimedRewardConfig::Instance().OnlineRewardEnable)
        return;
    Messages::On_OnlineReward_ZeroTimeReset.AddListener(this, &OffersWidget::OfferOnlineReward);
    Messages::On_OnlineReward_RewardGroupFinish.AddListener(
        this, [this] { SetVisibleInPlace(_onlineRewardEntry->Object(), false); });
    // The reset message covers later offers; this call covers rewards already open when the page
    // is made.
    OfferOnlineReward();
}

void OffersWidget::OfferOnlineReward() {
    if (OnlineRewardManager::Instance()->IsRewardGroupFinish())
        return;
    // The data is refreshed first, so the entry does not appear with old contents.
    _onlineRewardEntry->RefreshData();
    SetVisibleInPlace(_onlineRewardEntry->Object(), true);
}

void OffersWidget::SetUpSignIn() {
    _signInButton->onClick.Add([] {
        UiSounds::Click();
        SevenDaysBonusManager::Instance()->EnterSevenDaysBonus();
    });
    // The button stays hidden until OfferSignIn runs, which is at once if the prison event guide
    // is completed, at that guide's end otherwise, and not at all with the feature off.
    Hub::SetShown(_signInButton, false);
    if (TimedRewardConfig::Instance().SevenDaysBonusEnable)
        AfterGuide(GuideId::PrisonEvent, {this, &OffersWidget::OfferSignIn});
}

void OffersWidget::OfferSignIn() {
    Messages::On_SevenDaysBonus_DataModleBuild.AddListener(
        this, [this](bool hasReward) { _imgSignInButtonRedDot->SetActive(hasReward); });
    Hub::SetShown(_signInButton, true);
}

void OffersWidget::UpdateNewYearSlot() {
    Hub::SetShown(_newYearSlotButton, NewYearActivityManager::Instance()->IsMainPageBtnShowed());
}

void OffersWidget::RefreshNewYearRedPoint() {
    // With the activity off, the dot is left as it is.
    if (NewYearActivityManager::Instance()->IsActivityEnable())
        _newYearSlotRedPoint->SetActive(NewYearActivityManager::Instance()->IsShowRedPoint());
}

REGISTER_COMPONENT(OffersWidget);

} // namespace Gaolwick
