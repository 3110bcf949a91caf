// The saved state of rooms and items, each kept under its instance id.
#pragma once

#include "game/framework/save/saved_range.h"

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(RoomState, Disable, NotAllow, Allow, Unlocking, Unlocked);

struct RoomRecordData {
    RoomState State = RoomState::Disable;
    double StartUnlockTime = 0; ///< When construction began, in Unix seconds.

    FIELDS(State, StartUnlockTime)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(State, Range::Enumerator{});
        in(StartUnlockTime, Range::NotNegative);
    }
};

struct ItemRecordData {
    int Level = 0;

    FIELDS(Level)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Level, Range::Count);
    }
};

} // namespace Gaolwick
