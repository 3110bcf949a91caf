/*
 * Converts saved item levels from the old eight-level scale to the length of each item's present
 * curve. It first gathers the records that must stay equal, then writes one common level to each
 * set. It must run once per save, because a second run would take the new levels for old ones.
 */
#include "game/prison/level/rooms/record_conversion.h"

#include "engine/core/math.h"
#include "game/config/table_manager.h"

#include <map>

namespace Gaolwick {
namespace {

constexpr float kShareOfOneOldLevel = 0.125f;

/// Items that must come out at one level.
struct Twins {
    int maxLevel = 0;
    std::vector<ItemRecordData*> records;
};

} // namespace

void RescaleEightLevelItems(Engine::OrderedMap<int, ItemRecordData>& items,
                            const Engine::OrderedMap<int, RoomRecordData>& rooms) {
    // By the cell group, or else the room itself, and the item's position in its room.
    std::map<std::pair<int, std::size_t>, Twins> sets;
    for (const auto& [roomId, roomRecord] : rooms) {
        const PrisonRoomInstance* room = TableManager::TbPrisonRoomInstance().GetOrDefault(roomId);
        if (!room || roomRecord.State != RoomState::Unlocked)
            continue;
        // Cells of one group share a key, so items at the same position in each cell fall into one
        // set.
        const int owner = room->PrototypeId_Ref->Type == PrisonRoomType::Cell ? room->OwnerCellGroup.value() : roomId;
        for (std::size_t position = 0; position < room->ItemInstanceList_Ref.size(); ++position) {
            const PrisonItemInstance* item = room->ItemInstanceList_Ref[position];
            const PrisonItemUpInfo* curve =
                item ? TableManager::TbPrisonItemUp().GetOrDefault(item->PrototypeId) : nullptr;
            // A set is created only together with its first record, so the division below never
            // meets an empty one. The first curve's length serves the whole set.
            if (ItemRecordData* record = curve ? items.Find(item->Id) : nullptr)
                sets.try_emplace({owner, position}, static_cast<int>(curve->LevelData.size()))
                    .first->second.records.push_back(record);
        }
    }

    for (const auto& [key, twins] : sets) {
        float sum = 0;
        for (const ItemRecordData* record : twins.records)
            sum += static_cast<float>(record->Level);
        // Old levels 3 and 4 average 3.5, a share of 0.4375. On a curve of 20 levels that is 8.75,
        // rounded up to 9.
        const float share = sum / static_cast<float>(twins.records.size()) * kShareOfOneOldLevel;
        for (ItemRecordData* record : twins.records)
            record->Level = std::min(Engine::CeilToInt(share * static_cast<float>(twins.maxLevel)), twins.maxLevel);
    }
}

} // namespace Gaolwick
