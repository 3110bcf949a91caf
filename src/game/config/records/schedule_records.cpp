/*
 * Decides whether a time of day falls in a half-open span, comparing hours before minutes.
 */
#include "game/config/records/schedule_records.h"

#include <utility>

namespace Cfg::Gaolwick {

bool IsWithin(ScheduleStageTime time, ScheduleStageTime start, ScheduleStageTime end) {
    const auto isBefore = [](ScheduleStageTime a, ScheduleStageTime b) {
        return std::pair(a.Hours, a.Minutes) < std::pair(b.Hours, b.Minutes);
    };
    const bool hasStarted = !isBefore(time, start);
    const bool hasEnded = !isBefore(time, end);
    // From 22:00 to 6:00, 23:00 passes the first test and 5:00 the second.
    return isBefore(start, end) ? hasStarted && !hasEnded : hasStarted || !hasEnded;
}

} // namespace Cfg::Gaolwick
