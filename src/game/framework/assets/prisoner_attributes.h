// One number for each of a prisoner's six needs. The type itself keeps no limits.
#pragma once

#include "game/config/enums/prison_enums.h"

namespace Gaolwick {

struct PrisonerAttributes {
    float Cleanliness = 0;
    float Satiety = 0;
    float Safety = 0;
    float Mood = 0;
    float Health = 0;
    float Comfort = 0;

    /// Throws for a value that names no attribute.
    float& operator[](PrisonAttributeType type);
    float operator[](PrisonAttributeType type) const;
    bool operator==(const PrisonerAttributes&) const = default;

    FIELDS(Cleanliness, Satiety, Safety, Mood, Health, Comfort)
};

} // namespace Gaolwick
