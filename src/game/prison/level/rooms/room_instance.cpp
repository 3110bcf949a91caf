/*
 * Carries one room from its table row and saved record to a finished room. Init binds both and
 * then applies the default state through ApplyState, through which state changes pass: AdvanceTo
 * writes the record, then construction starts or further rooms open up, and models, capacity and
 * listeners follow. Construction time is measured from the start time in the record, so shortening
 * the work means moving that time back. The room registry reports which actors are inside.
 */
#include "game/prison/level/rooms/room_instance.h"

#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/tasks/routine.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

using Engine::Format;
using Engine::Ref;

/// Finishing this room is a good moment to ask the player for a rating.
constexpr int kRatingPromptRoomId = 210602;

RoomState ToRoomState(PrisonRoomState state) {
    return static_cast<RoomState>(state);
}

} // namespace

// The row, the record and the items must be in place before ApplyState, which uses all three.
// _isInit is still false during that call, so a saved room already past its default state still
// gets its models, routine and messages.
void RoomInstance::Init(int roomInstanceId, bool isIgnore) {
    _isIgnore = isIgnore;
    _instanceInfo = &TableManager::TbPrisonRoomInstance().GetById(roomInstanceId);
    _artInfo = &GameLevelConfig::Instance().AllRoomArtInfo.At(roomInstanceId);
    _record = &RoomInstanceManager::Current()->GetRoomRecord(roomInstanceId);

    Object().SetPosition(_artInfo->Position);
    Object().SetRotation(_artInfo->Rotation);
    Object().SetLocalScale(_artInfo->LocalScale);
    _art.InitArt(*this);
    InitItems();
    ApplyState(ToRoomState(_instanceInfo->DefaultState));
    _isInit = true;
}

void RoomInstance::InitItems() {
    for (const int id : _instanceInfo->ItemInstanceList) {
        const auto item = Engine::SceneObject::Create(Format("Item_{0}", id), Object())->AddComponent<ItemInstance>();
        _items.push_back(item);
        item->Init(id, *this, _isIgnore);
        if (item->ItemInfo().IsBuff && item->Level() > 0)
            AddBuffItem(*item);
    }
    // CopyItemLevelsOfGroup pairs the items of two cells by index, which needs one order in both.
    // Items of the same kind keep their order from the table.
    std::ranges::stable_sort(_items, {}, [](const Ref<ItemInstance>& item) { return item->ItemInfo().Id; });
}

void RoomInstance::AddBuffItem(ItemInstance& item) {
    if (std::ranges::find(_buffItems, Ref(&item)) == _buffItems.end())
        _buffItems.push_back(item);
}

void RoomInstance::OnDestroy() {
    if (!Engine::IsQuitting())
        _art.CloseCountdown();
}

void RoomInstance::ApplyState(RoomState newState) {
    // States compare by their order. A request for an earlier or equal state ends here once Init
    // is over; within Init it falls through, and the rest runs for the saved state.
    if (State() < newState)
        AdvanceTo(newState);
    else if (_isInit)
        return;

    RoomInstanceManager& registry = *RoomInstanceManager::Current();
    if (State() == RoomState::Unlocking) {
        // Work that ran out while the room was not loaded ends at once: 60 seconds begun 100
        // seconds ago leave 0. The inner call does all that follows.
        if (UnlockingTimeRemain() == 0)
            return ApplyState(RoomState::Unlocked);
        Start(Construct());
    } else if (IsUnlocked()) {
        // GetRoomInstance creates a room that does not exist yet, so one unlocked room can bring a
        // chain of others into being.
        for (const PrisonRoomInstanceState& next : _instanceInfo->SetStateAfterUnlock)
            registry.GetRoomInstance(next.Id)->ApplyState(ToRoomState(next.State));
        QuestManager::Instance()->UpdateQuestData(QuestType::BuildRoom);
    }

    _art.UpdateArt(*this);
    for (const Ref<ItemInstance>& item : _items)
        item->UpdateArt();
    ItemAttributeManager::Change(*this);
    if (IsUnlocked()) {
        registry.OnRoomInstanceUnlocked(*this);
        Messages::OnRoomInstanceUnlocked.Broadcast(this);
    }
}

void RoomInstance::AdvanceTo(RoomState newState) {
    const bool isFinishedCell = newState == RoomState::Unlocked && Type() == PrisonRoomType::Cell;
    if (newState == RoomState::Unlocked) {
        if (State() == RoomState::Unlocking)
            AudioManager::PlaySound(AudioConfig::Instance().BuildComplete);
        AnalyticsUtil::BuildLevelUp(GameLevelManager::Instance()->CurrentGameLevelId, Id(), "quality", 1);
        if (Id() == kRatingPromptRoomId)
            AppManager::AppPop();
    }
    if (isFinishedCell)
        CopyItemLevelsOfGroup();
    {
        const ScopedTransaction transaction(ETransactionName::RoomUnlock);
        _record->State = newState;
    }
    // Has to follow the write of the state, because the check passes over cells that are not
    // unlocked.
    if (isFinishedCell)
        RoomInstanceManager::Current()->CheckCellGroupShowedCell();
}

// The first other unlocked cell serves as the source; without one the items keep their levels. The
// cell must name its group, and the source needs at least as many items, or value() and at()
// throw.
void RoomInstance::CopyItemLevelsOfGroup() {
    for (const Ref<RoomInstance>& cell :
         RoomInstanceManager::Current()->GetCellsOfGroup(_instanceInfo->OwnerCellGroup.value())) {
        if (cell == this || !cell->IsUnlocked())
            continue;
        for (std::size_t i = 0; i < _items.size(); ++i)
            _items[i]->UpgradeToLevel(cell->_items.at(i)->Level());
        return;
    }
}

UnlockConditions RoomInstance::MeetUnlockCost() const {
    const PrisonRoomInstance& row = *_instanceInfo;
    UnlockConditions met = UnlockConditions::ForCapacity(row.OccupyWood, row.OccupyWater, row.OccupyOfficerLevel);
    met.meetMoney = AccountManager::Instance()->CurrLevelCash() >= row.UnlockCost;
    return met;
}

void RoomInstance::Unlock() {
    if (TakesCapacity())
        return Engine::Log::Error(Format("不应该重复解锁 房间实例ID:{0}", Id()));
    if (const UnlockConditions met = MeetUnlockCost(); !met)
        return Engine::Log::Error(
            Format("没有满足解锁需求 meetMoney:{0} meetWood:{1} meetWater:{2} meetOfficerLevel:{3} 房间实例ID:{4}",
                   met.meetMoney, met.meetWood, met.meetWater, met.meetOfficerLevel, Id()));

    const ScopedTransaction transaction(ETransactionName::RoomUnlock);
    AccountManager& account = *AccountManager::Instance();
    account.AddCurrLevelCash(-std::int64_t{_instanceInfo->UnlockCost});
    Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    AnalyticsUtil::OnResourceChange(0, "coin", "Build_DecCash", _instanceInfo->UnlockCost);
    // Must precede ApplyState, which would otherwise measure from the old start time and could
    // finish the room at once.
    _record->StartUnlockTime = AppUtil::GetNow();
    ApplyState(RoomState::Unlocking);
}

Engine::Routine RoomInstance::Construct() {
    // With a start at 1000 and the clock set back to 400, the start becomes 400; left alone, it
    // would add 600 seconds to the wait.
    co_await Engine::Until([this] {
        // A clock that is set back starts the work afresh, instead of adding the difference to it.
        _record->StartUnlockTime = std::min(_record->StartUnlockTime, AppUtil::GetNow());
        return State() != RoomState::Unlocking || UnlockingTimeRemain() == 0;
    });
    // Unlock_Debug may have finished the room during the wait; then there is nothing left to
    // unlock and no effect to play.
    if (State() != RoomState::Unlocking)
        co_return;
    // One save holds the room together with those that it opens up.
    const ScopedTransaction transaction(ETransactionName::RoomUnlock);
    ApplyState(RoomState::Unlocked);
    PlayUpgradeEffect();
}

double RoomInstance::UnlockingTimeRemain() const {
    return std::max(0.0, _instanceInfo->UnlockTime - (AppUtil::GetNow() - _record->StartUnlockTime));
}

float RoomInstance::UnlockingProgress() const {
    const float duration = _instanceInfo->UnlockTime;
    // A room without building time counts as complete, which also avoids dividing by zero. With 30
    // of 120 seconds left the result is 0.75.
    return duration > 0 ? 1 - static_cast<float>(UnlockingTimeRemain() / duration) : 1;
}

int RoomInstance::GetUnlockNowCost() const {
    // Rounds up, so a part of a gem costs a whole one: at 0.5 a second, 75 seconds cost 38.
    return Engine::CeilToInt(EconomyConfig::Instance().UnlockTimeToGold * static_cast<float>(UnlockingTimeRemain()));
}

void RoomInstance::UnlockNow() {
    // Only moves the start back until nothing remains. Construct then notices and unlocks the room
    // within its own transaction, with the effect.
    if (State() == RoomState::Unlocking)
        _record->StartUnlockTime = AppUtil::GetNow() - _instanceInfo->UnlockTime;
    else
        Engine::Log::Error(Format("不在施工中，不能立即解锁 房间实例ID:{0}", Id()));
}

void RoomInstance::UnlockAccelerate(float accelerateTime) {
    if (State() == RoomState::Unlocking)
        _record->StartUnlockTime -= accelerateTime;
    else
        Engine::Log::Error(Format("不在施工中，不能加速 房间实例ID:{0}", Id()));
}

ItemAttributes RoomInstance::GetModifier() const {
    if (!TakesCapacity())
        return {};
    return {.OccupyWood = _instanceInfo->OccupyWood, .OccupyWater = _instanceInfo->OccupyWater};
}

ItemAttributes RoomInstance::GetTotalModifier() const {
    ItemAttributes total = GetModifier();
    if (TakesCapacity())
        for (const Ref<ItemInstance>& item : _items)
            total.Add(item->GetModifier());
    return total;
}

void RoomInstance::SetIgnore(bool ignore) {
    _isIgnore = ignore;
    for (const Ref<ItemInstance>& item : _items) {
        // The item needs its new flag before it is reported. The room is not reported, as its own
        // modifier does not depend on the flag.
        item->SetIgnore(ignore);
        ItemAttributeManager::Change(*item);
    }
}

void RoomInstance::OnActorEnterRoom(const Ref<ActorController>& actor) {
    // The registry repeats this call whenever it finds the actor inside, so only the first one may
    // add and broadcast.
    if (std::ranges::find(_actorsInRoom, actor) != _actorsInRoom.end())
        return;
    _actorsInRoom.push_back(actor);
    _actorTargets.push_back(actor.Get());
    Messages::OnActorEnterRoom.Broadcast(this, actor);
}

// The rooms are asked in every frame whether actors who are not inside have left, and the plain pointers answer that
// without reading each reference's slot.
bool RoomInstance::OnActorLeaveRoom(const Ref<ActorController>& actor) {
    // A reference that yields no pointer cannot be ruled out this way and goes on to the
    // comparison of references below.
    if (const ActorController* target = actor.Get();
        target && std::ranges::find(_actorTargets, target) == _actorTargets.end())
        return false;
    if (std::erase(_actorsInRoom, actor) == 0)
        return false;
    _actorTargets.clear();
    for (const Ref<ActorController>& inside : _actorsInRoom)
        _actorTargets.push_back(inside.Get());
    Messages::OnActorLeaveRoom.Broadcast(this, actor);
    return true;
}

} // namespace Gaolwick
