/*
 * Defines the config asset that holds the quality and frame-rate settings.
 */
#include "game/presentation/performance/performance_config.h"

#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(PerformanceConfig);

} // namespace Gaolwick
