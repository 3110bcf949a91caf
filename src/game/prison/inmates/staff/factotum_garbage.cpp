/*
 * Tracks the litter in each room and finds cleaners for it. Actors who enter or leave change their
 * room's chance of litter, and a timer draws against that chance in the unlocked rooms. Spots
 * report in through OnNewGarbage and are then found by nearness or offered to the cleaners.
 * Everything meets in _roomGarbage, whose records are made on first use.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/progress/guide_progress.h"
#include "game/prison/actors/factotum/factotum_state_machine.h"
#include "game/prison/actors/interactions/interaction_fixed_garbage.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

#include <limits>

namespace Gaolwick {
namespace {

using Engine::Ref;

/// Visitors drop nothing.
float ChanceOfLitter(const ActorController& actor) {
    // Id 0 is tested first, so the actor's data is not read for it. An actor whose row is of
    // another type also gets a chance of 0.
    const PrisonActor* row = actor.ActorId() != 0 ? actor.ActorData().As<PrisonActor>() : nullptr;
    return row ? row->ProbabilitySpawnGarbage : 0;
}

} // namespace

RoomFactotumInfo& FactotumManager::GetRoomFactotumInfo(RoomInstance& room) {
    RoomFactotumInfo& info = _roomGarbage[room.Id()];
    info.Room = room;
    return info;
}

const RoomFactotumInfo* FactotumManager::FindRoomFactotumInfo(const RoomInstance& room) const {
    return _roomGarbage.Find(room.Id());
}

Ref<InteractionFixedGarbage> FactotumManager::FindNearestGarbage(const Engine::Vec3& position) const {
    Ref<InteractionFixedGarbage> nearest;
    // Starting at infinity lets the first usable spot win at any distance. The comparison is
    // strict, so of two spots at 2.5 the one met first stays. With no usable spot the result is
    // null.
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& [roomId, info] : _roomGarbage) {
        if (!info.Room->IsUnlocked())
            continue;
        for (const Ref<InteractionFixedGarbage>& spot : info.AllGarbage) {
            const float distance = glm::distance(spot->Object().Position(), position);
            if (spot->Show() && !spot->Lock && distance < shortest) {
                nearest = spot;
                shortest = distance;
            }
        }
    }
    return nearest;
}

void FactotumManager::OfferGarbage(InteractionFixedGarbage& garbage) const {
    // Stops at the first cleaner who accepts, in list order, so one spot isn't given to two of
    // them here.
    for (const auto& cleaner : _staff)
        if (cleaner->FactotumStateMachine->FSM_Clean.OnGarbageSpawn(garbage))
            return;
}

void FactotumManager::UpdateGarbageSpawn() {
    if (!Progress::HasSeenOpening())
        return;
    _garbageSpawnTime -= Engine::Time::Delta();
    if (_garbageSpawnTime > 0)
        return;
    // The countdown restarts at the full interval, and time run over in a long frame is not
    // carried forward.
    _garbageSpawnTime = StaffConfig::Instance().SpawnGarbageInterval;
    for (const Ref<RoomInstance>& room : RoomInstanceManager::Current()->RoomInstanceList()) {
        if (!room->IsUnlocked())
            continue;
        RoomFactotumInfo& info = GetRoomFactotumInfo(*room);
        // The chance is the sum over those in the room: two actors of 0.05 each give 0.1 to draw
        // against. A room at its maximum is skipped before a number is drawn.
        if (info.ShowGarbageCount() < info.MaxGarbageCount() && info.ProbabilitySpawnGarbage >= Engine::Random::Value())
            info.GarbageSpawn(false);
    }
}

void FactotumManager::OnNewGarbage(Ref<InteractionFixedGarbage> garbage) {
    const Ref<RoomInstance> room = PrisonUtility::GetRoomInstance(*garbage);
    if (!room)
        return;
    RoomFactotumInfo& info = GetRoomFactotumInfo(*room);
    garbage->RoomFactotumInfo = info;
    info.AllGarbage.push_back(garbage);
    // Runs for each spot that registers, which brings the litter up to the room's count step by
    // step. With a count of 2, and each call showing one spot, the first two registrations spawn
    // and the third doesn't.
    if (info.ShowGarbageCount() < GetRoomInstanceGarbageCount(room->Id()))
        info.GarbageSpawn(true);
}

void FactotumManager::OnActorEnterRoom(Ref<RoomInstance> room, Ref<ActorController> actor) {
    RoomFactotumInfo& info = GetRoomFactotumInfo(*room);
    info.ProbabilitySpawnGarbage += ChanceOfLitter(*actor);
    if (auto* prisoner = dynamic_cast<PrisonerController*>(actor.Get()))
        prisoner->GarbageDebuffFactor = info.GarbageDebuffFactor();
}

// A prisoner keeps the room's effect on him until he enters the next.
void FactotumManager::OnActorLeaveRoom(Ref<RoomInstance> room, Ref<ActorController> actor) {
    RoomFactotumInfo& info = GetRoomFactotumInfo(*room);
    // Takes back what entering added. The floor of 0 keeps rounding in the repeated sums from
    // leaving a negative chance.
    info.ProbabilitySpawnGarbage = std::max(0.0f, info.ProbabilitySpawnGarbage - ChanceOfLitter(*actor));
}

} // namespace Gaolwick
