// The rules that each prison's rooms, items and schedules must keep.
#include "dev/check/check.h"

#include "game/config/table_manager.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/level/game_level_config.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Dev {
namespace {

using namespace Gaolwick;
using Room = PrisonRoomInstance;

constexpr int kMinutesPerDay = 24 * 60;
constexpr float kSecondsPerDay = 86400;

// Only Unlocked counts as built. A room in the state Allow can be built by the player but is not
// there yet.
bool IsBuiltAtStart(const Room& room) {
    return room.DefaultState == PrisonRoomState::Unlocked;
}

// An item that is listed with level 0 does not count. This follows the items' references, so
// CheckReferences must have passed.
bool StartsWith(const Room& room, PrisonItemType type) {
    return std::ranges::any_of(room.ItemInstanceList_Ref, [type](const PrisonItemInstance* item) {
        return item->PrototypeId_Ref->Type == type && item->DefaultLevel > 0;
    });
}

// Checks one prison in two steps: CheckReferences first, then CheckRules if it returned true. It
// keeps references to the faults and the level, so both must outlive it.
class PrisonRules {
public:
    PrisonRules(Faults& faults, const PrisonLevelInfo& level)
        : _faults(faults), _level(level), _row(RowOf("prisonlevel", level.Id)) {}

    /// The other rules follow these references, so they are only checked if this returns true.
    bool CheckReferences(std::set<int>& usedRooms, std::set<int>& usedItems) {
        // Success is judged by whether the list of faults has grown, so a fault added by
        // CheckRoomReferences also makes the result false.
        const std::size_t faultsBefore = _faults.List().size();
        _faults.Expect(_level.PlayerLevel_Ref != nullptr, _row, "there is no officer level {0}", _level.PlayerLevel);
        for (const int id : _level.RoomInstanceList) {
            const Room* room = TableManager::TbPrisonRoomInstance().GetOrDefault(id);
            _faults.Expect(room != nullptr, _row, "there is no room {0}", id);
            // The caller keeps one set for all prisons, so a room used by two prisons is reported
            // just like one listed twice in the same prison.
            _faults.Expect(usedRooms.insert(id).second, _row, "room {0} is placed twice", id);
            if (room)
                CheckRoomReferences(*room, usedItems);
        }
        return _faults.List().size() == faultsBefore;
    }

    // Follows the `_Ref` pointers of rooms and items mostly without null tests, so calling it
    // after a failed CheckReferences could dereference null.
    void CheckRules() {
        CheckStartingRooms();
        CheckCells();
        CheckUnlockChains();
        CheckSchedules();
        CheckWanderAreas();
        // Zero entries and two entries are both faults. If the prison has no row of officials at
        // all, each type gives its own fault.
        for (const PrisonOfficialType type : Engine::EnumValues<PrisonOfficialType>())
            _faults.Expect(
                _level.Id_Ref && std::ranges::count(_level.Id_Ref->OfficialList, type, &PrisonOfficialInfo::Type) == 1,
                RowOf("prisonlevelofficial", _level.Id), "it needs one entry for {0}", Engine::EnumName(type));
    }

private:
    static std::string RowOfRoom(const Room& room) { return RowOf("prisonroominstance", room.Id); }

    // Filters a copy of the list, so the level's table stays untouched and the rooms keep their
    // listed order, on which CheckCells depends.
    std::vector<const Room*> RoomsOf(PrisonRoomType type) const {
        std::vector<const Room*> rooms = _level.RoomInstanceList_Ref;
        std::erase_if(rooms, [type](const Room* room) { return room->PrototypeId_Ref->Type != type; });
        return rooms;
    }

    void CheckRoomReferences(const Room& room, std::set<int>& usedItems) {
        const std::string row = RowOfRoom(room);
        const GameLevelConfig& art = GameLevelConfig::Instance();
        _faults.Expect(room.PrototypeId_Ref != nullptr, row, "there is no kind of room {0}", room.PrototypeId);
        // The limit itself is excluded: 86399 seconds pass and 86400 do not.
        _faults.Expect(room.UnlockTime < kSecondsPerDay, row, "building must take under 24 hours");
        // FollowChain later goes through these links without a null test, so a link to a room
        // outside the prison has to stop the checks here.
        for (const PrisonRoomInstanceState& next : room.SetStateAfterUnlock)
            _faults.Expect(std::ranges::count(_level.RoomInstanceList, next.Id) > 0, row,
                           "it opens room {0}, which is not in its prison", next.Id);

        const RoomArtInfo* placed = art.AllRoomArtInfo.Find(room.Id);
        _faults.Expect(placed && placed->Rotation == Engine::kNoRotation && placed->LocalScale == Engine::Vec3(1), row,
                       "GameLevelConfig must place it, unrotated and at scale 1");
        // A room that is not placed has no models to look up, and the fault above already reports
        // it.
        if (placed)
            for (const std::string& model : {placed->NotUnlockModelPrefab, placed->CanUnlockEffectPrefab,
                                             placed->ConstructionEffectPrefab, placed->UnlockModelPrefab})
                _faults.ExpectTemplate(row, model);

        for (const int id : room.ItemInstanceList) {
            const PrisonItemInstance* item = TableManager::TbPrisonItemInstance().GetOrDefault(id);
            // The link must hold both ways: the room lists the item, and the item names the same
            // room.
            _faults.Expect(item && item->PrototypeId_Ref && item->RoomInstanceID == room.Id, row,
                           "item {0} is missing, has no kind, or names another room", id);
            _faults.Expect(usedItems.insert(id).second, row, "item {0} is placed twice", id);
            _faults.ExpectTemplate(RowOf("prisoniteminstance", id), art.AllItemArtInfo.GetOr(id).ModelPrefab);
        }
    }

    // Needs at least one built room of each type in the first list; the later rules look at the
    // rooms whether or not they are built.
    void CheckStartingRooms() {
        using enum PrisonRoomType;
        for (const PrisonRoomType type : {Bathhouse, Registry, Kitchen, Canteen, UtilityRoom, Jailer, Storehouse,
                                          WaterStation, Cell, CellGroup, Yamen})
            _faults.Expect(std::ranges::any_of(RoomsOf(type), [](const Room* room) { return IsBuiltAtStart(*room); }),
                           _row, "it must start with a built {0}", Engine::EnumName(type));
        // A penalty room belongs to an area through its OwnerCellArea, so one penalty room cannot
        // serve two areas.
        for (const Room* area : RoomsOf(CellArea))
            _faults.Expect(std::ranges::any_of(RoomsOf(Penalty),
                                               [area](const Room* room) { return room->OwnerCellArea == area->Id; }),
                           RowOfRoom(*area), "it has no penalty room");

        // Canteen stands here twice because it needs both a window and a table.
        const std::pair<PrisonRoomType, PrisonItemType> needs[] = {{Cell, PrisonItemType::Bed},
                                                                   {Registry, PrisonItemType::OfficeTable},
                                                                   {Canteen, PrisonItemType::DiningWindow},
                                                                   {Canteen, PrisonItemType::DiningTable}};
        for (const auto& [roomType, itemType] : needs)
            for (const Room* room : RoomsOf(roomType))
                _faults.Expect(StartsWith(*room, itemType), RowOfRoom(*room), "it must start with a {0}",
                               Engine::EnumName(itemType));
        for (const Room* room : RoomsOf(Jailer))
            _faults.Expect(!room->ItemInstanceList.empty(), RowOfRoom(*room), "it needs items");

        const auto& rooms = _level.RoomInstanceList_Ref;
        // Finds whichever of the two types is listed first. Kitchen, Bathhouse, Cell passes;
        // Kitchen, Cell, Bathhouse stops at the cell and is a fault. A list with neither type
        // passes this test.
        const auto first = std::ranges::find_if(rooms, [](const Room* room) {
            return room->PrototypeId_Ref->Type == Cell || room->PrototypeId_Ref->Type == Bathhouse;
        });
        _faults.Expect(first == rooms.end() || (*first)->PrototypeId_Ref->Type == Bathhouse, _row,
                       "a bathhouse must be listed before any cell");
    }

    // Compares each cell with the one listed before it in the same group. That makes the whole
    // group alike, for if the second matches the first and the third matches the second, all three
    // match.
    void CheckCells() {
        // The kinds stay in listed order, so two cells with the same items in a different order
        // count as different.
        auto kindsOf = [](const Room& cell) {
            std::vector<int> kinds;
            for (const PrisonItemInstance* item : cell.ItemInstanceList_Ref)
                kinds.push_back(item->PrototypeId);
            return kinds;
        };
        Engine::OrderedMap<int, const Room*> previousOfGroup;
        for (const Room* cell : RoomsOf(PrisonRoomType::Cell)) {
            _faults.Expect(cell->OwnerCellGroup_Ref && cell->OwnerCellArea_Ref, RowOfRoom(*cell),
                           "a cell needs its group and its area");
            // Stores this cell as the latest of its group and returns the one it replaces, which
            // is null for the group's first cell. Cells without a group were reported above and
            // are compared with one another under key 0.
            const Room* previous = std::exchange(previousOfGroup[cell->OwnerCellGroup.value_or(0)], cell);
            if (!previous)
                continue;
            _faults.Expect(kindsOf(*cell) == kindsOf(*previous), RowOfRoom(*cell), "its items differ from those of {0}",
                           previous->Id);
            // A cell whose predecessor is built from the start needs no link from it; otherwise
            // the predecessor must name this cell among the rooms it opens.
            const bool follows =
                IsBuiltAtStart(*previous) ||
                std::ranges::count(previous->SetStateAfterUnlock, cell->Id, &PrisonRoomInstanceState::Id) > 0;
            // Compares the last two digits: after a cell ending in 03 must come one ending in 04.
            // A group cannot run past 99, since 00 after 99 would give 0 where 100 is expected.
            _faults.Expect(follows && cell->Id % 100 == previous->Id % 100 + 1, RowOfRoom(*cell),
                           "it must be numbered and opened after {0}", previous->Id);
        }
    }

    // Walks the links from each room that is open or built at the start. A room that no walk
    // arrives at could never be built.
    void CheckUnlockChains() {
        std::set<int> reached;
        std::vector<int> trail;
        for (const Room* room : _level.RoomInstanceList_Ref)
            if (room->DefaultState >= PrisonRoomState::Allow)
                FollowChain(*room, reached, trail);
        for (const Room* room : _level.RoomInstanceList_Ref)
            _faults.Expect(reached.contains(room->Id), RowOfRoom(*room), "nothing ever lets the player build it");
    }

    // `reached` holds the rooms visited by any walk, `trail` only those between the start and this
    // room. The trail must be tested first: if room 1 opens 2 and 2 opens 1, the second visit to 1
    // reports the loop and then returns. With the order reversed it would return unreported. Two
    // chains that meet in one room are no fault.
    void FollowChain(const Room& room, std::set<int>& reached, std::vector<int>& trail) {
        _faults.Expect(std::ranges::count(trail, room.Id) == 0, RowOfRoom(room), "its unlock chain leads back to it");
        if (!reached.insert(room.Id).second)
            return;
        trail.push_back(room.Id);
        // A link that leaves the next room in a state below Allow does not make it buildable, so
        // it is not followed.
        for (const PrisonRoomInstanceState& next : room.SetStateAfterUnlock)
            if (next.State >= PrisonRoomState::Allow)
                FollowChain(*next.Id_Ref, reached, trail);
        // Takes the room off again, so that another branch leading to it is not mistaken for a
        // loop.
        trail.pop_back();
    }

    void CheckSchedules() {
        const PrisonerSchedule& prisoners = TableManager::TbPrisonerSchedule().GetById(_level.Id);
        const CookSchedule& cooks = TableManager::TbCookSchedule().GetById(_level.Id);
        const FactotumSchedule& cleaners = TableManager::TbFactotumSchedule().GetById(_level.Id);
        // Turns a running count of minutes into a time of day: minute 1500 is 25 hours, which
        // wraps to 1:00.
        auto at = [](const auto& schedule, int minute) { return schedule.StageAt(minute / 60 % 24, minute % 60); };
        // A gap in the cooks' schedule counts as not delivering.
        auto isDelivering = [&](int minute) {
            return at(cooks, minute) && at(cooks, minute)->Type == CookScheduleStageType::FoodDelivery;
        };
        const std::string row = RowOf("prisonerschedule", _level.Id);
        // Walks through the second day so that `minute - 1` never goes below zero. At midnight,
        // minute 1440, the minute before is 1439, which is 23:59.
        for (int minute = kMinutesPerDay; minute < 2 * kMinutesPerDay; ++minute) {
            const ScheduleStage* stage = at(prisoners, minute);
            _faults.Expect(stage && at(cooks, minute) && at(cleaners, minute), row,
                           "the prison's three schedules must each cover 24 hours");
            // Looking one minute back at each minute of the meal makes delivery start early: for a
            // meal at 10:00 it must already be running at 9:59.
            if (stage && stage->Type == ScheduleStageType::Canteen)
                _faults.Expect(isDelivering(minute - 1) && isDelivering(minute), RowOf("cookschedule", _level.Id),
                               "delivery must begin before each meal and last through it");
        }
        // Compares the stages themselves, not their types, so two sleep stages that meet at 23:00
        // pass and a single one across that time does not.
        _faults.Expect(prisoners.StageAt(22, 59) != prisoners.StageAt(23, 0), row, "sleep must be split at 23:00");
        for (const ScheduleStage& stage : prisoners.StageList)
            _faults.ExpectTerm(row, stage.Description);
        // Only these two times are barred; 22:59 and 23:58 pass.
        for (const ScheduleStageTime& time : _level.PrisonerSpawnTime)
            _faults.Expect(time.Minutes != 59 || (time.Hours != 23 && time.Hours != 0), _row,
                           "no carriage may come at 23:59 or 00:59");
    }

    void CheckWanderAreas() {
        // The last area of a list is never drawn.
        const RebellionConfig& config = RebellionConfig::Instance();
        // The prisoners' areas are looked up by prison id, the jailers' below by the id of each
        // cell area. A list of one would leave nothing to draw.
        _faults.Expect(config.RebellionRunAimlesslyMap_Prisoner.GetOr(_level.Id).Positions.size() > 1, _row,
                       "GameConfig needs wander areas for its rebels, and a spare");
        for (const Room* area : RoomsOf(PrisonRoomType::CellArea))
            _faults.Expect(config.RebellionRunAimlesslyMap_Jailer.GetOr(area->Id).Positions.size() > 1,
                           RowOfRoom(*area), "GameConfig needs wander areas for its jailers, and a spare");
    }

    Faults& _faults;
    const PrisonLevelInfo& _level;
    // Names the prison's own row in faults; faults about a single room use RowOfRoom.
    std::string _row;
};

} // namespace

void CheckPrisonTables(Faults& faults) {
    // Both sets live outside the loop, so that a room or item shared between two prisons is
    // noticed.
    std::set<int> usedRooms;
    std::set<int> usedItems;
    int expectedId = 0;
    for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList()) {
        const std::string row = RowOf("prisonlevel", level.Id);
        // The count goes up by one per row, so order matters too: ids 1, 3, 4 give faults at 3,
        // where 2 is expected, and at 4, where 3 is expected.
        faults.Expect(level.Id == ++expectedId, row, "ids must run from 1 without gaps");
        faults.ExpectTemplate(row, level.ScenePath);
        faults.Try(row, [&] {
            PrisonRules rules(faults, level);
            if (rules.CheckReferences(usedRooms, usedItems))
                rules.CheckRules();
        });
    }
}

} // namespace Dev
