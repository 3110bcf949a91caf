/*
 * Holds the one macro call that defines the `GameLevelConfig` asset.
 */
#include "game/prison/level/game_level_config.h"

#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(GameLevelConfig);

} // namespace Gaolwick
