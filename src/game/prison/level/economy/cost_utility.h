// Checks and pays costs in the current prison's cash and in gems. An unknown kind of cost throws.
#pragma once

#include "game/config/records/room_records.h"

namespace Gaolwick::CostUtility {

bool CheckCost(const CostInfo& cost);
/// Whether the whole list can be paid. Each entry that cannot, after those before it, is added to `outCostFailedList`.
bool CheckCost(const std::vector<CostInfo>& costs, std::vector<CostInfo>* outCostFailedList = nullptr);
/// Pays all of the list or, returning false, none of it.
bool Cost(const std::vector<CostInfo>& costs);
/// True when no entry of the failed list is of this kind.
bool MeetCost(const std::vector<CostInfo>& costFailedList, CostType costType);

} // namespace Gaolwick::CostUtility
