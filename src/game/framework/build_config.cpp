/*
 * Compiles the reader for BuildConfig and exposes the debug macro as a function.
 */
#include "game/framework/build_config.h"

#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(BuildConfig);

bool BuildConfig::IsDebugPreset() {
    return GAOLWICK_DEBUG_BUILD;
}

} // namespace Gaolwick
