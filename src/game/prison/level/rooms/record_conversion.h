// Builds before 7000 gave every item eight levels. This brings their item records to today's level curves.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/room_records.h"

namespace Gaolwick {

/// Rescales the items of finished rooms, rounding up. The cells of a group get the average of their levels.
/// Records that have no row in the tables are left alone.
void RescaleEightLevelItems(Engine::OrderedMap<int, ItemRecordData>& items,
                            const Engine::OrderedMap<int, RoomRecordData>& rooms);

} // namespace Gaolwick
