// The registry of the running prison's rooms and items. It builds them, finds them, tracks who stands in which, passes
// taps on to them, and keeps the room and item records of every prison.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/enums/prison_enums.h"
#include "game/config/fwd.h"
#include "game/framework/save/parts/room_part.h"
#include "game/framework/save/room_records.h"
#include "game/framework/singleton.h"

#include <unordered_map>

namespace Gaolwick {

class ActorController;
class InteractionBase;
class ItemInstance;
class RoomInstance;
struct GameRecord;

class RoomInstanceManager final : public LevelManager<RoomInstanceManager> {
public:
    using Room = Engine::Ref<RoomInstance>;
    using Item = Engine::Ref<ItemInstance>;

    /// When the offer of cash towards a construction was last taken or dismissed, in Unix seconds.
    double LastUnlockSubsidyTime() const { return _saved.LastUnlockSubsidyTime; }
    void SetLastUnlockSubsidyTime(double unixSeconds) { _saved.LastUnlockSubsidyTime = unixSeconds; }

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    /// Builds the prison's rooms.
    void OnEnterGameLevelPost();
    /// Rescales the item levels of a save from before build 7000.
    void UpdateItemRecord7000();

    /// The room, which is built on first request.
    Room GetRoomInstance(int roomInstanceId);
    /// A record is made on first request and then stays where it is.
    RoomRecordData& GetRoomRecord(int roomInstanceId) { return _saved._roomRecordData[roomInstanceId]; }
    ItemRecordData& GetItemRecord(int itemInstanceId) { return _saved._itemRecordData[itemInstanceId]; }

    // Every list is in the order of creation. With `isUnlock`, only finished rooms and the built items in them count.

    const Engine::OrderedMap<int, Room>& RoomInstanceMap() const { return _roomsById; }
    const std::vector<Room>& RoomInstanceList() const { return _rooms; }
    const Engine::OrderedMap<int, Item>& ItemInstanceMap() const { return _itemsById; }
    std::vector<Room> GetRoomInstancesByType(PrisonRoomType type, bool isUnlock) const;
    /// The first of those, or none.
    Room GetRoomInstanceByType(PrisonRoomType type, bool isUnlock) const;
    /// The first of those in a cell area, or none.
    Room GetRoomInstancesByType_CA(PrisonRoomType type, int ownerCellAreaId, bool isUnlock) const;
    std::vector<Item> GetItemInstancesByType(PrisonItemType type, bool isUnlock) const;
    std::vector<Item> GetItemInstancesByType(const RoomInstance& room, PrisonItemType type, bool isUnlock) const;
    /// The interaction of the room's first built item of this type that has one.
    Engine::Ref<InteractionBase> GetInteractionByItemType(const RoomInstance& room, PrisonItemType type) const;
    /// The interactions of the built items of this type in the rooms of a cell group.
    std::vector<Engine::Ref<InteractionBase>> GetInteractionByItemType_CG(PrisonItemType type,
                                                                          int ownerCellGroupId) const;
    /// The cells of a group, built or not.
    std::vector<Room> GetCellsOfGroup(int groupId) const;

    /// Gives each cell group that has a built cell but no shown cell its first.
    void CheckCellGroupShowedCell();
    /// The group's shown cell. If it has none, `room` becomes it.
    Room GetCellGroupShowedCell(int groupId, Room room);
    /// The next or previous finished room of `current`'s switch group, or none.
    Room SwitchRoomInstance(const RoomInstance& current, bool isNext) const;

    /// The share of all the prison's item levels that has been bought.
    float TotalProgress() const;

    // For the rooms and items themselves.
    void OnRoomInstanceUnlocked(RoomInstance& room);
    void RegisterItem(ItemInstance& item);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTap(Engine::Vec2 screenPoint);
    void OnNewActor(Engine::Ref<ActorController> actor);
    void OnActorDisable(Engine::Ref<ActorController> actor);
    void UpdateActorsInRoom();
    void InitPageSwitchInfo();
    void DrawDebug() const;

    std::vector<Room> _rooms;
    Engine::OrderedMap<int, Room> _roomsById;
    Engine::OrderedMap<int, Item> _itemsById;
    Engine::OrderedMap<PrisonRoomType, std::vector<Room>> _typeToRoomInstanceMap;
    Engine::OrderedMap<PrisonItemType, std::vector<Item>> _typeToItemInstanceMap;
    Engine::OrderedMap<int, Room> _cellGroupShowedCell;
    Engine::OrderedMap<int, std::vector<Room>> _switchGroupMap;

    std::vector<std::pair<Room, Engine::Bounds>> _unlockedBounds;
    std::vector<Engine::Ref<ActorController>> _roomStatisticsActors;
    std::size_t _lastUpdateActorsInRoomIndex = 0;
    /// For each actor, by its reference's hash, which of the unlocked rooms it has been found in since it was last
    /// found outside them: one that is not marked does not hold it, so the rooms it is outside of need not be asked.
    std::unordered_map<std::size_t, std::vector<std::uint8_t>> _foundInRooms;

    RoomPart _saved;
};

} // namespace Gaolwick
