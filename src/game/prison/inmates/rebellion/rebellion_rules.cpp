/*
 * Pure calculations that keep no state and leave the random draws to their callers.
 */
#include "game/prison/inmates/rebellion/rebellion_rules.h"

#include "game/prison/inmates/rebellion/rebellion_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gaolwick::RebellionRules {

// With the default values a pressure of 0.8 gives (0.8 - 0.3) * 1 * 0.8 = 0.4.
float Probability(const RebellionConfig& config, float averagePressure) {
    return (averagePressure - config.RebellionProbabilityThreshold) * config.RebellionProbabilityParameter *
           std::pow(averagePressure, config.RebellionProbabilityParameter2);
}

// Areas 2, 5, 5, 2, 7 give 2 and 5. No prisoners give an empty list.
std::vector<int> FullestAreas(const std::vector<int>& areaOfEachPrisoner) {
    Engine::OrderedMap<int, int> counts;
    int largest = 0;
    for (const int area : areaOfEachPrisoner)
        largest = std::max(largest, ++counts[area]);

    std::vector<int> fullest;
    for (const auto& [area, count] : counts)
        if (count == largest)
            fullest.push_back(area);
    return fullest;
}

int Compensation(int allowance) {
    constexpr int kStep = 100;
    // 250 becomes 300, while 300 stays. Where adding a step would overflow, the result is rounded
    // down instead.
    const int whole = allowance / kStep * kStep;
    return whole == allowance || whole > std::numeric_limits<int>::max() - kStep ? whole : whole + kStep;
}

} // namespace Gaolwick::RebellionRules
