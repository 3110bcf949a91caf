/*
 * Does the arithmetic on a prisoner's six attributes, looping over kPrisonAttributeTypes and
 * finding each member through operator[]. The clamping operations pass their results through
 * Clamped, which takes the maximum from GameConfig, so they depend on that config being readable.
 * Percentages become amounts by multiplying with the same maxima.
 */
#include "game/framework/assets/prisoner_attributes.h"

#include "engine/core/error.h"
#include "game/config/records/instrument_records.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/prisoner_records.h"
#include "game/prison/level/items/item_attributes.h"

#include <algorithm>

namespace Gaolwick {

namespace {

// Limits a value to its range: with a maximum of 100, 120 becomes 100 and -5 becomes 0. A negative
// maximum is refused first, because std::clamp is undefined when the lower bound exceeds the
// upper.
float Clamped(PrisonAttributeType type, float value) {
    const float maximum = PrisonerAttributes::GetMaxValueByType(type);
    if (maximum < 0)
        throw Engine::Error("The maximum of the prisoner attribute " + Engine::EnumName(type) + " is negative");
    return std::clamp(value, 0.0f, maximum);
}

/// The six of anything that has members of these names.
template <class Source>
PrisonerAttributes SixOf(const Source& source) {
    // The order must follow the member declarations of PrisonerAttributes, as the aggregate is
    // filled by position.
    return {source.Cleanliness, source.Satiety, source.Safety, source.Mood, source.Health, source.Comfort};
}

float Ratio(float value, float maximum) {
    return std::clamp(value / maximum, 0.0f, 1.0f);
}

PrisonerAttributes PercentagesOf(const TortureInstrumentInfo& instrument, bool isSingle) {
    const auto of = [isSingle](const PenaltyAttributeValue& value) { return isSingle ? value.Single : value.Multiple; };
    return {of(instrument.Cleanliness), of(instrument.Satiety), of(instrument.Safety),
            of(instrument.Mood),        of(instrument.Health),  of(instrument.Comfort)};
}

} // namespace

void PrisonerAttributes::ThrowUnknown(PrisonAttributeType type) {
    throw Engine::Error("There is no prisoner attribute " + Engine::EnumName(type));
}

void PrisonerAttributes::Add(const PrisonerAttributes& other, bool clamp) {
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        const float sum = (*this)[type] + other[type];
        (*this)[type] = clamp ? Clamped(type, sum) : sum;
    }
}

void PrisonerAttributes::Add(const ItemAttributes& item, float factor) {
    const PrisonerAttributes gain = SixOf(item);
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        (*this)[type] = Clamped(type, (*this)[type] + gain[type] * factor);
}

bool PrisonerAttributes::Add(float addPercentage, float maxPercentage) {
    bool haveAllReached = true;
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        float& value = (*this)[type];
        const float maximum = GetMaxValueByType(type);
        // The mark decides only whether to raise, not where to stop. With a maximum of 100, an
        // addPercentage of 0.3 and a maxPercentage of 0.5, 40 rises to 70 while 50 stays.
        if (value < maximum * maxPercentage)
            value = Clamped(type, value + maximum * addPercentage);
        // value is a reference, so this tests the raised number. The loop does not stop at the
        // first miss, since the remaining attributes still need their raise.
        haveAllReached = haveAllReached && value >= maximum * maxPercentage;
    }
    return haveAllReached;
}

void PrisonerAttributes::Add(const TortureInstrumentInfo& instrument, bool isSingle) {
    PrisonerAttributes gain;
    // A share of 0.2 with a maximum of 100 becomes a gain of 20, and the clamped Add then caps the
    // sum.
    gain.SetPercentage(PercentagesOf(instrument, isSingle));
    Add(gain, true);
}

void PrisonerAttributes::Minus(const PrisonerAttributes& falloff, float factor, float garbageDebuffFactor) {
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        // With a factor of 1 and a garbage factor of 0.5, a falloff of 2 takes 3 from comfort and
        // 2 from each of the others.
        const float ownFactor = type == PrisonAttributeType::Comfort ? factor + garbageDebuffFactor : factor;
        (*this)[type] = Clamped(type, (*this)[type] - falloff[type] * ownFactor);
    }
}

// The share is of the maximum, not of the present value: at 50 of 100, 0.1 leaves 40 and not 45.
void PrisonerAttributes::Minus(PrisonAttributeType type, float percentage) {
    (*this)[type] = Clamped(type, (*this)[type] - GetMaxValueByType(type) * percentage);
}

void PrisonerAttributes::Divide(float value) {
    // A divisor below 1 raises the values, so the upper limit matters too: 60 of 100 divided by
    // 0.5 stops at 100.
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        (*this)[type] = Clamped(type, (*this)[type] / value);
}

void PrisonerAttributes::SetPercentage(float percentage) {
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        (*this)[type] = GetMaxValueByType(type) * percentage;
}

void PrisonerAttributes::SetPercentage(const PrisonerAttributes& percentages) {
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        (*this)[type] = GetMaxValueByType(type) * percentages[type];
}

PrisonerAttributes PrisonerAttributes::Difference(const PrisonerAttributes& oldValues,
                                                  const PrisonerAttributes& newValues) {
    PrisonerAttributes difference;
    // A loss comes out negative: from 80 to 70 is -10.
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        difference[type] = newValues[type] - oldValues[type];
    return difference;
}

float PrisonerAttributes::GetMaxValueByType(PrisonAttributeType type) {
    return GameConfig::Instance().MaxPrisonerAttributes[type];
}

float PrisonerAttributes::GetRatioByType(PrisonAttributeType type) const {
    return Ratio((*this)[type], GetMaxValueByType(type));
}

PrisonerAttributes PrisonerAttributes::Ratios() const {
    // Fetches the maxima once, where six calls of GetRatioByType would fetch the instance six
    // times.
    const PrisonerAttributes& maximum = GameConfig::Instance().MaxPrisonerAttributes;
    return {Ratio(Cleanliness, maximum.Cleanliness), Ratio(Satiety, maximum.Satiety),
            Ratio(Safety, maximum.Safety),           Ratio(Mood, maximum.Mood),
            Ratio(Health, maximum.Health),           Ratio(Comfort, maximum.Comfort)};
}

PrisonerAttributesData PrisonerAttributes::ToData() const {
    return {Cleanliness, Satiety, Safety, Mood, Health, Comfort};
}

PrisonerAttributes PrisonerAttributes::FromData(const PrisonerAttributesData& data) {
    return SixOf(data);
}

} // namespace Gaolwick
