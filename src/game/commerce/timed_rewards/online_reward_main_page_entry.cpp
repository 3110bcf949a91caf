#include "game/commerce/timed_rewards/online_reward_main_page_entry.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(OnlineRewardMainPageEntry);

} // namespace Gaolwick
