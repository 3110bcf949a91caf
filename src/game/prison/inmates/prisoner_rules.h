// The formulas of a prisoner's pressure and of his term.
#pragma once

#include "game/config/enums/actor_enums.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/prisoner_attributes.h"

#include <limits>
#include <vector>

namespace Gaolwick {

namespace PrisonerRules {

inline constexpr int kSecondsPerHour = 3600;

/// The mean of his six needs: 0 when every attribute is full, and 1 when all are empty.
float StaticPressure(const PrisonerAttributes& attributes);
float SumOfTerms(const std::vector<DynamicPressure>& terms);
/// Takes `excess` off the newest terms. The one that is left partly standing stops growing.
void TrimTerms(std::vector<DynamicPressure>& terms, float excess);

/// The factor on what a prisoner loses at each settlement. Throws for an unknown level.
float FalloffFactor(PrisonerHazardLevel hazardLevel);

/// A full term in game seconds, in a prison where that share of the item levels has been bought.
float EducationTime(const PrisonLevelInfo& level, float progress);
int ReleaseExp(const PrisonLevelInfo& level, PrisonerHazardLevel hazardLevel);

} // namespace PrisonerRules

/// One value for each game hour, starting afresh at midnight.
class HourlySamples {
public:
    /// Takes the value if that hour has none yet, and says whether it did.
    bool Offer(int gameHour, double value);
    const std::vector<double>& Samples() const { return _samples; }

private:
    std::vector<double> _samples;
    int _lastHour = std::numeric_limits<int>::min();
};

} // namespace Gaolwick
