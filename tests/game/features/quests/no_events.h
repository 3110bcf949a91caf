// A prison event freezes its actor for half a real minute, which at the top speed is two hours of his day. Tests of the
// daily round therefore go without.
#pragma once

#include "game/features/quests/events/prison_event_config.h"
#include "game/framework/account/account_manager.h"

namespace Gaolwick {

/// In a new game, no event then starts by itself before the first night.
inline void HoldBackEvents() {
    AccountManager::Instance()->SetFixedEventCompletedToday(PrisonEventConfig::Instance().FixedEventPerDay);
}

} // namespace Gaolwick
