/*
 * Builds one ranked list of everything the running prison could still buy and picks the next
 * purchase from it. AllCandidates gathers upgrades, plots and hires with their price, appeal and
 * conditions, and sorts them by price divided by appeal. NextWish walks that list from the best
 * bargain on, and may put a source of wood or water in a candidate's place. The list is made
 * afresh on each call, so a change of quest, pressure or cash shows at once. The remaining
 * functions answer from the same game state which lesson can be paid for and how far the prison
 * has come.
 */
#include "dev/player/wishes.h"

#include "engine/core/error.h"
#include "game/config/table_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Dev {
namespace {

using namespace Gaolwick;
using Engine::Ref;

// Appeals divide the price, so they are weighed against each other: a quest's item at 1200 ranks
// level with an ordinary one at 100.
constexpr float kQuestAppeal = 12;
constexpr float kRoomAppeal = 4;
constexpr float kSubsidyAppeal = 2.5f;
constexpr float kUrgentCareAppeal = 3;
constexpr float kMissingStaffAppeal = 3;
/// Wood and water are bought when something needs them, and otherwise last of all.
constexpr float kSpareSupplyAppeal = 0.05f;
/// The player starts to worry this far below the pressure at which the main page warns.
constexpr float kPressureMargin = 0.08f;
/// Kept back for the lessons that quests ask for.
constexpr int kWishGemReserve = 30;

/// A wish with what stands in its way.
struct Candidate {
    Wish wish;
    // Taken as a bool it says whether the purchase can be made now; its separate flags say what is
    // lacking.
    UnlockConditions met;

    // Lower is better, and appeal must stay above 0. A room at 1000 comes to 250 and beats a
    // subsidy item at 700, which comes to 280.
    float Cost() const { return static_cast<float>(wish.price) / wish.appeal; }
};

const std::vector<Ref<RoomInstance>>& Rooms() {
    return RoomInstanceManager::Current()->RoomInstanceList();
}

// Null unless the current quest is of this type and still running; one that waits for its reward
// no longer counts. The pointer does not keep the quest alive, so use it at once and do not store
// it.
const PrisonQuestInfo* RunningQuest(QuestType type) {
    const std::shared_ptr<QuestData> quest = QuestManager::Instance()->CurrentQuest();
    const bool matches =
        quest && quest->CurrentProgressType == QuestProgressType::Running && quest->QuestInfo().QuestType == type;
    return matches ? &quest->QuestInfo() : nullptr;
}

bool IsPrisonRestless() {
    return PrisonerManager::Current()->AveragePressureCache() >
           GameConfig::Instance().MainPageInfoPressureThreshold - kPressureMargin;
}

float AppealOf(const ItemInstance& item) {
    const PrisonQuestInfo* quest = RunningQuest(QuestType::UpdateItem);
    // The quest's pull ends at the level it asks for; from there on the item is judged by its
    // gains like the others.
    if (quest && quest->ItemType == item.Type() && item.Level() < quest->DetailLv)
        return kQuestAppeal;
    // Supplies are tested before care, so an item that gives both water and mood still counts as a
    // spare supply.
    const ItemAttributes gain = item.GetNextLevelDifference();
    if (gain.Wood > 0 || gain.Water > 0)
        return kSpareSupplyAppeal;
    // The gains are summed, so a loss in one can cancel another: mood +2 with comfort -2 is no
    // care at all.
    if (gain.Cleanliness + gain.Satiety + gain.Safety + gain.Mood + gain.Health + gain.Comfort > 0 &&
        IsPrisonRestless())
        return kUrgentCareAppeal;
    return gain.Subsidy > 0 ? kSubsidyAppeal : 1;
}

void AddItems(const RoomInstance& room, std::vector<Candidate>& candidates) {
    for (const Ref<ItemInstance>& item : room.ItemInstanceList()) {
        if (item->IsFullLevel() || item->IsIgnore())
            continue;
        const UnlockConditions met = item->MeetUnlockCost();
        // Cash for most items, but gems for an artifact. An artifact at 50 gems is listed only
        // from 80 gems up, and then with price 0, which puts it at the head of the list.
        const int price = item->NextLevelInfo().CostToReachLevel.front().Value;
        // Spare gems are spent as they come, since that takes nothing from what is being saved for.
        if (!item->IsArtifact())
            candidates.push_back({{.item = item, .price = price, .appeal = AppealOf(*item)}, met});
        else if (met && AccountManager::Instance()->Gem() >= price + kWishGemReserve)
            candidates.push_back({{.item = item}, met});
    }
}

void AddPlot(const Ref<RoomInstance>& room, std::vector<Candidate>& candidates) {
    const PrisonQuestInfo* quest = RunningQuest(QuestType::BuildRoom);
    const float appeal = quest && quest->RoomType == room->Type() ? kQuestAppeal : kRoomAppeal;
    candidates.push_back(
        {{.plot = room, .price = room->RoomInstanceInfo().UnlockCost, .appeal = appeal}, room->MeetUnlockCost()});
}

void AddStaff(PrisonOfficialType kind, std::vector<Candidate>& candidates) {
    const StaffService& staff = *StaffService::Of(kind);
    if (staff.IsFull() || !staff.HasWorkplace())
        return;
    const PrisonQuestInfo* quest = RunningQuest(QuestType::Employ);
    const bool isAskedFor = quest && quest->OfficialType == kind;
    const OccupationLoadType load = staff.CalculateLoad();
    // Without a quest, a kind is hired when nobody does the work or the load is at least High.
    // This relies on the load values being declared in rising order.
    if (!isAskedFor && load != OccupationLoadType::Nobody && load < OccupationLoadType::High)
        return;
    const int price = staff.OfficialData().Price;
    candidates.push_back({{.staff = kind, .price = price, .appeal = isAskedFor ? kQuestAppeal : kMissingStaffAppeal},
                          {.meetMoney = AccountManager::Instance()->CurrLevelCash() >= price}});
}

std::vector<Candidate> AllCandidates() {
    std::vector<Candidate> candidates;
    for (const Ref<RoomInstance>& room : Rooms()) {
        // Items count once their room is unlocked, and a room is offered as a plot only in the
        // state Allow. In any other state it adds nothing.
        if (room->IsUnlocked())
            AddItems(*room, candidates);
        else if (room->State() == RoomState::Allow)
            AddPlot(room, candidates);
    }
    for (const PrisonOfficialType kind : kStaffKinds)
        AddStaff(kind, candidates);
    // SourceFor and NextWish both take the first match, so they depend on this order. Being
    // stable, the sort leaves equal costs in the order they were gathered, rooms before staff.
    std::ranges::stable_sort(candidates, {}, &Candidate::Cost);
    return candidates;
}

/// The cheapest item that gives what the candidate lacks, or null when the rank allows none.
const Candidate* SourceFor(const Candidate& needy, const std::vector<Candidate>& candidates) {
    bool isExhausted = true;
    for (const Candidate& source : candidates) {
        if (!source.wish.item)
            continue;
        const ItemAttributes gain = source.wish.item->GetNextLevelDifference();
        // Wood comes first when both are lacking; water is looked for once there is wood enough.
        if ((needy.met.meetWood ? gain.Water : gain.Wood) <= 0)
            continue;
        if (source.met.meetOfficerLevel)
            return &source;
        // A source exists but needs a higher rank, so the shortage is not final: the result is
        // null and the caller tries its next candidate.
        isExhausted = false;
    }
    if (isExhausted)
        throw Engine::Error(std::string("The prison can never have enough ") + (needy.met.meetWood ? "water" : "wood"));
    return nullptr;
}

} // namespace

std::optional<Wish> NextWish() {
    const std::vector<Candidate> candidates = AllCandidates();
    for (const Candidate& candidate : candidates) {
        // Passed over rather than saved for, since cash alone would not open it.
        if (!candidate.met.meetOfficerLevel)
            continue;
        const bool hasCapacity = candidate.met.meetWood && candidate.met.meetWater;
        if (const Candidate* chosen = hasCapacity ? &candidate : SourceFor(candidate, candidates)) {
            Wish wish = chosen->wish;
            // A wish that is merely too dear is returned all the same, with false here. Cheaper
            // things further down are not offered instead, or the savings would never reach it.
            wish.isAffordable = static_cast<bool>(chosen->met);
            return wish;
        }
    }
    return std::nullopt;
}

std::optional<int> NextLesson() {
    // RunningQuest comes first because it proves that there is a current quest to ask for CanJump.
    if (!RunningQuest(QuestType::UseTortureInstrument) || !QuestManager::Instance()->CurrentQuest()->CanJump())
        return std::nullopt;
    const auto& instruments = TableManager::TbPrisonTortureInstrument().DataList();
    const auto priceOf = [](const TortureInstrumentInfo& row) { return TableManager::GetPenaltyPrice(row.Id); };
    const auto cheapest = std::ranges::min_element(instruments, {}, priceOf);
    if (AccountManager::Instance()->Gem() < priceOf(*cheapest))
        return std::nullopt;
    // The row's place in the table, not its Id; TeachLesson takes its instrument by that place.
    return static_cast<int>(cheapest - instruments.begin());
}

bool IsEveryRoomBuilt() {
    return std::ranges::all_of(Rooms(), [](const Ref<RoomInstance>& room) { return room->IsUnlocked(); });
}

// A single sum, meant to be compared with an earlier one of the same prison: a rise means that
// something was bought. Two rooms, items at levels 3 and 1 and one guard make 7. A room counts
// from Unlocking on, so it is seen when building starts and not again when it ends.
int Holdings() {
    int holdings = 0;
    for (const Ref<RoomInstance>& room : Rooms())
        holdings += room->State() >= RoomState::Unlocking;
    for (const auto& [id, item] : RoomInstanceManager::Current()->ItemInstanceMap())
        holdings += item->Level();
    for (const PrisonOfficialType kind : kStaffKinds)
        holdings += StaffService::Of(kind)->SavedCount();
    return holdings;
}

bool IsEveryItemFinished() {
    // Artifacts pass at any level, as they cost gems and would otherwise hold the prison
    // unfinished.
    return std::ranges::all_of(RoomInstanceManager::Current()->ItemInstanceMap(), [](const auto& entry) {
        return entry.second->IsFullLevel() || entry.second->IsArtifact();
    });
}

} // namespace Dev
