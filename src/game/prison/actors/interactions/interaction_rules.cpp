/*
 * Turns an interaction's authored rules into durations, attribute gains and changes to the food
 * stock. Queries select items, Select gathers them into one shared list, and SumOf and SecondsOf
 * add up what they contribute. InteractingInfo pays at intervals during a use, with its timer in a
 * state object that the caller passes in, while InteractionCompleteInfo pays at the end. The sums
 * are not cached, so a gain reflects the items as they are when it is paid.
 */
#include "game/prison/actors/interactions/interaction_rules.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/config/records/schedule_records.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/actor_links.h"
#include "game/prison/actors/interactions/interaction_base.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

#include <limits>

namespace Gaolwick {
namespace {

using Engine::Ref;
using Items = std::vector<const ItemInstance*>;

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

// As it never returns, it can close a function that must give a value: the switches that end in it
// return from each known case and have no default.
template <class Kind>
[[noreturn]] void ThrowUnknownKind(Kind kind) {
    throw std::out_of_range("An interaction has a rule of the unknown kind " + Engine::EnumName(kind));
}

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The result is good until the next call.
const Items& Select(const ItemQueries& queries, const InteractionBase& interaction) {
    struct Scratch {
        Items items;
    };
    Items& items = Engine::RunState<Scratch>().items;
    items.clear();
    // The queries append to the same list, so an item that two of them select is counted once.
    for (const ItemInstancesQueryInfo& query : queries)
        query.Query(interaction, items);
    return items;
}

ItemAttributes SumOf(const ItemQueries& queries, const InteractionBase& interaction) {
    ItemAttributes sum;
    for (const ItemInstance* item : Select(queries, interaction))
        sum.Add(item->GetModifier());
    return sum;
}

float SecondsOf(const ItemQueries& queries, const InteractionBase& interaction) {
    float seconds = 0;
    for (const ItemInstance* item : Select(queries, interaction))
        seconds += item->CurrentLevelInfo().InteractioTime;
    return seconds;
}

float SecondsLeftOfPrisonerStage() {
    const ScheduleStage* stage = ActorLinks::PrisonerStage();
    if (!stage) {
        Engine::Log::Warning("An interaction lasts until the end of the prisoners' stage, but there is no stage");
        return 0;
    }
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    return SecondsLeftOfStage(*stage, clock->GameHour(), clock->GameMinute());
}

void CloseProgress(ActorController& actor) {
    if (actor.WorldUi)
        actor.WorldUi->CloseAttributeChangeProcess();
}

} // namespace

void ItemInstancesQueryInfo::Query(const InteractionBase& interaction, Items& list) const {
    const auto take = [&list](const Ref<ItemInstance>& item) {
        // A null item and one at level 0, which is not built, are dropped here for every kind of
        // query.
        if (item && item->Level() > 0 && !Has<const ItemInstance*>(list, item.Get()))
            list.push_back(item.Get());
    };
    switch (Type) {
    case ItemInstancesQueryType::This:
        return take(PrisonUtility::GetItemInstance(interaction));
    case ItemInstancesQueryType::InstanceId:
        for (const int id : ItemInstanceIdList)
            take(PrisonUtility::FindItemInstanceById(id));
        return;
    case ItemInstancesQueryType::ItemType:
        for (const auto& [id, item] : RoomInstanceManager::Current()->ItemInstanceMap())
            if (Has(ItemTypeList, item->Type()))
                take(item);
        return;
    case ItemInstancesQueryType::ThisRoomByItemType:
    case ItemInstancesQueryType::ThisRoomByItemId:
        // Without a room the query selects nothing.
        if (const Ref<RoomInstance> room = PrisonUtility::GetRoomInstance(interaction))
            for (const Ref<ItemInstance>& item : room->ItemInstanceList())
                if (Type == ItemInstancesQueryType::ThisRoomByItemId ? Has(ItemIdList, item->ItemInfo().Id)
                                                                     : Has(ItemTypeList, item->Type()))
                    take(item);
        return;
    }
    ThrowUnknownKind(Type);
}

float SecondsLeftOfStage(const ScheduleStage& stage, int gameHour, int gameMinute) {
    // A stage that ends at an earlier hour than it starts runs past midnight, so its end is
    // counted into the next day: for 22:00 to 06:00 the end hour is 30, and at 23:30 (30 - 23) *
    // 60 + 0 - 30 leaves 390 minutes.
    const int endHour = stage.EndTime.Hours + (stage.EndTime.Hours < stage.StartTime.Hours ? kHoursPerDay : 0);
    const int minutes = (endHour - gameHour) * kMinutesPerHour + stage.EndTime.Minutes - gameMinute;
    // Those 390 minutes are 23400 game seconds; a GameTimeScale of 60, for example, would make
    // them 390 seconds of frame time.
    return static_cast<float>(minutes * kSecondsPerMinute) / GameConfig::Instance().GameTimeScale;
}

float InteractionDurationInfo::GetDuration(const InteractionBase& interaction) const {
    switch (Type) {
    case InteractionDurationType::Nil:
        return 0;
    case InteractionDurationType::Time:
        return Time;
    case InteractionDurationType::Items:
        return SecondsOf(ItemInstancesQueryList, interaction);
    case InteractionDurationType::Garbage:
        return StaffConfig::Instance().CleanGarbageTime + SecondsOf(ItemInstancesQueryList, interaction);
    case InteractionDurationType::Schedule:
        // Zero when there is no stage. The result is not clamped, so it can be negative.
        return SecondsLeftOfPrisonerStage();
    case InteractionDurationType::Max:
        return std::numeric_limits<float>::max();
    }
    ThrowUnknownKind(Type);
}

void InteractingInfo::Start(const InteractionBase& interaction, ActorController& actor,
                            InteractingInfoState& state) const {
    if (Type == InteractingType::Nil)
        return;
    if (Type != InteractingType::PrisonerAttribute)
        ThrowUnknownKind(Type);
    state.RemainingTime = EffectiveInterval;
    // The closure may outlive the use, so it holds a Ref to the timer and a copy of the interval.
    // With an interval of 5 and 2 seconds left it gives 3; once the timer is gone it gives the
    // whole 5.
    const auto elapsed = [timer = Ref<InteractingInfoState>(state), interval = EffectiveInterval] {
        return timer ? interval - timer->RemainingTime : interval;
    };
    ActorLinks::ShowAttributeProgress(actor, GetItemAttributes(interaction), EffectiveInterval, elapsed,
                                      AttributeRatio);
}

void InteractingInfo::Update(const InteractionBase& interaction, ActorController& actor,
                             InteractingInfoState& state) const {
    if (Type != InteractingType::PrisonerAttribute)
        return;
    // The step that takes the timer to zero or below still returns, and the gain comes in the next
    // one: with an interval of 1 and steps of 0.4 the timer goes 0.6, 0.2, -0.2, and the fourth
    // step pays. An interval of 0 pays in each step.
    if (state.RemainingTime > 0) {
        state.RemainingTime -= Engine::Time::Delta();
        return;
    }
    ActorLinks::AddAttributes(actor, GetItemAttributes(interaction), AttributeRatio, false);
    // Begins the next interval at its full length, dropping any overshoot, and shows the progress
    // again with freshly summed amounts.
    Start(interaction, actor, state);
}

// An interval that is broken off pays nothing.
void InteractingInfo::End(ActorController& actor) const {
    if (Type == InteractingType::PrisonerAttribute)
        CloseProgress(actor);
}

ItemAttributes InteractingInfo::GetItemAttributes(const InteractionBase& interaction) const {
    return SumOf(ItemInstancesQueryList, interaction);
}

void InteractionCompleteInfo::OnStartInteract(const InteractionBase& interaction, ActorController& actor,
                                              float duration, ElapsedSource elapsed) const {
    // A duration of zero or below has no progress to show.
    if (duration > 0 && Type == InteractionCompleteType::PrisonerAttribute)
        ActorLinks::ShowAttributeProgress(actor, GetItemAttributes(interaction), duration, std::move(elapsed), 1);
}

void InteractionCompleteInfo::OnComplete(InteractionBase& interaction, ActorController& actor) const {
    switch (Type) {
    case InteractionCompleteType::Nil:
        return;
    case InteractionCompleteType::PrisonerAttribute:
        return ActorLinks::AddAttributes(actor, GetItemAttributes(interaction), 1, true);
    // The two food kinds work on the stock and do not read the item queries.
    case InteractionCompleteType::Cook:
        return ActorLinks::AddFood();
    case InteractionCompleteType::PrisonerTakeFood:
        return ActorLinks::RemoveFood(interaction);
    }
    ThrowUnknownKind(Type);
}

void InteractionCompleteInfo::OnCancel(ActorController& actor) const {
    // Closes only the display; what OnComplete has given is not taken back.
    if (Type == InteractionCompleteType::PrisonerAttribute)
        CloseProgress(actor);
}

ItemAttributes InteractionCompleteInfo::GetItemAttributes(const InteractionBase& interaction) const {
    return SumOf(ItemInstancesQueryList, interaction);
}

} // namespace Gaolwick
