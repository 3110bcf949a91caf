#include "game/framework/save/saved_range.h"

#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"

#include <algorithm>
#include <optional>

namespace Gaolwick {

namespace {

/// The tables whose ids a save holds, in the order of `Table`.
template <auto... Tables>
struct SavedTables {
    static_assert(sizeof...(Tables) == static_cast<std::size_t>(Table::VitalCaseOfSets));

    static bool Contains(Table table, int id) {
        static constexpr bool (*kContains[])(int) = {[](int id) { return Tables().Contains(id); }...};
        return kContains[static_cast<std::size_t>(table)](id);
    }
    static int Count(Table table) {
        static constexpr int (*kCount[])() = {[] { return static_cast<int>(Tables().Count()); }...};
        return kCount[static_cast<std::size_t>(table)]();
    }
};

using Known =
    SavedTables<&TableManager::TbPrisonLevel, &TableManager::TbPrisonRoomInstance, &TableManager::TbPrisonItemInstance,
                &TableManager::TbPrisonOfficerLevel, &TableManager::TbPrisonTortureInstrument,
                &TableManager::TbHoldJailer, &TableManager::TbDispatch, &TableManager::TbDispatchPoint,
                &TableManager::TbDispatchSpecialReward, &TableManager::TbShop, &TableManager::TbGiftPack,
                &TableManager::TbOnlineReward, &TableManager::TbQuest, &TableManager::TbNewYearSlotQuest,
                &TableManager::TbNewYearSlotRewarde, &TableManager::TbOfficialEvent,
                &TableManager::TbPriorityOfficialEvent, &TableManager::TbMoles, &TableManager::TbTrialVitalCaseSet,
                &TableManager::TbTrialGeneralCase, &TableManager::TbTrialFixedCaseOrder>;

/// The cases of the vital case sets, which have no table of their own.
int CountVitalCases(std::optional<int> id = std::nullopt) {
    int count = 0;
    for (const VitalCaseSetData& set : TableManager::TbTrialVitalCaseSet().DataList())
        for (const TrialVitalCaseData& vitalCase : set.CaseList)
            count += !id || vitalCase.Id == *id ? 1 : 0;
    return count;
}

} // namespace

bool IsKnownId(Table table, int id) {
    return table == Table::VitalCaseOfSets ? CountVitalCases(id) > 0 : Known::Contains(table, id);
}

int RowCount(Table table) {
    return table == Table::VitalCaseOfSets ? CountVitalCases() : Known::Count(table);
}

int MostJailerLevel(int jailerId) {
    const HoldJailerInfoLvUp* curve = TableManager::TbHoldJailerLvUp().GetOrDefault(jailerId);
    int most = 0;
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

double MostPrisonerAttribute(PrisonAttributeType type) {
    return GameConfig::Instance().MaxPrisonerAttributes[type];
}

} // namespace Gaolwick
