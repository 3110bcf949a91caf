// Boosts: the acceleration, the double gain and the adverts that speed up building.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/framework/save/saved_range.h"

namespace Gaolwick {

// Keeps the state of the boosts as plain data that is copied whole. FIELDS names the members, and
// Limit pairs each of them with the range that its saved value may take. What happens to a value
// out of range is up to the `in` that the caller passes.
struct AcceleratePart {
    float accelerationPower = 0;
    Engine::DateTime superAccelerationEndTime;
    float AllowanceParameter = 0;
    Engine::DateTime DoubleGainEndTime;
    int DoubleGainProgressCount = 0;
    int DoubleGainGoldRewardDailyCount = 0;
    Engine::OrderedMap<int, Engine::DateTime> lastAccBuildAdTimes; ///< By room instance id.
    Engine::OrderedMap<int, int> AccBuildAdCounts;                 ///< By room instance id.
    Engine::DateTime QuickPassAdWatchTime;

    FIELDS(accelerationPower, superAccelerationEndTime, AllowanceParameter, DoubleGainEndTime, DoubleGainProgressCount,
           DoubleGainGoldRewardDailyCount, lastAccBuildAdTimes, AccBuildAdCounts, QuickPassAdWatchTime)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(accelerationPower, Range::Between{0, 1});
        in(superAccelerationEndTime, Range::Any{});
        in(AllowanceParameter, Range::NotNegative);
        in(DoubleGainEndTime, Range::Any{});
        in(DoubleGainProgressCount, Range::Count);
        in(DoubleGainGoldRewardDailyCount, Range::Count);
        // For a map, the first range is for the keys and the second for the values.
        in(lastAccBuildAdTimes, Range::Any{}, Range::Any{});
        // Room ids are not checked here; only the counts are bounded.
        in(AccBuildAdCounts, Range::Any{}, Range::Count);
        in(QuickPassAdWatchTime, Range::Any{});
    }
};

} // namespace Gaolwick
