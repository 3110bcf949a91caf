// The tuning values of collected jailers and dispatch missions, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/dispatch_enums.h"
#include "game/framework/assets/game_config_section.h"

#include <vector>

namespace Gaolwick {

/// One step of the formula for what a dispatch mission requires.
struct DispatchRequirePara {
    int m = 0;
    int n = 0;
    float k = 0;
    float p = 0;

    FIELDS(m, n, k, p)
};

struct DispatchConfig : GameConfigSection<DispatchConfig> {
    bool GachaEnable = true;
    int GachaGemCost = 20;
    Engine::OrderedMap<HoldJailerRarity, int> FirstGachaChanceDic; ///< Percent.
    Engine::OrderedMap<HoldJailerRarity, int> SecondGachaChanceDic;
    Engine::OrderedMap<HoldJailerRarity, int> ThirdGachaChanceDic; ///< Also for every later draw.
    int DispatchStockRecoverMin = 10;
    std::vector<DispatchRequirePara> DispatchRequireList;
    int DispatchRequire_x = 10;
    float DispatchRequire_y = 1;

    FIELDS(GachaEnable, GachaGemCost, FirstGachaChanceDic, SecondGachaChanceDic, ThirdGachaChanceDic,
           DispatchStockRecoverMin, DispatchRequireList, DispatchRequire_x, DispatchRequire_y)
};

} // namespace Gaolwick
