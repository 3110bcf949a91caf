// What a prison earns in a game hour and while the player is away, as plain functions of a snapshot.
#pragma once

#include "game/config/fwd.h"

#include <vector>

namespace Gaolwick {

enum class DoubleGainState { Current, Doubled, NotDoubled };

struct CellIncome {
    bool isBuilt = false;
    float subsidy = 0; ///< Of the cell and its items, for each prisoner.
    int enteredPrisoners = 0;
};

struct OfflineEarningResult {
    int MoneyEarned = 0;
    int PeopleMoralized = 0;
    int PrestigeEarned = 0;
};

/// Everything about a prison that its earnings depend on.
struct PrisonEconomy {
    const PrisonLevelInfo* level = nullptr;
    const PrisonOfficerLevelInfo* officer = nullptr;
    std::vector<CellIncome> cells;
    int wages = 0;
    int beds = 0;
    float progress = 0;           ///< The share of its item levels that has been bought.
    float doubleGainAddition = 0; ///< 1 while double gain runs.
    bool isPassed = false;        ///< A later prison has been entered, so this one gives no more experience.
};

namespace Earnings {

inline constexpr int kPrisonersPerCell = 2;

/// What the built cells pay for their prisoners, or for as many as they can hold.
float TotalCellEarning(const PrisonEconomy& prison, bool isCountMaxPrisoner);
float GetCashBonusFactor(const PrisonEconomy& prison, DoubleGainState state);
/// The income with the bonuses, before wages.
int CurrPureEarningPerHour(const PrisonEconomy& prison, DoubleGainState state);
/// The income without the bonuses, before wages.
int CurrentActuralPureEarningPerHour(const PrisonEconomy& prison, bool isCountMaxPrisoner);
int GetCellItemEarning(const PrisonEconomy& prison);

float GetOfflineLevelCashFactor(const PrisonEconomy& prison);
int OfflineEarningPerHour(const PrisonEconomy& prison);
float GetMinGuaranteePerHour(const PrisonEconomy& prison);
float GetPrestigeBonusFactor(const PrisonEconomy& prison, DoubleGainState state);
/// `gameTimeScale` is game seconds to the real second.
OfflineEarningResult CalculateOfflineEarning(const PrisonEconomy& prison, int totalSec, float gameTimeScale);

} // namespace Earnings
} // namespace Gaolwick
