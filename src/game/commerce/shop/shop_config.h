// The shop's tuning values, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "game/framework/assets/game_config_section.h"

#include <vector>

namespace Gaolwick {

/// A discount and its chance, both in percent.
struct ShopRate {
    int Discount = 0;
    int Rate = 0;

    FIELDS(Discount, Rate)
};

struct ShopConfig : GameConfigSection<ShopConfig> {
    std::vector<ShopRate> ShopDiscountRate;
    int FirePenaltyDiscount = 50;
    float ShopRefreshTime = 0;                   ///< Unused.
    int ShopPenaltyRefreshRewardCount = 3;       ///< Every so many refreshes, one is special.
    float ShopBigMoneyRefreshTime = 3;           ///< Minutes.
    std::vector<int> ShopPenaltyRefreshHourList; ///< Hours of the device's clock.

    FIELDS(ShopDiscountRate, FirePenaltyDiscount, ShopRefreshTime, ShopPenaltyRefreshRewardCount,
           ShopBigMoneyRefreshTime, ShopPenaltyRefreshHourList)
};

} // namespace Gaolwick
