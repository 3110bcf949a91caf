// What a reward, or a whole purchase, turned out to give.
#pragma once

#include "game/config/enums/commerce_enums.h"

namespace Gaolwick {

struct RewardResult {
    CommonRewardType rewardType{};
    int rawValue = 0;    ///< What was asked for.
    int resultValue = 0; ///< What was granted. It differs for CashMin, where it is the cash paid.
};

struct OnPurchaseSuccessEvent {
    IAPId iapId{};
    std::vector<RewardResult> rewardResults;
};

} // namespace Gaolwick
