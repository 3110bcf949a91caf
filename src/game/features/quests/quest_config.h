// The quests' tuning values, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct QuestConfig : GameConfigSection<QuestConfig> {
    float QuestRewardExParameter = 1.2f; ///< Scales the cash that the allowance would pay now.
    int QuestGroupGoldReward = 30;
    int QuestAdMinCount = 4; ///< Quests between two video offers.
    int QuestAdMaxCount = 6;
    int QuestGroupAdMinCount = 1;
    int QuestGroupAdMaxCount = 2;
    int QuestShowGroup = 3;                      ///< Lower groups offer no video.
    Engine::OrderedMap<int, int> QuestFingerDic; ///< Up to that group: idle seconds before a hand points at the quest.

    FIELDS(QuestRewardExParameter, QuestGroupGoldReward, QuestAdMinCount, QuestAdMaxCount, QuestGroupAdMinCount,
           QuestGroupAdMaxCount, QuestShowGroup, QuestFingerDic)
};

} // namespace Gaolwick
