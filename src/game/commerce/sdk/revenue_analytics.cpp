/*
 * Gathers small gains into pools and turns them into analytics events whose value is in USD.
 * CheckAllRevenue and ReportAdRevenue pool in the account and, on the first day, also send step
 * events, which a flag in the account's analytics data limits to one each. ReportImpression sends
 * its events at once and keeps its pool in the preferences. Without a host Send drops the event,
 * but pools are emptied and flags set all the same.
 */
#include "game/commerce/sdk/revenue_analytics.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "game/commerce/sdk/attribution_config.h"
#include "game/commerce/sdk/host_bridge.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/time_manager.h"

namespace Gaolwick::RevenueAnalytics {
namespace {

constexpr double kSmallestReport = 0.01;
constexpr const char* kAdPlatform = "AppLovin";
constexpr const char* kImpressionPoolKey = "UnreportedImpressionRevenue";

constexpr int kWindowDays[] = {1, 3, 7};
/// In dimes for ads, and in dollars for all revenue.
constexpr int kFirstDaySteps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};

void Send(const std::string& name, Engine::Json params, double value) {
    if (const auto host = HostBridge::Get())
        host->LogAnalyticsEvent(name, params.Set("value", value).Set("currency", "USD"));
}

/// Names the latest ad; its fields are empty before there has been one.
void SendWithAd(const std::string& name, double value) {
    const AdRevenueJsonInfo& ad = SdkAdManager::Last().adRevenueJsonInfo;
    Engine::Json params;
    params.Set("ad_platform", kAdPlatform).Set("ad_source", ad.ad_source);
    params.Set("ad_unit_name", ad.ad_unit_name).Set("ad_format", ad.ad_format);
    Send(name, params, value);
}

// Both kinds of step carry the ad revenue as their value.
void SendStepOnce(const std::string& flagPrefix, const std::string& name) {
    AccountManager& account = *AccountManager::Instance();
    if (account.GetAnalyticsData(flagPrefix + name) != 0)
        return;
    // Set before sending, so a step whose sending fails is not tried again. The prefix keeps the
    // two families of steps apart in the account's data.
    account.SetAnalyticsData(flagPrefix + name, 1);
    SendWithAd(name, account.GetAdRevenue());
}

// Sends the pooled sum once for each window that is still open: after 2.5 days that is the 3 and 7
// day events, both with the same value. While the first login is unknown the pool is left to grow.
void ReportWindows(AccountManager& account) {
    const Engine::DateTime firstLogin = TimeManager::Instance()->FirstLoginDate();
    if (account.GetAllRevenue001Pool() < kSmallestReport || firstLogin.IsNone())
        return;
    const double daysPlayed = (Engine::Time::Now() - firstLogin).TotalDays();
    for (const int days : kWindowDays)
        if (days > daysPlayed)
            Send(Engine::Format("LTV_{0}Day_IAAIAP", days), Engine::Json().Set("ad_platform", kAdPlatform),
                 account.GetAllRevenue001Pool());
    // Emptied even if no window was open, as from the seventh day on, so old gains do not pile up.
    account.ClearAllRevenue001Pool();
}

void ReportFirstDayTotals(const AccountManager& account) {
    const AttributionConfig& tokens = AttributionConfig::Instance();
    AttributionConfig::Report(tokens.AdRevenue, account.GetAdRevenue());
    AttributionConfig::Report(tokens.TotalRevenue, account.GetAllRevenue());
    // The whole list is walked each time, because one gain can pass several steps: a total of 5.30
    // reaches steps 1 to 5, and those already flagged send nothing.
    for (const int dollars : kFirstDaySteps)
        if (account.GetAllRevenue() >= dollars)
            SendStepOnce("SdkLTVOneDay_", Engine::Format("LTV_OneDay_{0:D2}dollar", dollars));
}

} // namespace

void CheckAllRevenue(double revenue) {
    Engine::Guarded("The revenue check", [&] {
        AccountManager& account = *AccountManager::Instance();
        account.AddAllRevenue001Pool(revenue);
        ReportWindows(account);
        if (TimeManager::Instance()->IsFirstDay())
            ReportFirstDayTotals(account);
    });
}

void ReportAdRevenue(double revenue) {
    AccountManager& account = *AccountManager::Instance();
    account.AddAdRevenue001Pool(revenue);
    if (account.GetAdRevenue001Pool() >= kSmallestReport) {
        SendWithAd("Total_Ads_Renenue_001", account.GetAdRevenue001Pool());
        account.ClearAdRevenue001Pool();
    }
    if (!TimeManager::Instance()->IsFirstDay())
        return;
    // Dividing by 10.0 keeps the fraction, which an integer division would lose. At 0.35 dollars
    // the steps 1, 2 and 3 are reached, and step 3 is named AdLTV_OneDay_030cent.
    for (const int dimes : kFirstDaySteps)
        if (account.GetAdRevenue() >= dimes / 10.0)
            SendStepOnce("SdkAdLTVOneDay_", Engine::Format("AdLTV_OneDay_{0:D3}cent", dimes * 10));
}

void ReportImpression(double revenue) {
    SendWithAd("Ad_Impression_Revenue", revenue);
    SendWithAd("ad_impression", revenue);

    // The exchange sends the full pool and leaves zero for the store below. With 0.004 kept and
    // 0.007 gained, 0.011 is sent and 0 stored; a smaller sum is stored as it is.
    float pool = Engine::Preferences::GetFloat(kImpressionPoolKey) + static_cast<float>(revenue);
    if (pool >= kSmallestReport)
        Send("Total_Ads_Revenue_001", Engine::Json::Object(), std::exchange(pool, 0.0f));
    Engine::Preferences::SetFloat(kImpressionPoolKey, pool);
}

} // namespace Gaolwick::RevenueAnalytics
