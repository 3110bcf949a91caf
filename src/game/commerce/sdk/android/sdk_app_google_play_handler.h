// The store and the player's identity, through the Android host, which answers to this object by its name.
// It waits for nothing and has no time-outs. An answer that finds no callback waiting is dropped.
#pragma once

#include "game/commerce/sdk/host_bridge.h"
#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class SdkAppGooglePlayHandler : public Singleton<SdkAppGooglePlayHandler>,
                                public ISdkAppHandler,
                                public HostMessageReceiver {
public:
    void Init() override {}
    /// Shares its callback's slot with purchases: a purchase that begins before the answer takes the slot over.
    void InitIAP(TextCallback onPendingOrder) override;
    void PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) override;
    std::string GetPriceById(const std::string& skuId) override;
    /// This store hands unfinished orders to `InitIAP` instead, so neither callback is ever called.
    void RestoredPurchase(TextListCallback, TextCallback) override {}
    /// Empty until the host has sent it.
    std::string GetDeviceId() override { return _deviceId; }
    int GetSecondsFromStart() override;

    bool OnHostMessage(std::string_view message, const std::string& argument) override;

    // The host offers the rest as well. No feature uses it yet.

    std::string GetAppName() const;
    std::string GetChannelName() const { return "Android"; }
    void RequestStoreReview() const;
    void FeedBack() const;
    void HideLogo() const { CallActivity("HideLogo"); }
    void ABTestEvent() const;

    /// Remote configuration. A value that is missing or does not parse gives the default.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;

    void QueryCdKey(const std::string& cdKey, TextCallback onAnswer);
    void ActivateCdKey(const std::string& userid, const std::string& cdKey, TextCallback onAnswer);
    void GetRegion(TextCallback onAnswer);

    void InitLogin() const { CallActivity("Login"); }
    void Login(TextCallback onSuccess, TextCallback onFailure);
    bool IsLogined() const { return false; }

    void SynCompareStorage() const { CallActivity("SynCompareStorage"); }
    bool IsOpenedCloudActive() const { return CallActivity("IsOpenedCloudActive").AsBool(); }
    void ActiveOpenCloud(bool isActive) const { CallActivity("ActiveOpenCloud", isActive); }
    void ChoiceStorage(bool isCloud) const { CallActivity("ChoiceStorage", isCloud); }
    void SetSaveInfo(const std::string& key, const Engine::Json& value) const {
        CallActivity("SetSaveInfo", key, value);
    }
    std::string GetSaveInfoString(const std::string& key) const;
    void UploadSaveInfo(TextCallback onSuccess, TextCallback onFailure);

private:
    void FinishPurchase(TextCallback outcome, const std::string& argument);

    std::string _deviceId;
    TextCallback _onPurchased;
    TextCallback _onPurchaseFailed;
    TextCallback _onCdKeyQueried;
    TextCallback _onCdKeyActivated;
    TextCallback _onRegion;
    TextCallback _onLoggedIn;
    TextCallback _onLoginFailed;
    TextCallback _onUploaded;
    TextCallback _onUploadFailed;
};

} // namespace Gaolwick
