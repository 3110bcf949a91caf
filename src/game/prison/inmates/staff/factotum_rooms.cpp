/*
 * Keeps the garbage count of a room in step with the spots that show a piece, and finds a free tub
 * in the laundry. A new piece is shown, counted and then offered to the cleaners, while a removed
 * one is only counted off. Either change passes the new discomfort on to the prisoners in the
 * room.
 */
#include "game/prison/inmates/staff/factotum_rooms.h"

#include "engine/core/random.h"
#include "game/prison/actors/interactions/interaction_fixed_garbage.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;

Ref<InteractionBase> LaundryInfo::FindDollyTub() const {
    for (const Ref<InteractionBase>& tub : DollyTubList)
        if (tub->CanReceive())
            return tub;
    return nullptr;
}

int RoomFactotumInfo::MaxGarbageCount() const {
    return std::min(static_cast<int>(AllGarbage.size()), Room->RoomInfo().MaxGarbageCount);
}

// It grows with each piece on show: a configured factor of 0.3 and three pieces give 0.9.
float RoomFactotumInfo::GarbageDebuffFactor() const {
    return StaffConfig::Instance().GarbageDebuffFactor * static_cast<float>(_showGarbageCount);
}

RoomFactotumInfo::Spots RoomFactotumInfo::GetGarbageList(bool isShow) const {
    Spots spots = AllGarbage;
    std::erase_if(spots, [isShow](const auto& spot) { return spot->Show() != isShow; });
    return spots;
}

void RoomFactotumInfo::GarbageSpawn(bool init) {
    // Hidden spots are the only limit applied here; MaxGarbageCount is not consulted.
    const Spots free = GetGarbageList(false);
    if (free.empty())
        return;
    InteractionFixedGarbage& spot = *Engine::Random::Pick(free);
    spot.SetShow(true);
    ++_showGarbageCount;
    UpdateGarbageDebuffFactor();
    if (!init)
        FactotumManager::Current()->SetRoomInstanceGarbageCount(Room->Id(), _showGarbageCount);
    FactotumManager::Current()->OfferGarbage(spot);
}

// The spot keeps its own Show flag here, and GarbageSpawn cannot pick it again until that is
// cleared.
void RoomFactotumInfo::CleanGarbage() {
    --_showGarbageCount;
    FactotumManager::Current()->SetRoomInstanceGarbageCount(Room->Id(), _showGarbageCount);
    UpdateGarbageDebuffFactor();
}

void RoomFactotumInfo::UpdateGarbageDebuffFactor() const {
    // The value is assigned, not added, so repeated calls do not pile up and a count of zero
    // clears it.
    for (const Ref<ActorController>& actor : Room->ActorsInRoom())
        if (auto* prisoner = dynamic_cast<PrisonerController*>(actor.Get()))
            prisoner->GarbageDebuffFactor = GarbageDebuffFactor();
}

} // namespace Gaolwick
