/*
 * Plays rewarded videos through the Android host and passes the host's answers on to the game.
 * `ShowRewardVideo` keeps the placement and the callback, and `OnHostMessage` later uses them to
 * report the video as shown, clicked or watched. Both it and `OnAdRevenuePaid` write to the record
 * behind `SdkAdManager::Last`.
 */
#include "game/commerce/sdk/android/sdk_ad_google_play_handler.h"

#include "engine/core/codec.h"
#include "game/commerce/sdk/android/sdk_analytics_google_play_handler.h"
#include "game/commerce/sdk/revenue_analytics.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/mlog.h"

namespace Gaolwick {
namespace {

constexpr std::string_view kTag = "SdkAdGooglePlayHandler";

// An `Engine::Error` costs just this one report: it is logged as a warning and the result is
// empty.
std::optional<AdRevenueJsonInfo> ParseRevenue(const std::string& json) {
    try {
        return Engine::FromJson<AdRevenueJsonInfo>(Engine::Json::Parse(json), Engine::Decoder::Rules::Stored,
                                                   "ad revenue");
    } catch (const Engine::Error& error) {
        MLog::LogWarning(kTag, error.what());
        return std::nullopt;
    }
}

} // namespace

void SdkAdGooglePlayHandler::ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) {
    MLog::Log(kTag, "ShowRewardVideo " + sceneID);
    // Stored before the call, so that an answer finds both the placement and the callback.
    _rewardVideoId = sceneID;
    _onWatched = std::move(onWatched);
    CallActivity("ShowRewardVideo", sceneID);
}

bool SdkAdGooglePlayHandler::OnHostMessage(std::string_view message, const std::string& argument) {
    MLog::Log(kTag, message);
    std::string& platform = SdkAdManager::Last().rewardAdPlatform;
    if (message == "OnRewardVideoWatched") {
        platform = argument;
        // Cleared before the callback, which may start another video and store a new placement.
        _rewardVideoId.clear();
        _onWatched.CallOnce();
    } else if (message == "OnRewardVideoShowed") {
        platform = argument;
        SdkAnalyticsManager::Relays().onAdShowSucc(platform, kRewardedVideoAdType, _rewardVideoId);
    } else if (message == "OnRewardVideoClicked") {
        platform = argument;
        SdkAnalyticsManager::Relays().onAdClicked(platform, kRewardedVideoAdType, _rewardVideoId);
    } else if (message == "OnAdRevenuePaid") {
        OnAdRevenuePaid(argument);
    } else {
        return false;
    }
    return true;
}

void SdkAdGooglePlayHandler::OnAdRevenuePaid(const std::string& json) {
    const std::optional<AdRevenueJsonInfo> revenue = ParseRevenue(json);
    if (!revenue)
        return;
    // Replaces the whole record before the relay runs, so a listener that reads `Last` sees this
    // payment.
    SdkAdManager::Last() = {revenue->ad_source, *revenue};
    SdkAnalyticsManager::Relays().onAdRevenuePaid(revenue->value);
    if (SdkAnalyticsGooglePlayHandler::Instance()->IsAnalyticsSdkReady())
        RevenueAnalytics::ReportImpression(revenue->value);
}

} // namespace Gaolwick
