/*
 * Sends each reached milestone's token and marks it in the account's analytics data, so that later
 * calls skip it.
 */
#include "game/commerce/sdk/attribution_config.h"

#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(AttributionConfig);

void AttributionConfig::Report(const Milestones& milestones, double value) {
    AccountManager& account = *AccountManager::Instance();
    for (const auto& [threshold, token] : milestones) {
        const std::string sentFlag = "Adjust_" + token;
        // A threshold counts once it is equalled: with 1, 5 and 10, a value of 5 sends the first
        // two.
        if (value < threshold || account.GetAnalyticsData(sentFlag) != 0)
            continue;
        SdkAnalyticsManager::AdjustSetEvent(token);
        account.SetAnalyticsData(sentFlag, 1);
    }
}

} // namespace Gaolwick
