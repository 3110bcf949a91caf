// The tuning values of the timed rewards and the seasonal event, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/template.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct ActivityTimeStruct {
    int Month = 0;
    int Day = 0;
    int Hour = 0;

    FIELDS(Month, Day, Hour)
};

struct TimedRewardConfig : GameConfigSection<TimedRewardConfig> {
    bool OnlineRewardEnable = true;
    bool EnableOnlineRewardDebugMode = false;  ///< Unused.
    int DebugOnlineRewardCountingModifier = 1; ///< Unused.
    bool SevenDaysBonusEnable = true;

    ActivityTimeStruct NewYearStartTime;
    ActivityTimeStruct NewYearEndTime;
    int NewYearSlotAdMaxPerDay = 3;
    float RedEnvelopeGainTime = 60;
    int RedEnvelopeMax = 3;
    Engine::Template RedEnvelopeActorPrefab; ///< Unused.

    /// The seasonal event is switched off, whatever its dates.
    bool IsActivityOpen(ActivityTimeStruct /*startTime*/, ActivityTimeStruct /*endTime*/) const { return false; }

    FIELDS(OnlineRewardEnable, EnableOnlineRewardDebugMode, DebugOnlineRewardCountingModifier, SevenDaysBonusEnable,
           NewYearStartTime, NewYearEndTime, NewYearSlotAdMaxPerDay, RedEnvelopeGainTime, RedEnvelopeMax,
           RedEnvelopeActorPrefab)
};

} // namespace Gaolwick
