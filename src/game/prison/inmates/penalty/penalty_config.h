// The penalty page's tuning values, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct PenaltyConfig : GameConfigSection<PenaltyConfig> {
    int PenaltyPageGoldReward = 30;
    float PenaltyAdLayerShowCD = 1; ///< Minutes.

    FIELDS(PenaltyPageGoldReward, PenaltyAdLayerShowCD)
};

} // namespace Gaolwick
