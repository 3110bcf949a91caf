// The saved state of rooms and items, each kept under its instance id.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(RoomState, Disable, NotAllow, Allow, Unlocking, Unlocked);

struct RoomRecordData {
    RoomState State = RoomState::Disable;
    double StartUnlockTime = 0; ///< When construction began, in Unix seconds.

    FIELDS(State, StartUnlockTime)
};

struct ItemRecordData {
    int Level = 0;

    FIELDS(Level)
};

} // namespace Gaolwick
