// The saved state of dispatch missions and collected jailers.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/dispatch_enums.h"

namespace Gaolwick {

struct HoldJailerData {
    int Id = 0;
    int Level = 0; ///< 0 until the jailer is owned.
    int Pieces = 0;

    FIELDS(Id, Level, Pieces)
};

enum class DispatchStageType { NotStarted, Dispatching, Completed };

/// One mission at one point of the map.
struct DispatchRecord {
    int Id = 0;
    int AreaId = 0;
    bool IsSpecialReward = false;
    DispatchStageType StageType = DispatchStageType::NotStarted;
    Engine::DateTime StartTime;
    std::vector<int> HoldJailerUsed;
    float RewardIncrease = 0;
    int CashReward = -1; ///< Negative until it has been fixed.
    Engine::OrderedMap<HoldJailerPropertyType, int> PropertyRequire;

    FIELDS(Id, AreaId, IsSpecialReward, StageType, StartTime, HoldJailerUsed, RewardIncrease, CashReward,
           PropertyRequire)
};

} // namespace Gaolwick
