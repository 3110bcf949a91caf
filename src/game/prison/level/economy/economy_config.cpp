/*
 * Scans ADAccBuildInfos from its end, so the entries must ascend by minCostTime for the nearest
 * bound to win.
 */
#include "game/prison/level/economy/economy_config.h"

namespace Gaolwick {

int EconomyConfig::GetAccBuildAdTime(int costTime) const {
    for (auto info = ADAccBuildInfos.rbegin(); info != ADAccBuildInfos.rend(); ++info) {
        if (info->minCostTime < costTime)
            return info->reduceTime;
    }
    return 0;
}

} // namespace Gaolwick
