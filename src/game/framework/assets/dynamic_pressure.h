// A timed addition to a prisoner's pressure, such as the one that a fight leaves.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

struct DynamicPressureData;

DESCRIBED_ENUM(DynamicPressureType, Increasing_Current, Add_Current, Fixd);

struct DynamicPressure {
    DynamicPressureType Type{};
    float CurrentStaticPressure = 0; ///< The prisoner's own pressure when the term was added.
    double StartTime = 0;            ///< Unix seconds.
    float IncreasingTime = 0;        ///< Seconds over which an increasing term grows to its full value.
    float TotalAddPressure = 0;
    float FixedPressure = 0;

    /// Starts the term now, for a prisoner under that static pressure.
    void Init(float staticPressure);
    /// An increasing term grows in real time, also while the game is closed. Throws for an unknown type.
    float GetValue() const;

    DynamicPressureData ToData() const;
    static DynamicPressure FromData(const DynamicPressureData& data);

    FIELDS(Type, CurrentStaticPressure, StartTime, IncreasingTime, TotalAddPressure, FixedPressure)
};

} // namespace Gaolwick
