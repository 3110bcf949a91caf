// The reports about videos and purchases.
#include "game/commerce/sdk/analytics_util.h"

#include "engine/core/codec.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_event.h"
#include "game/commerce/sdk/attribution_config.h"
#include "game/commerce/sdk/revenue_analytics.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/game_links.h"

namespace Gaolwick::AnalyticsUtil {
namespace {

using Engine::ToText;

// The views point at literals for the listed placements, but at a caller's string for one that
// QorVideo makes up, so such a Placement must not outlive that string.
struct Placement {
    VideoSceneId sid;
    std::string_view page;
    std::string_view adName;
};

/// A placement that is not here goes by its own name.
constexpr Placement kPlacements[] = {
    {VideoSceneId::superAcceleration, "mainmap", "mainmap_accelerate"},
    {VideoSceneId::offline, "offline", "offline_double"},
    {VideoSceneId::allowance, "mainmap", "mainmap_extra_coin"},
    {VideoSceneId::doubleGain, "mainmap", "mainmap_double_coin"},
    {VideoSceneId::shopGem1, "shop", "shop_yuanbao_1times"},
    {VideoSceneId::shopGem2, "shop", "shop_yuanbao_2times"},
    {VideoSceneId::shopGem4, "shop", "shop_yuanbao_4times"},
    {VideoSceneId::shopGem8, "shop", "shop_yuanbao_8times"},
    {VideoSceneId::shopGem16, "shop", "shop_yuanbao_16times"},
    {VideoSceneId::shopRefresh, "shop", "shop_refresh"},
    {VideoSceneId::questGem, "task", "task_extra_yuanbao"},
    {VideoSceneId::questCash, "task", "task_extra_coin"},
    {VideoSceneId::trialReselect, "judge", "judge_reselect"},
    {VideoSceneId::trialMiniGameSkip, "judge", "judge_minigame_skip"},
    {VideoSceneId::trialTimes, "judge", "judge_extra_judgement"},
    {VideoSceneId::trialVital, "judge", "judge_double_mainjudge"},
    {VideoSceneId::trialGeneral, "judge", "judge_double_sidejudge"},
    {VideoSceneId::reduceBuildTime, "upgrade", "upgrade_reduce_time"},
    {VideoSceneId::penaltyGoldIngot, "admonition", "admonition_no_yuanbao"},
    {VideoSceneId::rebellionFailure, "riot", "riot_failed"},
    {VideoSceneId::penaltyVideo, "emergency", "emergency_use_item"},
    {VideoSceneId::BuildPageGem, "upgrade", "upgrade_extra_yuanbao"},
    {VideoSceneId::BuildPageCash, "upgrade", "upgrade_extra_coin"},
    {VideoSceneId::OnlineRewardDouble, "online", "online_double"},
    {VideoSceneId::SevenDaysBonus1, "signin", "signin_double_1st"},
    {VideoSceneId::SevenDaysBonus2, "signin", "signin_double_2nd"},
    {VideoSceneId::SevenDaysBonus3, "signin", "signin_double_3rd"},
    {VideoSceneId::SevenDaysBonus4, "signin", "signin_double_4th"},
    {VideoSceneId::SevenDaysBonus5, "signin", "signin_double_5th"},
    {VideoSceneId::SevenDaysBonus6, "signin", "signin_double_6th"},
    {VideoSceneId::SevenDaysBonus7, "signin", "signin_double_7th"},
    {VideoSceneId::SevenDaysBonus8, "signin", "signin_double_8th"},
    {VideoSceneId::OfficialBusinesProcessRetry, "emergency", "emergency_minigame_retry"},
    {VideoSceneId::PrisonEvent, "emergency", "emergency_rewards_resource"},
    {VideoSceneId::PrisonEventPenalty, "emergency", "emergency_rewards_item"},
    {VideoSceneId::Gacha, "shop", "shop_draw"},
    {VideoSceneId::DispatchSpecialReward, "dispatch", "dispatch_reward"},
    {VideoSceneId::DispatchUnknownSpecialReward, "dispatch", "dispatch_double_reward"},
};

// Pairs a reward type with the instrument whose count is reported. OnBuySucc sends no item report
// for a type that is missing here. The ids must also be in kInstrumentIds of analytics_util.cpp,
// or the source gets no digit.
constexpr std::pair<CommonRewardType, int> kInstrumentOfReward[] = {
    {CommonRewardType::PenaltyFire, 3001},   {CommonRewardType::PenaltyChili, 3101},
    {CommonRewardType::PenaltyFrozen, 3102}, {CommonRewardType::PenaltyAcupuncture, 3103},
    {CommonRewardType::PenaltyLaugh, 3104},  {CommonRewardType::PenaltyRun, 3201},
};

/// `resource` is "Gem", "Cash" or "Item".
std::string PurchaseSource(IAPId product, const std::string& resource) {
    // An ItemPack that gives gems is reported as "Shop_ItemAddGem". The default ignores the
    // resource, so products without a case of their own share one source.
    switch (product) {
    case IAPId::ItemPack:
        return "Shop_ItemAdd" + resource;
    case IAPId::PremiumItemPack:
        return "Shop_PremiumAdd" + resource;
    case IAPId::OnlyOncePack:
        return "Shop_onlyAdd" + resource;
    default:
        return "Shop_OnlyOncePack";
    }
}

// Sent for paid and unpaid outcomes alike. "purchase_price" and the currency come from the
// receipt, while "dollar" is the configured price of the product and is therefore present even
// when nothing was paid.
void QorIAPBuy(const IapData& product, std::string_view outcome, const PurchaseVerifyJsonInfo& receipt) {
    AnalyticsEvent("shoppurchase")
        .With("purchase_id", product.Sku)
        .With("purchase_handle", outcome)
        .With("purchase_price", receipt.price)
        .With("purchase_currency", receipt.priceCurrencyCode)
        .With("purchase_order_id", receipt.orderId)
        .With("dollar", product.Price)
        .With("purchase_type", receipt.purchaseType)
        .Send();
}

// Runs for successful purchases only, since it raises revenue totals. The "first_" properties go
// through QorUserSetOnce so that later purchases can be sent the same way without a check here,
// while the "last_" ones are overwritten.
void RecordPurchase(const IapData& product) {
    AccountManager& account = *AccountManager::Instance();
    const std::string now = ToText(GetTimeStampNow());
    const std::string rank = ToText(account.OfficerLevel());
    QorUserSetOnce("first_purcharse_date", now);
    QorUserSetOnce("first_purcharse_level", rank);
    QorUserSetOnce("first_purcharse_dollar", ToText(product.Price));
    QorUserSetOnce("first_purcharse_id", product.Sku);
    QorUserSetOnce("first_purcharse_map", ToText(GameLinks::CurrentLevelId()));
    QorUserAdd("total_iap_revenue", ToText(product.Price));
    QorUserSet("last_purchase_date", now);
    QorUserSet("last_purchase_rank", rank);
    if (product.IapId == IAPId::NoAds)
        QorUserSet("no_ads", "no_ads");
    // The account takes in the sale before the revenue check runs, so totals read from the account
    // during the check include it.
    account.AddIapRevenue(product.Price);
    RevenueAnalytics::CheckAllRevenue(product.Price);
}

// Splits a receipt into success, which also updates the user's totals, and the unpaid outcomes,
// which send only the event.
void ReportReceipt(PurchaseVerifyJsonInfo receipt) {
    const IapData* product = AppConfig::Instance().GetIAPDataBySKU(receipt.productId);
    // Without a product there is no price or id to report, so an unknown store id ends the report.
    // The exception is raised inside the Guarded call of OnPurchaseVerifyFinish.
    if (!product)
        throw Engine::Error("no product has the store id " + receipt.productId);
    if (receipt.billingResponse == PurchaseVerifyJsonInfo::kSucceeded) {
        QorIAPBuy(*product, "success", receipt);
        RecordPurchase(*product);
        return;
    }
    // A fresh record carries only the purchase type over, so that the price, currency and order id
    // of a purchase that did not go through are not reported as if they were real.
    PurchaseVerifyJsonInfo unpaid;
    unpaid.purchaseType = receipt.purchaseType;
    QorIAPBuy(*product, receipt.billingResponse == PurchaseVerifyJsonInfo::kCancelled ? "quit" : "failed", unpaid);
}

} // namespace

// Turns a scene into a page and an ad name: offline is sent as page "offline" with the name
// "offline_double". A scene outside kPlacements uses its GetVid name for both.
void QorVideo(VideoSceneId sid, std::string_view status, std::string_view platform, double revenue) {
    const AccountManager& account = *AccountManager::Instance();
    if (account.IsNoAds() || account.HasAdTicket())
        return;
    // Kept in a named string because the fallback Placement only holds views of it; it has to live
    // until the event has taken its values.
    const std::string ownName = AdMgr::GetVid(sid);
    const Placement* listed = std::ranges::find(kPlacements, sid, &Placement::sid);
    const Placement placement = listed != std::end(kPlacements) ? *listed : Placement{sid, ownName, ownName};

    AnalyticsEvent event("ads_video");
    event.With("event_page", placement.page).With("ads_name", placement.adName);
    event.With("ads_platform", platform).With("ads_status", status);
    // Statuses without revenue, such as "show_button", leave the price out instead of sending 0.
    if (revenue > 0)
        event.With("ads_price", revenue);
    event.Send();
}

// A reward granted without a video must not count as a completed ad, so a fake one leaves before
// the attribution event, the report and the user's totals.
void OnGetVideoReward(VideoSceneId sid, bool isFake) {
    if (isFake)
        return;
    SdkAnalyticsManager::AdjustSetEvent(AttributionConfig::Instance().VideoCompletion);
    QorVideo(sid, "complete_ad", SdkAdManager::Last().rewardAdPlatform);
    QorUserSet("last_complete_ad", ToText(GetTimeStampNow()));
    QorUserAdd("total_complete_ad", "1");
}

// The host's notices cover other ad types too. Only rewarded videos have a scene to look up from
// the vid, so the rest are dropped here, as in OnAdClicked.
void OnAdShowSucc(const std::string& adPlatform, const std::string& adType, const std::string& vid) {
    if (adType == kRewardedVideoAdType)
        QorVideo(AdMgr::GetSid(vid), "show_ad", adPlatform);
}

void OnAdClicked(const std::string& adPlatform, const std::string& adType, const std::string& vid) {
    if (adType == kRewardedVideoAdType)
        QorVideo(AdMgr::GetSid(vid), "click_ad", adPlatform);
}

// A negative amount is dropped altogether. Zero is still reported, though without "ads_price", and
// leaves the account's total alone. A positive amount is added to the account first, then checked.
void OnAdRevenuePaid(double revenue) {
    if (revenue < 0)
        return;
    if (revenue > 0) {
        AccountManager::Instance()->AddAdRevenue(revenue);
        RevenueAnalytics::CheckAllRevenue(revenue);
    }
    // QorVideo may send nothing for a player with no-ads or a ticket, but the revenue itself is
    // still counted above and reported below.
    QorVideo(AdMgr::Instance()->GetVideoSceneIdNow(), "revenuepaid", SdkAdManager::Last().rewardAdPlatform, revenue);
    RevenueAnalytics::ReportAdRevenue(revenue);
}

// Parsing and reporting both run inside the guard, so malformed JSON and an unknown product are
// handled under the same message.
void OnPurchaseVerifyFinish(const std::string& json) {
    Engine::Guarded("A purchase cannot be reported", [&] {
        ReportReceipt(Engine::FromJson<PurchaseVerifyJsonInfo>(Engine::Json::Parse(json),
                                                               Engine::Decoder::Rules::Stored, "the receipt"));
    });
}

// Call it once the rewards are in the account, because the amounts reported are read from there as
// the amounts after the purchase.
void OnBuySucc(IAPId iapId, const std::vector<RewardResult>& rewardResults) {
    for (const RewardResult& reward : rewardResults) {
        if (reward.rewardType == CommonRewardType::Gem)
            OnResourceChange(kResourceGain, "yuanbao", PurchaseSource(iapId, "Gem"), reward.resultValue);
        if (reward.rewardType == CommonRewardType::CashMin)
            OnResourceChange(kResourceGain, "coin", PurchaseSource(iapId, "Cash"), reward.resultValue);
        for (const auto& [type, instrumentId] : kInstrumentOfReward) {
            if (reward.rewardType != type)
                continue;
            // Items pass their count along, while gems and cash leave it out because
            // OnResourceChange reads those itself. With 3 gained of instrument 3101 and 10 now
            // owned, an ItemPack reports "Shop_ItemAddItem2" and a last amount of 7.
            const int owned = AccountManager::Instance()->GetTortureInstrumentState(instrumentId).Count;
            OnResourceChange(kResourceGain, "item", PurchaseSource(iapId, "Item"), reward.resultValue, owned, 0,
                             instrumentId);
        }
    }
}

} // namespace Gaolwick::AnalyticsUtil
