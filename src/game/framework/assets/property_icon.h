// The things that pages show with an icon, a name and a description.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Gaolwick {

DESCRIBED_ENUM(PropertyIcon, Cleanliness, Satiety, Safety, Mood, Health, Comfort, Wood, Water, Money, Time, Capacity,
               Hp, Damage, MoveSpeed, View, Gold, OfficerLevel, PrisonerCapacity);

struct PropertyIconInfo {
    std::string IconUrl1; ///< The sprite's address.
    Engine::Color Color1;
    std::string NameIdt;
    std::string DescribeIdt;
    std::string NotEnoughTipIdt;

    /// The three terms, in the current language.
    std::string Name() const;
    std::string Describe() const;
    std::string NotEnoughTip() const;

    FIELDS(IconUrl1, Color1, NameIdt, DescribeIdt, NotEnoughTipIdt)
};

} // namespace Gaolwick
