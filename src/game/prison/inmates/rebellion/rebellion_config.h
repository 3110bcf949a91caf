// The tuning values of rebellions, in GameConfig.json. Times are seconds of frame time, and a name ending in Anim is a
// key of GameConfig::AllActorAnim.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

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

/// Each draw succeeds with (pressure - Threshold) * Parameter * pressure ^ Parameter2.
struct RebellionConfig : GameConfigSection<RebellionConfig> {
    float RebellionOfficerLevelRequired = 2;
    float RebellionIntervalsAreJudged = 1;
    float RebellionCD = 1;
    float RebellionProbabilityThreshold = 0.3f;
    float RebellionProbabilityParameter = 1;
    float RebellionProbabilityParameter2 = 1;
    float RebellionGatherRadius = 1; ///< Unused.
    float RebellionPenaltyRecoveryRate = 0.1f;
    float RebellionPenaltyRecoveryLimit = 0.1f;
    float RebellionDuration = 60;
    std::string RebellionAttackAnim_Prisoner;
    std::string RebellionAttackAnim_Jailer;
    std::string RebellionDeathAnim_Prisoner;
    std::string RebellionDeathAnim_Jailer;
    float RebellionFailureAbsReward = 3; ///< Scales the cash that the allowance would pay now.
    Engine::Color RebellionHpColor_Jailer{0, 1, 1, 1};
    Engine::Color RebellionHpColor_Prisoner{1, 0, 0, 1};
    int BattleMaxActorCount = 4;
    Engine::Vec2 RebellionRunAimlesslyTimeRange_Prisoner{3, 6};
    float RebellionPrisonerAimlesslyRange = 3;
    Engine::OrderedMap<int, RebellionRunAimlessly> RebellionRunAimlesslyMap_Prisoner; ///< By prison.
    Engine::OrderedMap<int, RebellionRunAimlessly> RebellionRunAimlesslyMap_Jailer;   ///< By cell area.

    FIELDS(RebellionOfficerLevelRequired, RebellionIntervalsAreJudged, RebellionCD, RebellionProbabilityThreshold,
           RebellionProbabilityParameter, RebellionProbabilityParameter2, RebellionGatherRadius,
           RebellionPenaltyRecoveryRate, RebellionPenaltyRecoveryLimit, RebellionDuration, RebellionAttackAnim_Prisoner,
           RebellionAttackAnim_Jailer, RebellionDeathAnim_Prisoner, RebellionDeathAnim_Jailer,
           RebellionFailureAbsReward, RebellionHpColor_Jailer, RebellionHpColor_Prisoner, BattleMaxActorCount,
           RebellionRunAimlesslyTimeRange_Prisoner, RebellionPrisonerAimlesslyRange, RebellionRunAimlesslyMap_Prisoner,
           RebellionRunAimlesslyMap_Jailer)
};

} // namespace Gaolwick
