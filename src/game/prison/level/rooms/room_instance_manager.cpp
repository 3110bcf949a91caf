/*
 * Creates the rooms of the running level on demand, finds them and their items by id, type or
 * group, and keeps track of who is inside. Entering a level creates the listed rooms, then settles
 * the shown cell of each group and the order for paging between rooms. Rooms and registry call
 * each other: a room that unlocks asks for its successors here and hands in its bounds, against
 * which a few actors are tested per update. Taps are turned into rooms by a ray, and the saved
 * room data is copied in and out as one part of the game record.
 */
#include "game/prison/level/rooms/room_instance_manager.h"

#include "engine/core/format.h"
#include "engine/input/gestures.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/time/update_manager.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/record_conversion.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Room = RoomInstanceManager::Room;
using Item = RoomInstanceManager::Item;

/// Only this many actors are located in a frame, so the cost does not grow with the prison.
constexpr std::size_t kActorsTrackedPerFrame = 5;

// A null list, as a lookup of an absent type gives, yields an empty result. The matches are
// copies, so callers do not hold on to the registry's own list.
template <class T, class Test>
std::vector<T> Filter(const std::vector<T>* list, Test test) {
    std::vector<T> matches;
    if (list)
        std::ranges::copy_if(*list, std::back_inserter(matches), test);
    return matches;
}

bool IsWorking(const Item& item) {
    return item->Level() > 0 && item->Room()->IsUnlocked();
}

} // namespace

REGISTER_COMPONENT(RoomInstanceManager);

void RoomInstanceManager::OnCreate() {
    Messages::OnNewActor.AddListener(this, &RoomInstanceManager::OnNewActor);
    Messages::OnActorDisable.AddListener(this, &RoomInstanceManager::OnActorDisable);
    Engine::Gestures::Instance().onTap.Add(this, &RoomInstanceManager::OnTap);
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug("房间", {this, &RoomInstanceManager::DrawDebug});
}

void RoomInstanceManager::SetDefaultData() {
    _saved._roomRecordData.Clear();
    _saved._itemRecordData.Clear();
    _saved.LastUnlockSubsidyTime = 0;
}

void RoomInstanceManager::Load(const GameRecord& record) {
    // A new game has nothing to restore and starts from cleared records.
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const RoomPart&>(record);
}

void RoomInstanceManager::Save(GameRecord& record) const {
    static_cast<RoomPart&>(record) = _saved;
}

void RoomInstanceManager::UpdateItemRecord7000() {
    RescaleEightLevelItems(_saved._itemRecordData, _saved._roomRecordData);
}

void RoomInstanceManager::OnEnterGameLevelPost() {
    // Many of these calls only find a room that an earlier one has opened up. The steps below go
    // through _rooms and therefore need it complete; InitPageSwitchInfo would insert rooms twice
    // if it ran again on the same lists.
    for (const int id : GameLevelManager::GetLevelTable().RoomInstanceList)
        GetRoomInstance(id);
    CheckCellGroupShowedCell();
    ModelMergerManager::Instance()->ManualUpdate();
    InitPageSwitchInfo();
}

Room RoomInstanceManager::GetRoomInstance(int roomInstanceId) {
    if (const Room* known = _roomsById.Find(roomInstanceId))
        return *known;

    const PrisonRoomInstance& row = TableManager::TbPrisonRoomInstance().GetById(roomInstanceId);
    const Room room =
        Engine::SceneObject::Create(std::to_string(roomInstanceId), Object())->AddComponent<RoomInstance>();
    bool isIgnored = false;
    // A cell starts as the shown one only if it is unlocked by default and the first such cell of
    // its group. Of cells created as Allow, Unlocked, Unlocked, the second is shown and the others
    // are ignored. The first never reaches TryAdd, so it does not claim the place; if its save
    // says unlocked, CheckCellGroupShowedCell may still choose it later.
    if (row.PrototypeId_Ref->Type == PrisonRoomType::Cell)
        isIgnored = row.DefaultState != PrisonRoomState::Unlocked ||
                    !_cellGroupShowedCell.TryAdd(row.OwnerCellGroup.value(), room);
    // Registered before Init, because Init can come back here for other rooms, and a lookup of
    // this id must then find this room instead of creating a second one.
    _roomsById[roomInstanceId] = room;
    _rooms.push_back(room);

    // This creates the rooms that the new one opens up.
    room->Init(roomInstanceId, isIgnored);
    // The type and the items are known only after Init. Rooms opened up during Init are therefore
    // listed by type ahead of the room that opened them, and listeners called during Init do not
    // find this room by type yet.
    _typeToRoomInstanceMap[room->Type()].push_back(room);
    for (const Item& item : room->ItemInstanceList())
        _typeToItemInstanceMap[item->Type()].push_back(item);
    return room;
}

void RoomInstanceManager::RegisterItem(ItemInstance& item) {
    if (!_itemsById.TryAdd(item.Id(), item))
        throw Engine::Error(Engine::Format("Item {0} is placed twice", item.Id()));
}

float RoomInstanceManager::TotalProgress() const {
    int currentTotalLevel = 0;
    int totalLevel = 0;
    for (const auto& [id, item] : _itemsById) {
        // Levels above the maximum are cut off, so one item cannot make up for another: 12 of 10
        // and 5 of 10 give 15 of 20, or 0.75.
        currentTotalLevel += std::min(item->Level(), item->MaxLevel());
        totalLevel += item->MaxLevel();
    }
    return totalLevel > 0 ? static_cast<float>(currentTotalLevel) / static_cast<float>(totalLevel) : 0;
}

// Without isUnlock the rooms come in whatever state; it does not ask for the locked ones.
std::vector<Room> RoomInstanceManager::GetRoomInstancesByType(PrisonRoomType type, bool isUnlock) const {
    return Filter(_typeToRoomInstanceMap.Find(type),
                  [isUnlock](const Room& room) { return !isUnlock || room->IsUnlocked(); });
}

Room RoomInstanceManager::GetRoomInstanceByType(PrisonRoomType type, bool isUnlock) const {
    const std::vector<Room> rooms = GetRoomInstancesByType(type, isUnlock);
    return rooms.empty() ? nullptr : rooms.front();
}

Room RoomInstanceManager::GetRoomInstancesByType_CA(PrisonRoomType type, int ownerCellAreaId, bool isUnlock) const {
    for (const Room& room : GetRoomInstancesByType(type, isUnlock))
        if (room->RoomInstanceInfo().OwnerCellArea == ownerCellAreaId)
            return room;
    return {};
}

std::vector<Item> RoomInstanceManager::GetItemInstancesByType(PrisonItemType type, bool isUnlock) const {
    return Filter(_typeToItemInstanceMap.Find(type),
                  [isUnlock](const Item& item) { return !isUnlock || IsWorking(item); });
}

std::vector<Item> RoomInstanceManager::GetItemInstancesByType(const RoomInstance& room, PrisonItemType type,
                                                              bool isUnlock) const {
    return Filter(&room.ItemInstanceList(),
                  [=](const Item& item) { return item->Type() == type && (!isUnlock || IsWorking(item)); });
}

Ref<InteractionBase> RoomInstanceManager::GetInteractionByItemType(const RoomInstance& room,
                                                                   PrisonItemType type) const {
    for (const Item& item : GetItemInstancesByType(room, type, true))
        if (item->Interaction())
            return item->Interaction();
    return {};
}

std::vector<Ref<InteractionBase>> RoomInstanceManager::GetInteractionByItemType_CG(PrisonItemType type,
                                                                                   int ownerCellGroupId) const {
    std::vector<Ref<InteractionBase>> interactions;
    // Only built items in unlocked rooms count. A room that names no group never equals the id and
    // drops out.
    for (const Item& item : GetItemInstancesByType(type, true))
        if (item->Interaction() && item->Room()->RoomInstanceInfo().OwnerCellGroup == ownerCellGroupId)
            interactions.push_back(item->Interaction());
    return interactions;
}

std::vector<Room> RoomInstanceManager::GetCellsOfGroup(int groupId) const {
    return Filter(&_rooms, [groupId](const Room& room) {
        return room->Type() == PrisonRoomType::Cell && room->RoomInstanceInfo().OwnerCellGroup == groupId;
    });
}

// A group is itself a room, and its id is what its cells name as their owner. The first unlocked
// cell in order of creation takes an open place; later calls leave a place that is taken as it is.
void RoomInstanceManager::CheckCellGroupShowedCell() {
    for (const Room& group : _rooms) {
        if (group->Type() != PrisonRoomType::CellGroup)
            continue;
        for (const Room& cell : GetCellsOfGroup(group->Id()))
            if (cell->IsUnlocked())
                GetCellGroupShowedCell(group->Id(), cell);
    }
}

// Claims and looks up in one: an empty room only asks, and a cell that comes too late stays
// ignored while the earlier one is returned.
Room RoomInstanceManager::GetCellGroupShowedCell(int groupId, Room room) {
    if (room && _cellGroupShowedCell.TryAdd(groupId, room))
        room->SetIgnore(false);
    return _cellGroupShowedCell.GetOr(groupId);
}

void RoomInstanceManager::InitPageSwitchInfo() {
    for (const Room& room : _rooms) {
        const PrisonRoomInstance& row = room->RoomInstanceInfo();
        if (!row.SwitchGroup)
            continue;
        std::vector<Room>& group = _switchGroupMap[*row.SwitchGroup];
        // Searches from the back for the last room with a lower number and inserts right behind
        // it: 2 joining 1 and 3 gives 1, 2, 3. A room without a number finds none and goes to the
        // front, as does one lower than all.
        const auto lastBefore = std::find_if(group.rbegin(), group.rend(), [&row](const Room& other) {
            const std::optional<int>& number = other->RoomInstanceInfo().SwitchNumber;
            return number && row.SwitchNumber && *number < *row.SwitchNumber;
        });
        group.insert(lastBefore.base(), room);
    }
}

Room RoomInstanceManager::SwitchRoomInstance(const RoomInstance& current, bool isNext) const {
    const std::optional<int>& number = current.RoomInstanceInfo().SwitchGroup;
    const std::vector<Room>* group = number ? _switchGroupMap.Find(*number) : nullptr;
    if (!group)
        return {};
    const std::size_t count = group->size();
    const auto index = static_cast<std::size_t>(std::find(group->begin(), group->end(), &current) - group->begin());
    // Goes once round the group, past locked rooms, without returning to the current one. Adding
    // count - step walks backwards without an unsigned value falling below zero: from index 0 of
    // 4, the first step back gives 3. A current room that is not in the group has index equal to
    // count, and the loop does not run.
    for (std::size_t step = 1; index < count && step < count; ++step)
        if (const Room& room = (*group)[(index + (isNext ? step : count - step)) % count]; room->IsUnlocked())
            return room;
    return {};
}

void RoomInstanceManager::OnTap(Engine::Vec2 screenPoint) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera || !GameLevelManager::GameLevelValid())
        return;
    // The ray meets only the room layer. The collider sits on an object below the room, hence the
    // search through its parents.
    if (const auto hit = Engine::Raycast(camera->ScreenPointToRay(screenPoint), Engine::LayerBit(kRoomLayer)))
        if (const Room room = hit->collider->GetComponentInParent<RoomInstance>())
            room->OnSelected();
}

void RoomInstanceManager::OnRoomInstanceUnlocked(RoomInstance& room) {
    // Appended at the end, so the marks in _foundInRooms, which go by position, still match the
    // earlier rooms.
    _unlockedBounds.emplace_back(room, room.ArtInfo().BoundBox);
}

void RoomInstanceManager::OnNewActor(Ref<ActorController> actor) {
    _roomStatisticsActors.push_back(actor);
}

void RoomInstanceManager::OnActorDisable(Ref<ActorController> actor) {
    for (const Room& room : _rooms)
        room->OnActorLeaveRoom(actor);
    std::erase(_roomStatisticsActors, actor);
}

void RoomInstanceManager::OnUpdate() {
    if (UpdateManager::Instance()->IsAiSimulation())
        UpdateActorsInRoom();
}

void RoomInstanceManager::UpdateActorsInRoom() {
    const std::size_t count = _roomStatisticsActors.size();
    std::size_t& index = _lastUpdateActorsInRoomIndex;
    // Continues where the last update stopped: of 12 actors it takes 0 to 4, then 5 to 9, then 10,
    // 11, 0, 1 and 2. If the list has shrunk, the index is pulled back to its last entry; below
    // five it starts at 0 and reaches everyone. An empty list never gets to count - 1.
    index = count < kActorsTrackedPerFrame ? 0 : std::min(index, count - 1);
    // A listener may take an actor out of the list meanwhile.
    for (std::size_t left = std::min(count, kActorsTrackedPerFrame); left > 0 && index < _roomStatisticsActors.size();
         --left) {
        // A copy, since a listener that removes the actor from the list would invalidate a
        // reference into it.
        const Ref<ActorController> actor = _roomStatisticsActors[index];
        index = (index + 1) % count;
        const Engine::Vec3 position = actor->Object().Position();
        // Nothing else changes these marks, so they hold while the rooms tell their listeners.
        std::vector<std::uint8_t>& found = _foundInRooms[actor.Hash()];
        // Rooms unlocked since this actor's last turn get a mark of 0, meaning not found inside.
        if (found.size() < _unlockedBounds.size())
            found.resize(_unlockedBounds.size());
        std::uint8_t* mark = found.data();
        for (const auto& [room, box] : _unlockedBounds) {
            // Each box is tested on its own, so an actor can be in several rooms where boxes
            // overlap. Entering is reported at every turn and the room ignores repeats; leaving is
            // reported only when the mark was still set.
            if (box.Contains(position)) {
                *mark = true;
                room->OnActorEnterRoom(actor);
            } else if (std::exchange(*mark, false)) {
                // Most rooms are empty, and an actor can leave only a room that holds someone.
                if (!room->ActorsInRoom().empty())
                    room->OnActorLeaveRoom(actor);
            }
            ++mark;
        }
    }
}

void RoomInstanceManager::DrawDebug() const {
    auto capacity = [](const ItemAttributes& a) {
        return Engine::Format("Wood {0}/{1}  Water {2}/{3}", a.OccupyWood, a.Wood, a.OccupyWater, a.Water);
    };
    DebugGui::Label(capacity(ItemAttributeManager::Totals()));
    ItemAttributes sum;
    // Goes in order of creation, so a room stands above those it brought into being.
    for (const Room& room : _rooms) {
        DebugGui::Header(
            Engine::Format("{0}-{1}-{2}", room->Id(), room->RoomInfo().Id, Loc::GetText(room->RoomInfo().Name)));
        DebugGui::Label(
            Engine::Format("Actors {0}  {1}", room->ActorsInRoom().size(), capacity(room->GetTotalModifier())));
        const RoomFactotumInfo* garbage = FactotumManager::Current()->FindRoomFactotumInfo(*room);
        if (!garbage)
            continue;
        DebugGui::Label(Engine::Format("Garbage {0}/{1}  Chance {2}  Debuff {3}", garbage->ShowGarbageCount(),
                                       garbage->MaxGarbageCount(), garbage->ProbabilitySpawnGarbage,
                                       garbage->GarbageDebuffFactor()));
        sum.Add(room->GetTotalModifier());
    }
    DebugGui::Label(capacity(sum));
}

} // namespace Gaolwick
