#include "game/framework/assets/game_config.h"

#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(GameConfig);

int GameConfig::GetAccBuildAdTime(int costTime) const {
    for (auto info = ADAccBuildInfos.rbegin(); info != ADAccBuildInfos.rend(); ++info) {
        if (info->minCostTime < costTime)
            return info->reduceTime;
    }
    return 0;
}

} // namespace Gaolwick
