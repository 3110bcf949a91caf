// The tuning values of prison events, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/quest_enums.h"
#include "game/framework/assets/game_config_section.h"

#include <string>
#include <utility>
#include <vector>

namespace Gaolwick {

struct PrisonEventConfig : GameConfigSection<PrisonEventConfig> {
    int EventFreshHour = 2;
    float EventFirstCD = 10;
    float EventCD = 20;
    std::pair<int, int> EventFreshAmount{2, 4}; ///< Both ends included.
    int EventCountDownSecond = 30;
    /// The animation key, and the name of the event page's icon.
    Engine::OrderedMap<PrisonEventShowType, std::pair<std::string, std::string>> EventShowDic;
    Engine::OrderedMap<PrisonEventShowType, float> EventShowActionRotationYDic;
    int FixedEventPerDay = 3;
    std::vector<int> EventFixedList;

    FIELDS(EventFreshHour, EventFirstCD, EventCD, EventFreshAmount, EventCountDownSecond, EventShowDic,
           EventShowActionRotationYDic, FixedEventPerDay, EventFixedList)
};

} // namespace Gaolwick
