// The game's three doors to the platform: the store, videos and analytics.
// Each `Init` installs the Android handler when there is a HostBridge, and the dummy handler otherwise.
#pragma once

#include "game/commerce/sdk/sdk_handlers.h"

namespace Gaolwick {

/// Everything here throws before `Init`.
namespace SdkAppManager {

void Init();
void ExitGame();
void ShowUserProtocol();
void ShowPrivacyPolicy();
void InitIAP(TextCallback onPendingOrder);
void PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure);
std::string GetPriceById(const std::string& skuId);
void RestoredPurchase(TextListCallback onSuccess, TextCallback onFailure);
std::string GetDeviceId();
int GetSecondsFromStart();
void OnStorageChosen(bool isCloud);

/// Nobody logs in yet, so it stays empty.
std::optional<UserInfoJsonInfo>& UserInfo();

} // namespace SdkAppManager

/// Before `Init` no video is ready, and none is shown.
namespace SdkAdManager {

void Init();
bool IsRewardVideoReady();
void ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched);

/// What the host said in its latest notices.
struct LastNotice {
    std::string rewardAdPlatform;
    AdRevenueJsonInfo adRevenueJsonInfo;
};
LastNotice& Last();

} // namespace SdkAdManager

/// Before `Init` everything is dropped.
namespace SdkAnalyticsManager {

void Init();
/// An empty token is ignored.
void AdjustSetEvent(const std::string& token);
void QorEvent(const std::string& eventId, const EventParams& params);
void QorUserSetOnce(const EventParams& params);
void QorUserSet(const EventParams& params);
void QorUserAdd(const EventParams& params);

/// The handlers pass the host's notices on through these.
struct RelayEvents {
    /// The ad platform, the kind of ad and the placement's name.
    using AdEvent = Engine::Event<const std::string&, const std::string&, const std::string&>;

    AdEvent onAdShowSucc;
    AdEvent onAdClicked;
    Engine::Event<const std::string&> onPurchaseVerifyFinish;
    Engine::Event<double> onAdRevenuePaid;
    Engine::Event<> onRemoteConfigActive;
};
RelayEvents& Relays();

} // namespace SdkAnalyticsManager

/// The installed package's version, or without a host that of AppConfig.
namespace AndroidUtils {

std::string GetVersionName();
int GetVersionCode();

} // namespace AndroidUtils
} // namespace Gaolwick
