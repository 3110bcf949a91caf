// The allowance: a handout of cash that grows with what the running prison would earn with every cell full.
// Many rewards are given as a multiple of it.
#pragma once

namespace Gaolwick {

struct EconomyConfig;

namespace RewardUtility {

/// The allowance for a prison with this hourly income.
int AllowanceFor(const EconomyConfig& config, int income, float extraParameter);

int CalculateDefiniteAllowanceReward(float extraParameter);
/// The same, give or take two percent.
int CalculateAllowanceReward(float extraParameter);
/// The same, to the nearest hundred.
int CalculateAllowanceRewardHundred(float extraParameter);

} // namespace RewardUtility
} // namespace Gaolwick
