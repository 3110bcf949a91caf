/*
 * Offers cash or gems for watching a video and pays them out. TryShow fixes the kind and the
 * amount, Accept starts the video for them, and Grant pays, hides the offer and calls the page
 * back. The time of the last offer taken or dismissed is kept by the current RoomInstanceManager,
 * and both TryShow and Accept refuse while that cooldown runs. Init must come first, because it
 * creates the panel part that the other methods use.
 */
#include "game/prison/level/pages/subsidy_offer.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/ui_config.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/economy/reward_utility.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

bool HasCooledDown() {
    return AppUtil::GetNow() - RoomInstanceManager::Current()->LastUnlockSubsidyTime() >=
           EconomyConfig::Instance().UnlockSubsidyCD;
}

void StartCooldown() {
    if (const auto rooms = RoomInstanceManager::Current())
        rooms->SetLastUnlockSubsidyTime(AppUtil::GetNow());
}

VideoSceneId PlacementOf(bool isCash) {
    return isCash ? VideoSceneId::BuildPageCash : VideoSceneId::BuildPageGem;
}

} // namespace

REGISTER_COMPONENT(SubsidyOffer);

void SubsidyOffer::Init(Engine::Callback<> onGranted) {
    _onGranted = std::move(onGranted);
    _panelPopVideoPart.emplace(Object(), _videoNpcTrans, _videoPopLayer->Object(), _videoPopLayer);
    _absSubsidiesButton->onAccept.Add(this, &SubsidyOffer::Accept);
    Hide();
}

bool SubsidyOffer::TryShow(CostType lacking) {
    if (!HasCooledDown())
        return false;
    const EconomyConfig& config = EconomyConfig::Instance();
    // Any lack other than gems is answered with cash.
    _isAdCash = lacking != CostType::Gem;
    _amount =
        _isAdCash ? RewardUtility::CalculateAllowanceRewardHundred(config.BuildPageCashPara) : config.UnlockSubsidyGold;
    _absSubsidiesGoldCountText->SetText(Engine::ToText(_amount));
    _absGoldImage->AsyncSetSprite(_isAdCash ? UIConfig::coinIconPath : UIConfig::goldIngotPath);
    // An offer that is already up only changes its text and icon.
    if (!IsShown())
        _panelPopVideoPart->ShowUp();
    AnalyticsUtil::QorVideo(PlacementOf(_isAdCash), "show_button");
    return true;
}

void SubsidyOffer::Dismiss() {
    // This must be asked before Dispose. A page that closes with no offer up leaves the cooldown
    // as it was.
    if (IsShown())
        StartCooldown();
    _panelPopVideoPart->Dispose();
}

void SubsidyOffer::Accept() {
    if (!HasCooledDown())
        return;
    // The kind and the amount are copied, since another TryShow may change the fields before the
    // reward arrives.
    const auto grant = [this, isCash = _isAdCash, amount = _amount] { Grant(isCash, amount); };
    AdMgr::Instance()->ShowRewardVideo(PlacementOf(_isAdCash), {this, grant});
}

void SubsidyOffer::Grant(bool isCash, int amount) {
    // The cooldown and the balance are settled before _onGranted runs, so whatever the page does
    // there already works with the new balance.
    StartCooldown();
    if (isCash)
        AccountManager::Instance()->AddCurrLevelCash(amount);
    else
        AccountManager::Instance()->AddGem(amount);
    if (_reportsGain)
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, isCash ? "coin" : "yuanbao",
                                        isCash ? "UpAD_AddCash" : "UpAD_AddGem", amount);
    // Read before Hide and the callback can change the panel, because the flying items start from
    // the icon.
    const Engine::Vec2 source = _absGoldImage->Rectangle().ScreenCenter();
    Hide();
    _onGranted();
    if (isCash)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, source, amount,
                                                       &FlyItemManager::AnnounceCash);
    else
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, source, amount, &FlyItemManager::AnnounceGems);
}

} // namespace Gaolwick
