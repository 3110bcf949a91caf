/*
 * Gives one quest its text, its measured progress and its shortcut into the game. The quest's
 * table row decides everything: its type selects the wording, whether there is a shortcut and
 * which page it opens. CanJump and Jump switch on the same types and share the same searches over
 * the rooms, so a type added to one needs its case in the other. The measuring is left to
 * QuestManager; here the result is capped and may move a running quest on to waiting for its
 * reward.
 */
#include "game/features/quests/quest_data.h"

#include "engine/core/random.h"
#include "game/config/table_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

#include <algorithm>

namespace Gaolwick {
namespace {

// Returns the first room in the map's order that passes the test, or an empty reference when none
// does. CanJump relies on that empty result to tell that there is no destination.
template <class Test>
Engine::Ref<RoomInstance> FirstRoom(Test test) {
    for (const auto& [id, room] : RoomInstanceManager::Current()->RoomInstanceMap())
        if (test(*room))
            return room;
    return {};
}

// The non-empty list is what TeachLesson needs, since it picks from that list and dereferences the
// pick at once.
bool CanTeachLesson() {
    return Progress::HasSeenPrisonEvent() && !PrisonerManager::Current()->AllEnterCompletePrisoner().empty();
}

void TeachLesson() {
    PrisonerController& example = *Engine::Random::Pick(PrisonerManager::Current()->AllEnterCompletePrisoner());
    PenaltyWindow::Open(example, PenaltyCause::TeachLesson, false, false);
}

/// How near an upgrade is to being bought. Larger is nearer.
int Readiness(const UnlockConditions& conditions) {
    if (conditions)
        return 3;
    // The officer level outranks the resources: an item at the right level but short of money
    // scores 2, one that is affordable but needs a higher level scores 1, and one that lacks both
    // scores 0.
    if (conditions.meetOfficerLevel)
        return 2;
    return conditions.meetMoney && conditions.meetGold && conditions.meetWood && conditions.meetWater ? 1 : 0;
}

/// A description may have another wording for a single thing.
template <class... Details>
std::string Counted(const std::string& term, int amount, const Details&... details) {
    // With an amount of 1, quest_detail_2 becomes quest_detail_2_one if that term exists;
    // otherwise the general wording is used. The amount goes in ahead of the details in both
    // cases.
    const std::string single = term + "_one";
    return Loc::GetModelText(amount == 1 && Loc::HasTerm(single) ? single : term, amount, details...);
}

/// A name that is usually followed by a number ends in a no-break space.
std::string RoomName(PrisonRoomType type) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    std::string name = TableManager::GetRoomName(type);
    if (name.ends_with(kNoBreakSpace))
        name.resize(name.size() - kNoBreakSpace.size());
    return name;
}

std::string OfficerTitle(int level) {
    const PrisonOfficerLevelInfo* row = TableManager::TbPrisonOfficerLevel().GetOrDefault(level);
    return row ? Loc::GetText(row->Name) : std::string();
}

} // namespace

std::string QuestData::QuestDescription() const {
    const int amount = _info->DetailAmount;
    switch (_info->QuestType) {
    case QuestType::UpdateItem:
        return Counted("quest_detail_1", amount, TableManager::GetItemName(_info->ItemType), _info->DetailLv);
    case QuestType::BuildRoom:
        return Counted("quest_detail_2", amount, RoomName(_info->RoomType));
    case QuestType::Employ:
        return Counted("quest_detail_3", amount, GetOfficialName(_info->OfficialType));
    case QuestType::FinalMoralizeCount:
        return Counted("quest_detail_4", amount);
    case QuestType::UseTortureInstrument:
        return Counted("quest_detail_5", amount);
    case QuestType::EarningPerHourReach:
        return Counted("quest_detail_6", amount);
    case QuestType::EnterPrisonerCount:
        return Counted("quest_detail_7", amount);
    case QuestType::FinishTrial:
        return Counted("quest_detail_8", amount);
    case QuestType::ReachOfficerLevel:
        return Loc::GetModelText("quest_detail_9", OfficerTitle(amount));
    }
    return {};
}

std::string QuestData::GetOfficialName(PrisonOfficialType officialType) {
    switch (officialType) {
    case PrisonOfficialType::Jailer:
        return Loc::GetText("Job_Jailer");
    case PrisonOfficialType::Factotum:
        return Loc::GetText("Job_Factotum");
    case PrisonOfficialType::Cook:
        return Loc::GetText("Job_Cook");
    case PrisonOfficialType::Doctor:
        return Loc::GetText("Job_Doctor");
    }
    return {};
}

void QuestData::UpdateProgress() {
    const auto target = static_cast<float>(_info->DetailAmount);
    // With a target of 5, a measure of 7 is stored as 5, which still passes the test below.
    CurrnetProgress = std::min(QuestManager::GetProgress(*this), target);
    // A quest whose turn has not come keeps its state even at full progress; StartNextQuest
    // measures it again once it is running.
    if (CurrnetProgress >= target && CurrentProgressType == QuestProgressType::Running)
        CurrentProgressType = QuestProgressType::WaitForGain;
}

bool QuestData::CanJump() const {
    switch (_info->QuestType) {
    case QuestType::UpdateItem:
        return SearhItemCanLevlUp() || PlotWithItem();
    case QuestType::BuildRoom:
        return static_cast<bool>(RoomToBuild());
    case QuestType::Employ:
    case QuestType::ReachOfficerLevel:
        return true;
    case QuestType::UseTortureInstrument:
        return CanTeachLesson();
    case QuestType::FinishTrial:
        return Progress::HasSeenCourt();
    default:
        return false;
    }
}

void QuestData::Jump() const {
    // The cases below dereference the results of searches without testing them, so they depend on
    // CanJump having just found something.
    if (!CanJump())
        return;
    switch (_info->QuestType) {
    case QuestType::UpdateItem:
        JumpToItem();
        break;
    case QuestType::BuildRoom:
        RoomToBuild()->OpenSelectedUi();
        break;
    case QuestType::Employ:
        UIManager::Instance()->OpenPage(UIPageID::OccupationPanel);
        break;
    case QuestType::ReachOfficerLevel:
        UIManager::Instance()->OpenPage(UIPageID::OfficerPage);
        break;
    case QuestType::UseTortureInstrument:
        TeachLesson();
        break;
    case QuestType::FinishTrial:
        TrialManager::Instance()->OpenCaseListPanel();
        break;
    default:
        break;
    }
}

void QuestData::JumpToItem() const {
    const Engine::Ref<ItemInstance> item = SearhItemCanLevlUp();
    if (!item) {
        PlotWithItem()->OpenSelectedUi();
        return;
    }
    item->Room()->OpenSelectedUi();
    if (const auto page = UIManager::Instance()->GetPage<ItemUpgradePage>(UIPageID::ItemUpgradePage))
        page->SelectItem(item);
}

Engine::Ref<ItemInstance> QuestData::SearhItemCanLevlUp() const {
    Engine::Ref<ItemInstance> best;
    // Starts below the lowest readiness, so that even an item scoring 0 is taken when there is
    // nothing better. The comparison further down is strict, so the first of several equals is
    // kept.
    int bestReadiness = -1;
    for (const auto& [id, room] : RoomInstanceManager::Current()->RoomInstanceMap()) {
        if (!room->IsUnlocked())
            continue;
        for (const Engine::Ref<ItemInstance>& item : room->ItemInstanceList()) {
            if (!NeedsUpgrade(*item))
                continue;
            if (const int readiness = Readiness(item->MeetUnlockCost()); readiness > bestReadiness) {
                best = item;
                bestReadiness = readiness;
            }
        }
    }
    return best;
}

bool QuestData::CanFindItem(const RoomInstance& room) const {
    return std::ranges::any_of(room.ItemInstanceList(), [this](const auto& item) { return NeedsUpgrade(*item); });
}

bool QuestData::NeedsUpgrade(const ItemInstance& item) const {
    // For a quest that wants level 5, an item at level 4 qualifies and one at level 5 does not. An
    // item already at its own maximum is left out, whatever the quest wants.
    return item.Type() == _info->ItemType && item.Level() < _info->DetailLv && !item.IsFullLevel();
}

Engine::Ref<RoomInstance> QuestData::PlotWithItem() const {
    return FirstRoom(
        [this](const RoomInstance& room) { return room.State() == RoomState::Allow && CanFindItem(room); });
}

Engine::Ref<RoomInstance> QuestData::RoomToBuild() const {
    return FirstRoom([this](const RoomInstance& room) {
        // A room that is already unlocking still counts, so the shortcut remains after the
        // unlocking has begun; PlotWithItem takes Allow alone.
        return room.Type() == _info->RoomType &&
               (room.State() == RoomState::Allow || room.State() == RoomState::Unlocking);
    });
}

} // namespace Gaolwick
