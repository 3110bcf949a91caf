// The tuning values of official business and its mini-games, in GameConfig.json under "OfficialBusiness".
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/framework/assets/game_config_section.h"

#include <string>
#include <vector>

namespace Gaolwick {

struct WhackMoleSpeedParam {
    float EndTime = 0;
    float SpeedParam = 0;

    FIELDS(EndTime, SpeedParam)
};

struct WhackMoleScoreParam {
    int EndScore = 0;
    float ScoreParam = 0;

    FIELDS(EndScore, ScoreParam)
};

struct OfficialBusinessConfig {
    Engine::Vec3 LevelInstancePosition{0};
    float EventTimeout = 0;
    float EventTriggerInterval = 0;
    int FirstTimeEventCount = 0;
    int CompleteAllEventsButtonShowCount = 0;
    int AdRewardMultiple = 0;
    std::string MoleMaterial;
    float MoleCreateInterval = 0;
    float MoleHoleWeightAdd = 0; ///< Added to every hole that was not chosen.
    std::vector<float> MoleHoleWeightList;
    std::vector<WhackMoleSpeedParam> WhackMoleSpeedParams;
    std::vector<WhackMoleScoreParam> WhackMoleScoreParams;
    float WrongTimePunishment = 5; ///< Seconds that a wrong tap costs in spot-the-difference.

    FIELDS(LevelInstancePosition, EventTimeout, EventTriggerInterval, FirstTimeEventCount,
           CompleteAllEventsButtonShowCount, AdRewardMultiple, MoleMaterial, MoleCreateInterval, MoleHoleWeightAdd,
           MoleHoleWeightList, WhackMoleSpeedParams, WhackMoleScoreParams, WrongTimePunishment)
};

struct OfficialBusinessSection : GameConfigSection<OfficialBusinessSection> {
    OfficialBusinessConfig OfficialBusiness;

    FIELDS(OfficialBusiness)
};

} // namespace Gaolwick
