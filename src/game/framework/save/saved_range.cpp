/*
 * Reads the configuration tables to tell which saved ids and amounts are possible. `IsKnownId` and
 * `RowCount` go through `Known`, which turns a table chosen at run time into a call on that
 * table's accessor. The other functions scan rows for the highest figure. They start from 0, so a
 * table without rows gives 0, and they keep no result between calls.
 */
#include "game/framework/save/saved_range.h"

#include "game/config/table_manager.h"

#include <algorithm>

namespace Gaolwick {

namespace {

/// The tables whose ids a save holds, in the order of `Table`.
template <auto... Tables>
struct SavedTables {
    static_assert(sizeof...(Tables) == static_cast<std::size_t>(Table::GeneralCase) + 1);

    static bool Contains(Table table, int id) {
        // The accessors are template arguments, while `table` is known only at run time, so the
        // pack expands to one captureless lambda per accessor and the enum's value is the index
        // into them.
        static constexpr bool (*kContains[])(int) = {[](int id) { return Tables().Contains(id); }...};
        return kContains[static_cast<std::size_t>(table)](id);
    }
    static int Count(Table table) {
        static constexpr int (*kCount[])() = {[] { return static_cast<int>(Tables().Count()); }...};
        return kCount[static_cast<std::size_t>(table)]();
    }
};

using Known =
    SavedTables<&TableManager::TbPrisonLevel, &TableManager::TbPrisonOfficerLevel,
                &TableManager::TbPrisonTortureInstrument, &TableManager::TbHoldJailer, &TableManager::TbDispatch,
                &TableManager::TbDispatchPoint, &TableManager::TbDispatchSpecialReward, &TableManager::TbShop,
                &TableManager::TbTrialVitalCaseSet, &TableManager::TbTrialGeneralCase>;

} // namespace

bool IsKnownId(Table table, int id) {
    return Known::Contains(table, id);
}

int RowCount(Table table) {
    return Known::Count(table);
}

int MostJailerLevel(int jailerId) {
    const HoldJailerInfoLvUp* curve = TableManager::TbHoldJailerLvUp().GetOrDefault(jailerId);
    int most = 0;
    // An id without a curve leaves 0. The whole curve is scanned, so its levels may stand in any
    // order.
    if (curve)
        for (const HoldJailerLevelInfo& level : curve->LevelInfo)
            most = std::max(most, level.Level);
    return most;
}

double MostRewardIncrease() {
    double most = 0;
    for (const DispatchPointInfo& point : TableManager::TbDispatchPoint().DataList())
        most = std::max(most, double{point.RewardIncrease});
    return most;
}

int MostDispatchStock() {
    int most = 0;
    for (const DispatchPointInfo& point : TableManager::TbDispatchPoint().DataList())
        most = std::max(most, point.StockMax);
    return most;
}

int MostFreeTrials() {
    int most = 0;
    for (const PrisonOfficerLevelInfo& rank : TableManager::TbPrisonOfficerLevel().DataList())
        most = std::max(most, rank.JudgmentDailyFreeTimes);
    return most;
}

} // namespace Gaolwick
