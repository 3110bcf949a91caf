// The collected jailers, and the missions that they are sent on.
#pragma once

#include "game/framework/save/dispatch_records.h"

#include <algorithm>
#include <vector>

namespace Gaolwick {

struct HoldJailerPart {
    Engine::OrderedMap<int, HoldJailerData> HoldJailerDataDic; ///< By jailer id.

    FIELDS(HoldJailerDataDic)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(HoldJailerDataDic, Range::Known{Table::HoldJailer});
    }
};

struct DispatchPart {
    Engine::OrderedMap<int, DispatchRecord> dispatchRecordDic; ///< By point of the map.
    std::vector<int> occupiedJailerList;                       ///< The jailers out on missions.
    int dispatchStock = 0;                                     ///< Missions that may still be placed.
    Engine::DateTime lastAddStocTime;
    std::vector<DispatchSpecialRewardRecord> pendingSpecialRewards; ///< Drawn, and not yet taken; the oldest first.

    FIELDS(dispatchRecordDic, occupiedJailerList, dispatchStock, lastAddStocTime, pendingSpecialRewards)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(dispatchRecordDic, Range::Known{Table::DispatchPoint});
        in(occupiedJailerList, Range::Known{Table::HoldJailer});
        in(dispatchStock, Range::Between{0, double(MostDispatchStock())});
        in(lastAddStocTime, Range::Any{});
        in(pendingSpecialRewards);
    }

    /// A jailer is busy only on a mission that is out, or back and not yet collected.
    template <class Ranges>
    void Check(Ranges& in) {
        std::erase_if(occupiedJailerList, [&](int jailer) {
            const bool isOut = std::ranges::any_of(dispatchRecordDic, [jailer](const auto& entry) {
                const DispatchRecord& mission = entry.second;
                return mission.StageType != DispatchStageType::NotStarted &&
                       std::ranges::count(mission.HoldJailerUsed, jailer) > 0;
            });
            if (!isOut)
                in.Warn("occupiedJailerList", "jailer " + std::to_string(jailer) + " is on no mission, and is freed");
            return !isOut;
        });
    }
};

} // namespace Gaolwick
