/*
 * Does the arithmetic of pressure, terms and release rewards in free functions that keep no state,
 * and collects hourly values in a small class that does. The two functions on dynamic pressure
 * share one list whose newest term stands last.
 */
#include "game/prison/inmates/prisoner_rules.h"

#include "engine/core/error.h"
#include "game/config/records/level_records.h"
#include "game/framework/assets/game_config.h"

namespace Gaolwick {
namespace PrisonerRules {

float StaticPressure(const PrisonerAttributes& attributes) {
    const PrisonerAttributes ratios = attributes.Ratios();
    float sum = 0;
    // With five ratios at 1 and one at 0.4, the sum is 0.6 and the mean 0.1.
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        sum += 1 - ratios[type];
    return sum / kPrisonAttributeTypes.size();
}

float SumOfTerms(const std::vector<DynamicPressure>& terms) {
    float sum = 0;
    for (const DynamicPressure& term : terms)
        sum += term.GetValue();
    return sum;
}

void TrimTerms(std::vector<DynamicPressure>& terms, float excess) {
    // Terms of 5, 3 and 4 with an excess of 6: the 4 is dropped, which leaves 2 to take, and the 3
    // becomes a fixed 1. An excess equal to a term's value removes that term whole, and one that
    // reaches the total empties the list.
    for (; !terms.empty(); terms.pop_back()) {
        DynamicPressure& newest = terms.back();
        const float value = newest.GetValue();
        if (excess < value) {
            newest.Type = DynamicPressureType::Fixd;
            newest.FixedPressure = value - excess;
            return;
        }
        excess -= value;
    }
}

float FalloffFactor(PrisonerHazardLevel hazardLevel) {
    const GameConfig& config = GameConfig::Instance();
    switch (hazardLevel) {
    case PrisonerHazardLevel::Low:
        return config.FalloffFactorLow;
    case PrisonerHazardLevel::Medium:
        return config.FalloffFactorMedium;
    case PrisonerHazardLevel::High:
        return config.FalloffFactorHigh;
    }
    throw Engine::Error("There is no hazard level " + Engine::EnumName(hazardLevel));
}

float EducationTime(const PrisonLevelInfo& level, float progress) {
    const auto range = static_cast<float>(level.MaxEducationTime - level.MinEducationTime);
    // With 2 to 10 hours and a progress of 0.25, this is 4 hours, or 14400 seconds.
    return (progress * range + static_cast<float>(level.MinEducationTime)) * kSecondsPerHour;
}

int ReleaseExp(const PrisonLevelInfo& level, PrisonerHazardLevel hazardLevel) {
    switch (hazardLevel) {
    case PrisonerHazardLevel::Low:
        return level.PrestigePermoral.Low;
    case PrisonerHazardLevel::Medium:
        return level.PrestigePermoral.Medium;
    case PrisonerHazardLevel::High:
        return level.PrestigePermoral.High;
    }
    return 0;
}

} // namespace PrisonerRules

bool HourlySamples::Offer(int gameHour, double value) {
    constexpr int kLastHourOfDay = 23;
    // Hour 0 after hour 23 is the one step back that is accepted, and it empties the list first.
    // Otherwise the hour must be later than the last: after 5, another 5 is refused and 6 is kept.
    // The initial minimum lets any first hour in.
    if (_lastHour == kLastHourOfDay && gameHour == 0)
        _samples.clear();
    else if (_lastHour >= gameHour)
        return false;
    _lastHour = gameHour;
    _samples.push_back(value);
    return true;
}

} // namespace Gaolwick
