// The time manager's dates and the time played online.
#pragma once

#include "engine/core/date_time.h"
#include "game/framework/save/saved_range.h"

#include <string>

namespace Gaolwick {

struct TimePart {
    std::string lastSynDate; ///< The date of the last daily reset.
    int lastHour = 0;
    Engine::DateTime firstLoginDate;
    float TotalOnlineSeconds = 0;

    FIELDS(lastSynDate, lastHour, firstLoginDate, TotalOnlineSeconds)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(lastSynDate, Range::Any{});
        in(lastHour, Range::Hour);
        in(firstLoginDate, Range::Any{});
        in(TotalOnlineSeconds, Range::NotNegative);
    }
};

/// The one game clock of a version 1 record, read once into the prisons' records and never written again.
struct OldClockPart {
    int GameHour = 0;
    int GameMinute = 0;
    int GameDay = 0;

    FIELDS(GameHour, GameMinute, GameDay)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(GameHour, Range::Hour);
        in(GameMinute, Range::Minute);
        in(GameDay, Range::Count);
    }
};

} // namespace Gaolwick
