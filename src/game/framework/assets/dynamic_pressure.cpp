/*
 * Derives a term's pressure from stored values and the clock whenever it is asked. Nothing is
 * updated per frame, so an increasing term restored by FromData simply grows on from its saved
 * StartTime.
 */
#include "game/framework/assets/dynamic_pressure.h"

#include "engine/core/error.h"
#include "game/framework/app_util.h"
#include "game/framework/save/prisoner_records.h"

#include <algorithm>

namespace Gaolwick {

void DynamicPressure::Init(float staticPressure) {
    CurrentStaticPressure = staticPressure;
    StartTime = AppUtil::GetNow();
}

float DynamicPressure::GetValue() const {
    // TotalAddPressure is a factor here, not an amount: a static pressure of 20 times 0.5 gives
    // 10.
    const float full = CurrentStaticPressure * TotalAddPressure;
    switch (Type) {
    case DynamicPressureType::Fixd:
        return FixedPressure;
    case DynamicPressureType::Add_Current:
        return full;
    case DynamicPressureType::Increasing_Current:
        if (IncreasingTime == 0)
            return full;
        // With full at 10 and IncreasingTime at 60, 15 seconds give 2.5. From 60 seconds on the
        // clamp holds 10, and a clock set back before StartTime gives 0.
        return full * std::clamp(static_cast<float>(AppUtil::GetNow() - StartTime) / IncreasingTime, 0.0f, 1.0f);
    }
    throw Engine::Error("There is no type of pressure term " + Engine::EnumName(Type));
}

DynamicPressureData DynamicPressure::ToData() const {
    return {static_cast<int>(Type), CurrentStaticPressure, StartTime, IncreasingTime, TotalAddPressure, FixedPressure};
}

DynamicPressure DynamicPressure::FromData(const DynamicPressureData& data) {
    return {static_cast<DynamicPressureType>(data.Type),
            data.CurrentStaticPressure,
            data.StartTime,
            data.IncreasingTime,
            data.TotalAddPressure,
            data.FixedPressure};
}

} // namespace Gaolwick
