// The tuning values of fights between prisoners, in GameConfig.json. Times are seconds of frame time, and a name
// ending in Anim is a key of GameConfig::AllActorAnim.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct FightConfig : GameConfigSection<FightConfig> {
    float FightProbabilityThreshold = 0.3f; ///< Unused, like the next three.
    float FightProbabilityParameter = 0.3f;
    float FightIntervalsAreJudged = 3;
    float FightCD = 3;
    float FightHp = 100;
    Engine::Color FightHpColor{1, 0, 0, 1};
    float FightDamage = 10;
    float FightAttackInterval = 10;
    float FightAttackDistance = 0.5f;
    std::string FightAttackAnim;
    std::string WasBeatenAnim;
    DynamicPressure FightDynamicPressure_Add{DynamicPressureType::Add_Current};
    DynamicPressure FightDynamicPressure_Increasing; ///< Unused.
    float FightProcessTime = 30;                     ///< How long the player has to deal with a fight.
    std::string FightWaitProcessAnim_Prisoner;
    std::string FightWaitProcessAnim_Jailer;
    float FightReduceHealthPercentage_Beater = 0.1f;
    float FightReduceSafetyPercentage_Beater = 0.1f;
    float FightReduceHealthPercentage_Victim = 0.2f;
    float FightReduceSafetyPercentage_Victim = 0.2f;

    FIELDS(FightProbabilityThreshold, FightProbabilityParameter, FightIntervalsAreJudged, FightCD, FightHp,
           FightHpColor, FightDamage, FightAttackInterval, FightAttackDistance, FightAttackAnim, WasBeatenAnim,
           FightDynamicPressure_Add, FightDynamicPressure_Increasing, FightProcessTime, FightWaitProcessAnim_Prisoner,
           FightWaitProcessAnim_Jailer, FightReduceHealthPercentage_Beater, FightReduceSafetyPercentage_Beater,
           FightReduceHealthPercentage_Victim, FightReduceSafetyPercentage_Victim)
};

} // namespace Gaolwick
