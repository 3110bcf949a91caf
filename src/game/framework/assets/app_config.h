// The app's identity and its store products, authored in content/config/AppConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

struct AppConfig : ScriptableObjectSingleton<AppConfig> {
    std::string packageName = "org.example.gaolwick";
    std::string Version = "1.00.00";
    int BundleVersionCode = 10000; ///< Stamped into every save.
    std::string AppName = "Gaolwick";
    std::string ProtocolURL; ///< The terms of service.
    std::string PrivacyURL;

    // Identifiers for a publisher's native layer. The game itself reads none of them.
    std::string SupportEmail;
    std::string SocialLoginAppId;
    std::string SocialLoginClientToken;
    std::string AdMediationSdkKey;
    std::string RewardedVideoUnitId;
    std::string AttributionAppToken;
    std::string AdNetworkApplicationId;
    std::string AnalyticsAppId;

    /// The product with that store id, or null. Throws when two products share it.
    const IapData* GetIAPDataBySKU(std::string_view inAppSKU) const;
    /// The store ids of all products, as a JSON array.
    std::string GetIAPSkuJsonInfo() const;

    FIELDS(packageName, Version, BundleVersionCode, AppName, ProtocolURL, PrivacyURL, SupportEmail, SocialLoginAppId,
           SocialLoginClientToken, AdMediationSdkKey, RewardedVideoUnitId, AttributionAppToken, AdNetworkApplicationId,
           AnalyticsAppId)
};

} // namespace Gaolwick
