/*
 * Collects what a cell offers its prisoners and finds them a place to sleep. Init ties the object
 * to its room and the nearest bathhouse, and Register then sorts the interactions into beds and
 * the rest. Beds are keyed by item instance id, the same id that a prisoner's record stores. No
 * place is marked as taken here: that follows from the records alone.
 */
#include "game/prison/inmates/prisoner_room_info.h"

#include "game/prison/actors/interactions/interaction_fixed_bed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;

void PrisonerRoomInfo::Init(Gaolwick::RoomInstance& cell) {
    RoomInstance = cell;
    Bathhouse = PrisonUtility::NearestRoomInstance(cell.Object().Position(), PrisonRoomType::Bathhouse);
    if (Bathhouse)
        BathhouseClothesPoint = Bathhouse->GetComponentInChildren<CleanClothesPoint>();
}

int PrisonerRoomInfo::Register(InteractionBase& interaction) {
    const Ref<InteractionFixedBed> bed = Ref(&interaction).As<InteractionFixedBed>();
    if (!bed) {
        if (std::ranges::count(OtherInteractionList, Ref(&interaction)) == 0)
            OtherInteractionList.push_back(interaction);
        return 0;
    }
    const Ref<ItemInstance> item = PrisonUtility::BelongsToType(interaction, PrisonItemType::Bed);
    // A bed interaction without a bed item, or one whose item is already filed, adds no places, so
    // a caller who sums the results counts no bed twice.
    if (!item || !BedItemInstanceMap.TryAdd(item->Id(), item))
        return 0;
    BedInteractionMap[item->Id()] = bed;
    return static_cast<int>(bed->Points().size());
}

Ref<InteractionFixedBed> PrisonerRoomInfo::GetBed(const PrisonerController& prisoner) const {
    return BedInteractionMap.GetOr(prisoner.Record->BedItemInstanceId);
}

std::optional<SleepingPlace> PrisonerRoomInfo::FindFreePlace(const PrisonerRoomRecord& roomRecord) const {
    // If bed 7 has two points and one record holds place 0 there, the result is bed 7, place 1.
    // The place must be written into a listed record before the next call, or the same one is
    // found again.
    for (const auto& [bedId, bed] : BedInteractionMap) {
        for (SleepingPlace place{bedId, 0}; place.BedIndex < std::ssize(bed->Points()); ++place.BedIndex) {
            const auto sleepsThere = [&place](const auto& record) {
                return record->BedItemInstanceId == place.BedItemInstanceId && record->BedIndex == place.BedIndex;
            };
            if (std::ranges::none_of(roomRecord.PrisonerList, sleepsThere))
                return place;
        }
    }
    return std::nullopt;
}

} // namespace Gaolwick
