// Does what the current quest asks, by the game's own rules, as a player who follows the quest button would.
#pragma once

#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick::QuestPlayer {

/// Buys the item's next level, in every cell of its group if it stands in one.
inline bool Upgrade(ItemInstance& item) {
    if (!item.MeetUnlockCost())
        return false;
    const RoomInstance& room = *item.Room();
    if (room.Type() != PrisonRoomType::Cell)
        return item.Upgrade();
    std::vector<Engine::Ref<ItemInstance>> twins;
    for (const auto& cell : RoomInstanceManager::Current()->GetCellsOfGroup(*room.RoomInstanceInfo().OwnerCellGroup))
        for (const auto& other : cell->ItemInstanceList())
            if (other->Type() == item.Type() && other.Get() != &item)
                twins.push_back(other);
    return item.UpgradeMultiply(twins);
}

inline bool Build(PrisonRoomType type) {
    for (const auto& room : RoomInstanceManager::Current()->GetRoomInstancesByType(type, false)) {
        if (room->State() == RoomState::Allow && room->MeetUnlockCost()) {
            room->Unlock();
            return true;
        }
    }
    return false;
}

/// Makes one purchase towards the quest. False when there is none that can be made now.
inline bool Buy(const QuestData& quest) {
    switch (quest.QuestInfo().QuestType) {
    case QuestType::UpdateItem: {
        const Engine::Ref<ItemInstance> item = quest.SearhItemCanLevlUp();
        return item && Upgrade(*item);
    }
    case QuestType::BuildRoom:
        return Build(quest.QuestInfo().RoomType);
    case QuestType::Employ:
        return StaffService::Of(quest.QuestInfo().OfficialType)->Recruit(false);
    case QuestType::UseTortureInstrument:
        QuestManager::Instance()->AddCurrentLevelTortureInstrumentCount();
        return true;
    default:
        return false;
    }
}

} // namespace Gaolwick::QuestPlayer
