// A timed addition to a prisoner's pressure, such as the one that a fight leaves.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(DynamicPressureType, Increasing_Current, Add_Current, Fixd);

struct DynamicPressure {
    DynamicPressureType Type{};
    float CurrentStaticPressure = 0; ///< The prisoner's own pressure when the term was added.
    double StartTime = 0;            ///< Unix seconds.
    float IncreasingTime = 0;        ///< Seconds over which an increasing term grows to its full value.
    float TotalAddPressure = 0;
    float FixedPressure = 0;

    FIELDS(Type, CurrentStaticPressure, StartTime, IncreasingTime, TotalAddPressure, FixedPressure)
};

} // namespace Gaolwick
