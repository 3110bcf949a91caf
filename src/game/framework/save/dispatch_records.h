// The saved state of dispatch missions and collected jailers.
#pragma once

#include "game/framework/save/saved_range.h"

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/dispatch_enums.h"

namespace Gaolwick {

struct HoldJailerData {
    int Id = 0;
    int Level = 0; ///< 0 until the jailer is owned.
    int Pieces = 0;

    FIELDS(Id, Level, Pieces)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Id, Range::Any{});
        in(Level, Range::Between{0, double(MostJailerLevel(Id))});
        in(Pieces, Range::Count);
    }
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

    template <class Ranges>
    void Limit(Ranges& in) {
        // A mission of a kind or at a point that the tables do not know is dropped whole (record_check.cpp).
        in(Id, Range::Any{});
        in(AreaId, Range::Any{});
        in(IsSpecialReward, Range::Any{});
        in(StageType, Range::UpTo{DispatchStageType::Completed});
        in(StartTime, Range::Any{});
        in(HoldJailerUsed, Range::Known{Table::HoldJailer});
        in(RewardIncrease, Range::Between{0, MostRewardIncrease()});
        in(CashReward, Range::Between{-1, double(Range::kMostCounted)});
        in(PropertyRequire, Range::Enumerator{}, Range::Count);
    }
};

/// A special reward drawn when its mission was collected, and not yet taken: it is offered until it is.
struct DispatchSpecialRewardRecord {
    int Id = 0; ///< Its row of the special rewards.
    /// 0 while both choices are offered; 1 or 2 once choice A or B, which hides its reward, has been taken, and that
    /// reward is offered alone.
    int HiddenChoice = 0;

    FIELDS(Id, HiddenChoice)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Id, Range::Known{Table::DispatchSpecialReward});
        // Whether the row hides the reward of that choice is checked as the manager loads it.
        in(HiddenChoice, Range::Between{0, 2});
    }
};

} // namespace Gaolwick
