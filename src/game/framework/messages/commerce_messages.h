// Messages about the shop, purchases, timed rewards and the seasonal event.
#pragma once

#include "engine/core/message.h"
#include "game/framework/account/reward_result.h"

namespace Gaolwick::Messages {

inline constexpr Engine::Message<const OnPurchaseSuccessEvent&> OnPurchaseSucc{"OnPurchaseSucc"};
inline constexpr Engine::Message<> OnPurchaseFailed{"OnPurchaseFailed"};

inline constexpr Engine::Message<> OnShopRefresh{"OnShopRefresh"};
inline constexpr Engine::Message<> OnShopAd{"OnShopAd"};
inline constexpr Engine::Message<int> OnShopTip{
    "OnShopTip"}; ///< 0 for no badge, 1 for a discount, 2 for something free.
inline constexpr Engine::Message<int> OnShopTBought{"OnShopTBought"}; ///< The instrument's id.

/// The sign-in is ready; true when a reward can be taken now.
inline constexpr Engine::Message<bool> On_SevenDaysBonus_DataModleBuild{"On_SevenDaysBonus_DataModleBuild"};
inline constexpr Engine::Message<> On_OnlineReward_ZeroTimeReset{"On_OnlineReward_ZeroTimeReset"};
inline constexpr Engine::Message<> On_OnlineReward_RewardGroupFinish{"On_OnlineReward_RewardGroupFinish"};
inline constexpr Engine::Message<> NewYearRedPoint{"NewYearRedPoint"};

} // namespace Gaolwick::Messages
