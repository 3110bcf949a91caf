// The rooms and items of every prison, each under its instance id.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/room_records.h"

namespace Gaolwick {

struct RoomPart {
    Engine::OrderedMap<int, ItemRecordData> _itemRecordData; ///< By item instance id.
    Engine::OrderedMap<int, RoomRecordData> _roomRecordData; ///< By room instance id.
    double LastUnlockSubsidyTime = 0;                        ///< Unix seconds.
    int ItemRecordVersion = 0;                               ///< Part of the format, which nothing changes.

    FIELDS(_itemRecordData, _roomRecordData, LastUnlockSubsidyTime, ItemRecordVersion)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(_itemRecordData, Range::Any{});
        in(_roomRecordData, Range::Any{});
        in(LastUnlockSubsidyTime, Range::NotNegative);
        in(ItemRecordVersion, Range::Any{});
    }
};

} // namespace Gaolwick
