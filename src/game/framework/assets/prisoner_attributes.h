// One number for each of a prisoner's six needs. The type itself keeps no limits: an operation that "clamps" keeps
// each result between 0 and its maximum in GameConfig. A "percentage" is a share of that maximum, from 0 to 1.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/fwd.h"

#include <array>
#include <cstddef>

namespace Gaolwick {

struct ItemAttributes;
struct PrisonerAttributesData;

inline constexpr std::array kPrisonAttributeTypes = {PrisonAttributeType::Cleanliness, PrisonAttributeType::Satiety,
                                                     PrisonAttributeType::Safety,      PrisonAttributeType::Mood,
                                                     PrisonAttributeType::Health,      PrisonAttributeType::Comfort};

struct PrisonerAttributes {
    float Cleanliness = 0;
    float Satiety = 0;
    float Safety = 0;
    float Mood = 0;
    float Health = 0;
    float Comfort = 0;

    /// Throws for a value that names no attribute. Inline, as a frame looks attributes up thousands of times.
    float& operator[](PrisonAttributeType type) { return this->*MemberOf(type); }
    float operator[](PrisonAttributeType type) const { return this->*MemberOf(type); }
    bool operator==(const PrisonerAttributes&) const = default;

    void Add(const PrisonerAttributes& other, bool clamp);

    // These clamp.
    void Add(const ItemAttributes& item, float factor);
    /// Raises those that are below `maxPercentage`, and says whether all have reached it now.
    bool Add(float addPercentage, float maxPercentage);
    void Add(const TortureInstrumentInfo& instrument, bool isSingle);
    /// Garbage adds to the factor of comfort alone.
    void Minus(const PrisonerAttributes& falloff, float factor, float garbageDebuffFactor);
    void Minus(PrisonAttributeType type, float percentage);
    void Divide(float value);

    // These do not.
    void SetPercentage(float percentage);
    void SetPercentage(const PrisonerAttributes& percentages);
    static PrisonerAttributes Difference(const PrisonerAttributes& oldValues, const PrisonerAttributes& newValues);

    static float GetMaxValueByType(PrisonAttributeType type);
    /// How full the attribute is, and how empty, from 0 to 1.
    float GetRatioByType(PrisonAttributeType type) const;
    float GetNeedRatioByType(PrisonAttributeType type) const { return 1 - GetRatioByType(type); }
    /// All six ratios at once, for what a frame asks of every prisoner.
    PrisonerAttributes Ratios() const;

    PrisonerAttributesData ToData() const;
    static PrisonerAttributes FromData(const PrisonerAttributesData& data);

    FIELDS(Cleanliness, Satiety, Safety, Mood, Health, Comfort)

private:
    static float PrisonerAttributes::*MemberOf(PrisonAttributeType type) {
        constexpr std::array kMembers = {&PrisonerAttributes::Cleanliness, &PrisonerAttributes::Satiety,
                                         &PrisonerAttributes::Safety,      &PrisonerAttributes::Mood,
                                         &PrisonerAttributes::Health,      &PrisonerAttributes::Comfort};
        const auto index = static_cast<std::size_t>(type);
        if (index >= kMembers.size())
            ThrowUnknown(type);
        return kMembers[index];
    }
    [[noreturn]] static void ThrowUnknown(PrisonAttributeType type);
};

} // namespace Gaolwick
