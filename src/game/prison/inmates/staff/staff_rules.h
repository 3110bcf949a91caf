// The formulas of the staff: how busy they are, and what a patrol is worth.
#pragma once

#include "engine/core/fields.h"

#include <span>

namespace Gaolwick {

/// `VeryHigh` is the most overworked, and `Nobody` no staff at all.
DESCRIBED_ENUM(OccupationLoadType, Nobody, VeryLow, Low, Middle, High, VeryHigh);

namespace StaffRules {

struct Workload {
    int staff = 0;
    int maxStaff = 0;
    int builtCells = 0;
    int cells = 0;
};

/// The built cells call for the same share of the most staff allowed. The surplus over that, as a share of the most, is
/// classed by four ascending bounds. Throws when there are fewer.
OccupationLoadType ClassOf(const Workload& load, std::span<const float> boundaries);

struct Patrol {
    int jailers = 0;
    int maxJailers = 0;
    /// Of the items in the jailers' rooms.
    int itemLevels = 0;
    int maxItemLevels = 0;
    int patrolPoints = 0;
    float maxSafety = 0;
    float factor = 0;
};

/// What each prisoner's safety gains when a jailer reaches a patrol point. A third is fixed, a third comes from the
/// number of jailers and a third from their items.
float SafetyGain(const Patrol& patrol);

} // namespace StaffRules
} // namespace Gaolwick
