// What the three SDK managers need of a handler. One set talks to the Android host; the dummies stand in without one.
#pragma once

#include "engine/core/callback.h"
#include "game/commerce/sdk/sdk_records.h"

namespace Gaolwick {

using TextCallback = Engine::Callback<const std::string&>;
using TextListCallback = Engine::Callback<const std::vector<std::string>&>;

/// The kind of ad in the notices about rewarded videos.
inline constexpr char kRewardedVideoAdType[] = "RewardedVideo";

class ISdkAppHandler {
public:
    virtual void Init() = 0;
    virtual void ExitGame();
    virtual void ShowUserProtocol();
    virtual void ShowPrivacyPolicy();
    /// `onPendingOrder` may receive the text of an IapJsonInfo.
    virtual void InitIAP(TextCallback onPendingOrder) = 0;
    virtual void PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) = 0;
    virtual std::string GetPriceById(const std::string& skuId) = 0;
    virtual void RestoredPurchase(TextListCallback onSuccess, TextCallback onFailure) = 0;
    virtual std::string GetDeviceId() = 0;
    /// Since the process began.
    virtual int GetSecondsFromStart() = 0;

protected:
    ~ISdkAppHandler() = default;
};

class ISdkAdHandler {
public:
    virtual void Init() = 0;
    virtual bool IsRewardVideoReady() = 0;
    /// `onWatched` is called once, or never; the next request replaces it.
    virtual void ShowRewardVideo(const std::string& sceneID, Engine::Callback<> onWatched) = 0;

protected:
    ~ISdkAdHandler() = default;
};

class ISdkAnalyticsHandler {
public:
    virtual void Init() = 0;
    virtual void AdjustEvent(const std::string& eventId) = 0;
    virtual void QorEvent(const std::string& eventId, const EventParams& params) = 0;
    virtual void QorUserSetOnce(const EventParams& params) = 0;
    virtual void QorUserSet(const EventParams& params) = 0;
    virtual void QorUserAdd(const EventParams& params) = 0;

protected:
    ~ISdkAnalyticsHandler() = default;
};

} // namespace Gaolwick
