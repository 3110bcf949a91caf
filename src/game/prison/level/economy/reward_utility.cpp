/*
 * Works out the allowance in steps: the exact amount from the running prison's income, then a
 * random spread, then rounding. The formula itself depends on nothing but its arguments.
 */
#include "game/prison/level/economy/reward_utility.h"

#include "engine/core/random.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick::RewardUtility {

// The allowance is a straight line in the income, with another line for each band of income.
int AllowanceFor(const EconomyConfig& config, int income, float extraParameter) {
    const auto hourly = static_cast<float>(std::max(income, 0));
    // There is one band more than there are breakpoints, so constants and slopes need an extra
    // entry. The shortest list decides; if that leaves no breakpoint, the line is the plain
    // income.
    const std::ptrdiff_t breakpoints =
        std::min({std::ssize(config.AllowanceConstantList), std::ssize(config.AllowanceConstantCaluList1) - 1,
                  std::ssize(config.AllowanceConstantCaluList2) - 1});
    float constant = 0;
    float slope = 1;
    if (breakpoints > 0) {
        std::ptrdiff_t band = 0;
        // An income equal to a breakpoint already belongs to the band above it.
        while (band < breakpoints && config.AllowanceConstantList[band] <= hourly)
            ++band;
        constant = config.AllowanceConstantCaluList1[band];
        slope = config.AllowanceConstantCaluList2[band];
    }
    return Engine::TruncateToInt(
        std::min((constant + slope * hourly) * extraParameter, static_cast<float>(config.AllowanceMax)));
}

int CalculateDefiniteAllowanceReward(float extraParameter) {
    return AllowanceFor(EconomyConfig::Instance(), GameLevelManager::Instance()->GetCashMaxPureEarningPerHour(),
                        extraParameter);
}

int CalculateAllowanceReward(float extraParameter) {
    return Engine::TruncateToInt(static_cast<float>(CalculateDefiniteAllowanceReward(extraParameter)) *
                                 Engine::Random::Range(0.98f, 1.02f));
}

int CalculateAllowanceRewardHundred(float extraParameter) {
    // 1249 becomes 1200 and 1250 becomes 1300; anything from 0 to 49 becomes 0.
    return Engine::TruncateToInt(std::floor(CalculateAllowanceReward(extraParameter) / 100.0 + 0.5) * 100);
}

} // namespace Gaolwick::RewardUtility
