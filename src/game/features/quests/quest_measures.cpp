/*
 * Works out how far a quest has come, in one of two ways. Types that count events subtract the
 * starting value stored in the record, while the others read the present state of the prison or
 * the account. Counter decides which way applies: it gives a value for the first kind and nothing
 * for the second, and Progress branches on that.
 */
#include "game/features/quests/quest_measures.h"

#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

#include <algorithm>

namespace Gaolwick::QuestMeasures {
namespace {

// The cells of a group share their items, which therefore count once for each group.
int ItemsAtLevel(PrisonItemType type, int level) {
    const auto counts = [=](const Engine::Ref<ItemInstance>& item) {
        // A higher level counts too: for a quest that wants level 3, items at 3 and 5 count and
        // one at 2 does not.
        return item->Type() == type && item->Level() >= level && !item->IsIgnore();
    };
    int count = 0;
    for (const Engine::Ref<RoomInstance>& room : RoomInstanceManager::Current()->RoomInstanceList())
        if (room->IsUnlocked())
            count += static_cast<int>(std::ranges::count_if(room->ItemInstanceList(), counts));
    return count;
}

int StaffCount(PrisonOfficialType type) {
    const StaffService* staff = StaffService::Of(type);
    // An official type without a service counts as no staff.
    return staff ? staff->LiveCount() : 0;
}

int PresentValue(const PrisonQuestInfo& quest) {
    switch (quest.QuestType) {
    case QuestType::UpdateItem:
        return ItemsAtLevel(quest.ItemType, quest.DetailLv);
    case QuestType::BuildRoom:
        return static_cast<int>(RoomInstanceManager::Current()->GetRoomInstancesByType(quest.RoomType, true).size());
    case QuestType::Employ:
        return StaffCount(quest.OfficialType);
    case QuestType::EarningPerHourReach:
        return GameLevelManager::Instance()->GetCashActualPureEarningPerHour();
    case QuestType::ReachOfficerLevel:
        return AccountManager::Instance()->OfficerLevel();
    default:
        return 0;
    }
}

} // namespace

std::optional<float> Counter(QuestType type, const QuestRecordData& record) {
    switch (type) {
    case QuestType::UseTortureInstrument:
        return static_cast<float>(record.TortureInstrumentCount);
    case QuestType::FinalMoralizeCount:
        return static_cast<float>(PrisonerManager::Current()->FinalMoralizeCount());
    case QuestType::EnterPrisonerCount:
        return static_cast<float>(PrisonerManager::Current()->EnterPrisonerCount());
    case QuestType::FinishTrial:
        return static_cast<float>(TrialManager::Instance()->CaseSucceed());
    default:
        // Nothing is returned rather than 0, since 0 is a valid count that InitQuestData must
        // still store as a start.
        return std::nullopt;
    }
}

float Progress(const PrisonQuestInfo& quest, const QuestRecordData& record) {
    // A counter at 15 with a stored start of 12 gives 3. The result is not capped here;
    // QuestData::UpdateProgress does that.
    if (const std::optional<float> counter = Counter(quest.QuestType, record))
        return *counter - record.QuestProgressDic.GetOr(quest.Id);
    return static_cast<float>(PresentValue(quest));
}

} // namespace Gaolwick::QuestMeasures
