#include "game/framework/save/saved_range.h"

#include "game/config/table_manager.h"

#include <algorithm>

namespace Gaolwick {

bool IsKnownId(Table table, int id) {
    switch (table) {
    case Table::Prison:
        return TableManager::TbPrisonLevel().Contains(id);
    case Table::OfficerLevel:
        return TableManager::TbPrisonOfficerLevel().Contains(id);
    case Table::TortureInstrument:
        return TableManager::TbPrisonTortureInstrument().Contains(id);
    case Table::HoldJailer:
        return TableManager::TbHoldJailer().Contains(id);
    case Table::Dispatch:
        return TableManager::TbDispatch().Contains(id);
    case Table::DispatchPoint:
        return TableManager::TbDispatchPoint().Contains(id);
    case Table::DispatchSpecialReward:
        return TableManager::TbDispatchSpecialReward().Contains(id);
    case Table::Shop:
        return TableManager::TbShop().Contains(id);
    case Table::VitalCase:
        return TableManager::TbTrialVitalCaseSet().Contains(id);
    case Table::GeneralCase:
        return TableManager::TbTrialGeneralCase().Contains(id);
    }
    return false;
}

int RowCount(Table table) {
    switch (table) {
    case Table::Prison:
        return TableManager::TbPrisonLevel().Count();
    case Table::OfficerLevel:
        return TableManager::TbPrisonOfficerLevel().Count();
    default:
        return 0;
    }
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

} // namespace Gaolwick
