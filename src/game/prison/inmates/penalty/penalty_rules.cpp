/*
 * Holds the rules for what an instrument does and which one to advise. Suggest looks for
 * widespread need first; failing that, it takes the weakest attribute and compares instruments
 * through EffectOn. Ties for the weakest are broken at random, so the same input can give
 * different advice, and callers should keep the answer they show.
 */
#include "game/prison/inmates/penalty/penalty_rules.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "game/config/records/instrument_records.h"

#include <algorithm>
#include <limits>

namespace Gaolwick::PenaltyRules {
namespace {

constexpr float kLowRatio = 0.3f;
constexpr int kLowCountForAllRound = 3;

/// Ratios that agree to five decimals count as equal.
int Truncated(float ratio) {
    // Cuts off instead of rounding: 0.123451 and 0.123459 both become 12345.
    return static_cast<int>(ratio * 100000);
}

PrisonAttributeType Weakest(const PrisonerAttributes& attributes) {
    float lowest = std::numeric_limits<float>::max();
    std::vector<PrisonAttributeType> tied;
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        const float ratio = attributes.GetRatioByType(type);
        // A lower ratio starts the list of ties afresh, and an equal one joins it. Ratios of 0.5,
        // 0.2, 0.2 and 0.7 leave the two middle types to pick from.
        if (ratio < lowest) {
            lowest = ratio;
            tied = {type};
        } else if (Truncated(ratio) == Truncated(lowest)) {
            tied.push_back(type);
        }
    }
    return Engine::Random::Pick(tied);
}

} // namespace

float EffectOn(const TortureInstrumentInfo& instrument, PrisonAttributeType type, bool isSingle) {
    // In the order of PrisonAttributeType.
    const std::array values = {instrument.Cleanliness, instrument.Satiety, instrument.Safety,
                               instrument.Mood,        instrument.Health,  instrument.Comfort};
    // The enum's value is the index, so the array above must follow any change in the enum's
    // order. An index out of range throws.
    const PenaltyAttributeValue& value = values.at(static_cast<std::size_t>(type));
    return isSingle ? value.Single : value.Multiple;
}

Suggestion Suggest(const PrisonerAttributes& attributes, std::span<const TortureInstrumentInfo> instruments,
                   bool isSingle) {
    const auto isLow = [&attributes](PrisonAttributeType type) { return attributes.GetRatioByType(type) < kLowRatio; };
    // The comparison is strict: ratios of 0.1, 0.2 and 0.29 make three low attributes, but a ratio
    // of 0.3 does not count. The suggestion then keeps its default values.
    if (std::ranges::count_if(kPrisonAttributeTypes, isLow) >= kLowCountForAllRound)
        return {};

    Suggestion suggestion{.attribute = Weakest(attributes)};
    float best = 0;
    for (const TortureInstrumentInfo& instrument : instruments) {
        const float effect = EffectOn(instrument, suggestion.attribute, isSingle);
        // Only a strictly greater effect wins, so for effects of 5, 8 and 8 the second instrument
        // is kept. If none is above 0, the default id remains.
        if (instrument.Id != kAllRoundInstrumentId && effect > best) {
            best = effect;
            suggestion.instrumentId = instrument.Id;
        }
    }
    return suggestion;
}

PrisonerAttributes WithGains(const PrisonerAttributes& before, const TortureInstrumentInfo& instrument, bool isSingle) {
    PrisonerAttributes gains;
    // The gains are gathered on a fresh set and added to a copy, which leaves `before` untouched
    // for the caller's animation.
    gains.Add(instrument, isSingle);
    PrisonerAttributes after = before;
    after.Add(gains, true);
    return after;
}

const char* StateTerm(PenaltyCause cause) {
    switch (cause) {
    case PenaltyCause::Fight:
        return "Punish_Tips_Fight_sixNeed";
    case PenaltyCause::TeachLesson:
        return "Punish_Tips_Teach_sixNeed";
    }
    // Reached only by a value outside the two causes, such as one cast from a bad number.
    throw Engine::Error("A penalty has an unknown cause");
}

} // namespace Gaolwick::PenaltyRules
