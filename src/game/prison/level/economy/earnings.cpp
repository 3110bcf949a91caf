/*
 * Turns a snapshot into hourly income and the reward for time away, without changing anything.
 * Cell income and the fixed subsidy form the plain income, the bonus factor scales it, and the
 * offline path then takes off wages, applies the reserve and compares the result with a guarantee.
 * Amounts stay float until a step returns an int, which rounds down.
 */
#include "game/prison/level/economy/earnings.h"

#include "engine/core/math.h"
#include "game/config/records/level_records.h"
#include "game/config/records/officer_records.h"

#include <algorithm>
#include <numeric>

namespace Gaolwick::Earnings {
namespace {

using Engine::FloorToInt;

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Current follows the snapshot, while the other two fix the answer, so a caller can ask for the
// doubled or undoubled figure at any time.
float DoubleGainAddition(const PrisonEconomy& prison, DoubleGainState state) {
    return state == DoubleGainState::Current ? prison.doubleGainAddition : state == DoubleGainState::Doubled ? 1 : 0;
}

float PlainIncome(const PrisonEconomy& prison, bool isCountMaxPrisoner) {
    return TotalCellEarning(prison, isCountMaxPrisoner) + static_cast<float>(prison.level->FixedSubsidyPerhour);
}

} // namespace

float TotalCellEarning(const PrisonEconomy& prison, bool isCountMaxPrisoner) {
    float total = 0;
    for (const CellIncome& cell : prison.cells) {
        const int prisoners = isCountMaxPrisoner ? kPrisonersPerCell : cell.enteredPrisoners;
        if (cell.isBuilt)
            total += (cell.subsidy + static_cast<float>(prison.level->BasicSubsidyPerpeople)) *
                     static_cast<float>(prisoners);
    }
    return total;
}

// The bonuses are added, not multiplied: double gain and an officer's 0.2 make 2.2, not 2.4.
float GetCashBonusFactor(const PrisonEconomy& prison, DoubleGainState state) {
    return 1 + DoubleGainAddition(prison, state) + prison.officer->CashIncomeIncrease;
}

int CurrPureEarningPerHour(const PrisonEconomy& prison, DoubleGainState state) {
    return FloorToInt(GetCashBonusFactor(prison, state) * PlainIncome(prison, false));
}

int CurrentActuralPureEarningPerHour(const PrisonEconomy& prison, bool isCountMaxPrisoner) {
    return FloorToInt(PlainIncome(prison, isCountMaxPrisoner));
}

int GetCellItemEarning(const PrisonEconomy& prison) {
    float total = 0;
    for (const CellIncome& cell : prison.cells)
        total += cell.subsidy * static_cast<float>(cell.enteredPrisoners);
    return FloorToInt(GetCashBonusFactor(prison, DoubleGainState::Current) * total);
}

float GetOfflineLevelCashFactor(const PrisonEconomy& prison) {
    // Reserves of 0.1 and 0.2 leave a factor of 0.7.
    return 1 - Sum(prison.level->ReservedEarningFactorList);
}

int OfflineEarningPerHour(const PrisonEconomy& prison) {
    // The wages have a floor, or dismissing everyone before leaving would pay.
    const int wages =
        std::max(prison.wages, FloorToInt(prison.progress * static_cast<float>(prison.level->MaxSalaryExpend)));
    // Double gain is left out even while it runs. The net can be negative here;
    // CalculateOfflineEarning then uses the guarantee if that is higher.
    const int net = CurrPureEarningPerHour(prison, DoubleGainState::NotDoubled) - wages;
    return FloorToInt(GetOfflineLevelCashFactor(prison) * static_cast<float>(net));
}

float GetMinGuaranteePerHour(const PrisonEconomy& prison) {
    return prison.level->MinGuaranteeFactor * static_cast<float>(prison.level->MaxMoneyearnPerhour) * prison.progress;
}

float GetPrestigeBonusFactor(const PrisonEconomy& prison, DoubleGainState state) {
    return 1 + DoubleGainAddition(prison, state) + Sum(prison.level->ReservedOfflineMoralFactorList);
}

OfflineEarningResult CalculateOfflineEarning(const PrisonEconomy& prison, int totalSec, float gameTimeScale) {
    const PrisonLevelInfo& level = *prison.level;
    // OfflineMaxTimes is in minutes. With a limit of 60 and a time scale of 60, two hours away
    // count as 3600 seconds, or 60 game hours.
    const float hours =
        gameTimeScale * static_cast<float>(std::min(totalSec, prison.officer->OfflineMaxTimes * 60)) / 3600;
    const float cashPerHour =
        std::max(GetMinGuaranteePerHour(prison), static_cast<float>(OfflineEarningPerHour(prison)));
    // Progress moves this in a straight line from the maximum to the minimum: with 10 and 4 hours,
    // half progress needs 7.
    const float hoursToReform =
        level.MaxMoralizeHour - prison.progress * (level.MaxMoralizeHour - level.MinMoralizeHour);

    OfflineEarningResult result;
    result.MoneyEarned = FloorToInt(hours * cashPerHour);
    // 60 hours at 6 each with 5 beds make 50 people.
    result.PeopleMoralized = FloorToInt(hours / hoursToReform * static_cast<float>(prison.beds));
    if (!prison.isPassed) {
        const auto prestige = static_cast<float>(std::int64_t{result.PeopleMoralized} * level.PrestigePermoral.Medium);
        result.PrestigeEarned = FloorToInt(GetPrestigeBonusFactor(prison, DoubleGainState::NotDoubled) * prestige);
    }
    return result;
}

} // namespace Gaolwick::Earnings
