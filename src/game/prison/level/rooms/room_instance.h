// One placed room of the running prison. Its state only moves forward: Disable, NotAllow, Allow, Unlocking, Unlocked.
// Construction runs in real time, whether or not the prison lives.
//
// The cells of a group share their item levels. So that those items take wood and water only once, one cell is the
// group's shown cell and the others are "ignored".
#pragma once

#include "engine/scene/component.h"
#include "game/config/records/room_records.h"
#include "game/framework/save/room_records.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/rooms/room_art.h"
#include "game/prison/level/unlock_conditions.h"

namespace Gaolwick {

class ActorController;
class ItemInstance;
struct RoomArtInfo;

class RoomInstance final : public Engine::Component, public IItemAttributeModifier {
public:
    using Items = std::vector<Engine::Ref<ItemInstance>>;

    void Init(int roomInstanceId, bool isIgnore);

    int Id() const { return _instanceInfo->Id; }
    PrisonRoomType Type() const { return RoomInfo().Type; }
    const PrisonRoomInstance& RoomInstanceInfo() const { return *_instanceInfo; }
    const PrisonRoomInfo& RoomInfo() const { return *_instanceInfo->PrototypeId_Ref; }
    const RoomArtInfo& ArtInfo() const { return *_artInfo; }
    const RoomArt& Art() const { return _art; }

    /// Ascending by the id of their kind, so the items of two cells of a group line up.
    const Items& ItemInstanceList() const { return _items; }
    /// The built items that act on every prisoner in the room.
    const Items& ItemBuffList() const { return _buffItems; }
    void AddBuffItem(ItemInstance& item);

    RoomState State() const { return _record->State; }
    bool IsUnlocked() const { return State() == RoomState::Unlocked; }
    /// Moves the room forward. A state that it has reached already changes nothing.
    void ApplyState(RoomState newState);

    UnlockConditions MeetUnlockCost() const;
    /// Pays and starts the construction.
    void Unlock();
    /// Seconds, never negative.
    double UnlockingTimeRemain() const;
    float UnlockingProgress() const;
    /// The gems for finishing at once.
    int GetUnlockNowCost() const;
    /// Makes the construction end in the next frame. Paying is up to the caller.
    void UnlockNow();
    void UnlockAccelerate(float accelerateTime);
    void Unlock_Debug() { ApplyState(RoomState::Unlocked); }
    void PlayUpgradeEffect() const { _art.PlayUpgradeEffect(); }
    void SetBuildSignHidden(bool isHidden) { _art.SetSignHidden(*this, isHidden); }

    /// The wood and water that the room itself occupies, from the start of its construction.
    ItemAttributes GetModifier() const override;
    /// The same with its items.
    ItemAttributes GetTotalModifier() const;
    bool IsIgnore() const { return _isIgnore; }
    void SetIgnore(bool ignore);

    /// In the order in which they came in.
    const std::vector<Engine::Ref<ActorController>>& ActorsInRoom() const { return _actorsInRoom; }
    void OnActorEnterRoom(const Engine::Ref<ActorController>& actor);
    /// False when the actor was not inside.
    bool OnActorLeaveRoom(const Engine::Ref<ActorController>& actor);

    /// The player has tapped the room.
    void OnSelected();
    /// Opens the page that fits the room's state, if there is one.
    void OpenSelectedUi();

private:
    void OnDestroy() override;
    void InitItems();
    void AdvanceTo(RoomState newState);
    void CopyItemLevelsOfGroup();
    bool TakesCapacity() const { return State() >= RoomState::Unlocking; }
    Engine::Routine Construct();

    const PrisonRoomInstance* _instanceInfo = nullptr;
    const RoomArtInfo* _artInfo = nullptr;
    /// Owned by the room registry, which outlives its rooms.
    RoomRecordData* _record = nullptr;
    RoomArt _art;
    Items _items;
    Items _buffItems;
    std::vector<Engine::Ref<ActorController>> _actorsInRoom;
    /// What each of those pointed at when it was added: an actor that is not among them is not inside.
    std::vector<const ActorController*> _actorTargets;
    bool _isInit = false;
    bool _isIgnore = false;
};

} // namespace Gaolwick
