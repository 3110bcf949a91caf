/*
 * Defines, once for the program, what makes TutorialConfig a config asset.
 */
#include "game/tutorial/tutorial_config.h"

#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(TutorialConfig);

} // namespace Gaolwick
