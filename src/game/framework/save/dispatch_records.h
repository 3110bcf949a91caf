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

/// A special reward drawn when its mission was collected, and not yet taken: it is offered until it is.
struct DispatchSpecialRewardRecord {
    int Id = 0; ///< Its row of the special rewards.
    /// 0 while both choices are offered; 1 or 2 once choice A or B, which hides its reward, has been taken, and that
    /// reward is offered alone.
    int HiddenChoice = 0;

    FIELDS(Id, HiddenChoice)
};

} // namespace Gaolwick
