// The authored rules of an interaction: how long a use lasts, what it gives meanwhile and what it gives at its end.
// Amounts and times come from the prison's items, so upgrading an item changes what its users get.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "game/config/enums/prison_enums.h"
#include "game/prison/level/items/item_attributes.h"

#include <functional>

namespace Gaolwick {

class ActorController;
class InteractionBase;
class ItemInstance;

DESCRIBED_ENUM(ItemInstancesQueryType, This, InstanceId, ItemType, ThisRoomByItemType, ThisRoomByItemId);
/// `Garbage` adds the configured cleaning time to the items'. `Schedule` lasts until the prisoners' stage ends.
DESCRIBED_ENUM(InteractionDurationType, Nil, Time, Items, Garbage, Schedule, Max);
DESCRIBED_ENUM(InteractingType, Nil, PrisonerAttribute);
/// `Cook` adds a portion to the kitchens' stock, and `PrisonerTakeFood` takes one from the canteen's.
DESCRIBED_ENUM(InteractionCompleteType, Nil, PrisonerAttribute, Cook, PrisonerTakeFood);

struct ItemInstancesQueryInfo {
    ItemInstancesQueryType Type{};
    std::vector<int> ItemInstanceIdList;
    std::vector<PrisonItemType> ItemTypeList;
    /// Ids of kinds of item.
    std::vector<int> ItemIdList;

    /// Appends the built items that it selects for this interaction, but none twice.
    void Query(const InteractionBase& interaction, std::vector<const ItemInstance*>& list) const;
    bool operator==(const ItemInstancesQueryInfo&) const = default;

    FIELDS(Type, ItemInstanceIdList, ItemTypeList, ItemIdList)
};

using ItemQueries = std::vector<ItemInstancesQueryInfo>;

struct InteractionDurationInfo {
    InteractionDurationType Type{};
    float Time = 0;
    ItemQueries ItemInstancesQueryList;

    /// In seconds.
    float GetDuration(const InteractionBase& interaction) const;
    bool operator==(const InteractionDurationInfo&) const = default;

    FIELDS(Type, Time, ItemInstancesQueryList)
};

/// Gives how many seconds of something have passed. It may be kept after that is over.
using ElapsedSource = std::function<float()>;

/// The timer of one use's gains.
struct InteractingInfoState : Engine::Referable {
    float RemainingTime = 0;
};

/// What a prisoner gains at intervals while he uses the item. The first gain comes after a whole interval.
struct InteractingInfo {
    InteractingType Type{};
    float EffectiveInterval = 0;
    /// The factor on the items' attributes.
    float AttributeRatio = 0;
    ItemQueries ItemInstancesQueryList;

    void Start(const InteractionBase& interaction, ActorController& actor, InteractingInfoState& state) const;
    void Update(const InteractionBase& interaction, ActorController& actor, InteractingInfoState& state) const;
    void End(ActorController& actor) const;
    ItemAttributes GetItemAttributes(const InteractionBase& interaction) const;
    bool operator==(const InteractingInfo&) const = default;

    FIELDS(Type, EffectiveInterval, AttributeRatio, ItemInstancesQueryList)
};

struct InteractionCompleteInfo {
    InteractionCompleteType Type{};
    ItemQueries ItemInstancesQueryList;

    void OnStartInteract(const InteractionBase& interaction, ActorController& actor, float duration,
                         ElapsedSource elapsed) const;
    void OnComplete(InteractionBase& interaction, ActorController& actor) const;
    /// Called whenever a use is left, completed or not.
    void OnCancel(ActorController& actor) const;
    ItemAttributes GetItemAttributes(const InteractionBase& interaction) const;
    bool operator==(const InteractionCompleteInfo&) const = default;

    FIELDS(Type, ItemInstancesQueryList)
};

/// The seconds of frame time from that time of day to the end of the stage; negative after it.
float SecondsLeftOfStage(const ScheduleStage& stage, int gameHour, int gameMinute);

} // namespace Gaolwick
