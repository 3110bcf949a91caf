// The small records that GameConfig nests.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Gaolwick {

/// Only branch A grants experience for upgrading items.
DESCRIBED_ENUM(GameVersionBranch, A, B);

struct RebellionRunAimlesslyPosition {
    Engine::Vec3 Position{0};
    float Radius = 0;

    FIELDS(Position, Radius)
};

/// The places where rebels, or the jailers who look for them, run about.
struct RebellionRunAimlessly {
    std::vector<RebellionRunAimlesslyPosition> Positions;

    FIELDS(Positions)
};

struct AccBuildAdInfo {
    int minCostTime = 0;
    int reduceTime = 0;

    FIELDS(minCostTime, reduceTime)
};

/// A discount and its chance, both in percent.
struct ShopRate {
    int Discount = 0;
    int Rate = 0;

    FIELDS(Discount, Rate)
};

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

/// One step of the formula for what a dispatch mission requires.
struct DispatchRequirePara {
    int m = 0;
    int n = 0;
    float k = 0;
    float p = 0;

    FIELDS(m, n, k, p)
};

struct ActivityTimeStruct {
    int Month = 0;
    int Day = 0;
    int Hour = 0;

    FIELDS(Month, Day, Hour)
};

} // namespace Gaolwick
