// The store without a host: every purchase succeeds at once and costs nothing, and all other answers are canned.
#pragma once

#include "engine/core/json.h"
#include "game/commerce/sdk/sdk_handlers.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class SdkAppDummyHandler : public Singleton<SdkAppDummyHandler>, public ISdkAppHandler {
public:
    void Init() override { Log("SdkAppDummyHandler-Init()"); }
    void InitIAP(TextCallback) override { Log("InitIAP"); }
    void PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) override;
    /// A store's price in yuan, such as "CNY 30"; empty for a product that the game does not sell.
    std::string GetPriceById(const std::string& skuId) override;
    /// Answers with the no-ads product and one that the game does not sell.
    void RestoredPurchase(TextListCallback onSuccess, TextCallback onFailure) override;
    std::string GetDeviceId() override { return "test"; }
    int GetSecondsFromStart() override;

    // The twins of what the Android handler offers besides. No feature uses them yet.

    std::string GetAppName() const;
    std::string GetChannelName() const { return "Desktop"; }
    void RequestStoreReview() const { Log("SdkAppDummyHandler RequestStoreReview"); }
    void FeedBack() const { Log("SdkAppDummyHandler FeedBack"); }
    void OpenStore_WriteReview(const std::string& appId) const;

    std::string GetString(const std::string&, const std::string& defaultValue) const { return defaultValue; }
    int GetInt(const std::string&, int defaultValue) const { return defaultValue; }
    float GetFloat(const std::string&, float defaultValue) const { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) const { return defaultValue; }

    void QueryCdKey(const std::string& cdKey, const TextCallback& onAnswer) const;
    void ActivateCdKey(const std::string& userid, const std::string& cdKey, const TextCallback& onAnswer) const;
    void GetRegion(const TextCallback& onAnswer) const;

    void InitLogin() const { Log("DunmmyHandler InitLogin"); }
    /// Always fails.
    void Login(const TextCallback& onSuccess, const TextCallback& onFailure) const;
    bool IsLogined() const;
    void OnUserInfo(const std::string&) const { Log("OnUserInfo"); }
    void OnLoginSuccess(const std::string&) const { Log("OnLoginSuccess"); }
    void OnLoginFailed(const std::string& code) const { Log("OnLoginFailed" + code); }

    void SynCompareStorage() const { Log("DunmmyHandler SynCompareStorage"); }
    bool IsOpenedCloudActive() const { return false; }
    void ActiveOpenCloud(bool isActive) const;
    void ChoiceStorage(bool isCloud) const;
    void SetSaveInfo(const std::string& key, const Engine::Json& value) const;
    std::string GetSaveInfoString(const std::string& key) const;
    /// Always fails.
    void UploadSaveInfo(const TextCallback& onSuccess, const TextCallback& onFailure) const;

private:
    static void Log(std::string_view text);
};

} // namespace Gaolwick
