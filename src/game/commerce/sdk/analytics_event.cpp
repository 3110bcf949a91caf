/*
 * Gathers named parameters as text and sends them as one event. The constructor reads the account
 * at that moment, so build the event after the change it reports.
 */
#include "game/commerce/sdk/analytics_event.h"

#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/game_links.h"

namespace Gaolwick {

AnalyticsEvent::AnalyticsEvent(std::string name) : _name(std::move(name)) {
    const AccountManager& account = *AccountManager::Instance();
    With("map_id", GameLinks::CurrentLevelId());
    With("rank", account.OfficerLevel());
    With("last_cash", account.CurrLevelCash());
    With("last_gem", account.Gem());
    With("isdebug", AnalyticsUtil::GetIsDebugString());
}

AnalyticsEvent& AnalyticsEvent::With(const std::string& key, Engine::FormatArg value) {
    // A repeated key replaces the earlier value, including one set by the constructor.
    _params[key] = value.ToString();
    return *this;
}

void AnalyticsEvent::Send() const {
    SdkAnalyticsManager::QorEvent(_name, _params);
}

} // namespace Gaolwick
