// The formulas of a rebellion.
#pragma once

#include <vector>

namespace Gaolwick {

struct RebellionConfig;

namespace RebellionRules {

/// The chance of one judgement. It is not clamped: at or below 0 means never, and from 1 up always.
float Probability(const RebellionConfig& config, float averagePressure);
/// Given each prisoner's cell area, the areas that house the most, in the order in which they first appear.
std::vector<int> FullestAreas(const std::vector<int>& areaOfEachPrisoner);
/// What a lost rebellion pays: the allowance, rounded up to hundreds.
int Compensation(int allowance);

} // namespace RebellionRules
} // namespace Gaolwick
