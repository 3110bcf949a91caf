// The beaten rebels cool off in their area's penalty room, and go back to their day one after another.
#include "engine/core/random.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/prisoner/psm_rebellion_penalty.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"
#include "game/prison/level/rooms/room_instance.h"

#include <ranges>

namespace Gaolwick {
namespace {

using Prisoners = std::vector<Engine::Ref<PrisonerController>>;

// Seconds between two who leave the room.
constexpr float kShortestGap = 0.5f;
constexpr float kLongestGap = 1;

/// Says whether all have arrived and are restored.
bool Recover(const Prisoners& prisoners) {
    const RebellionConfig& config = RebellionConfig::Instance();
    // The loop does not stop at the first who is not ready, because Add also does the restoring
    // and the others would miss their step.
    bool isReady = true;
    for (const auto& prisoner : prisoners) {
        const PSM_RebellionPenalty& penalty = prisoner->PrisonerSM->RebellionPenalty;
        // Somebody whose penalty state is not active counts as arrived, so he cannot hold up the
        // room. One who is walking gets no step, as the test below then skips Add.
        const bool isWalking = penalty.IsActive() && !penalty.IsIn(PS_RebellionPenalty::MoveToPenaltyComplete);
        if (isWalking || !prisoner->Record->Attributes.Add(config.RebellionPenaltyRecoveryRate,
                                                           config.RebellionPenaltyRecoveryLimit))
            isReady = false;
    }
    return isReady;
}

} // namespace

void RebellionContext::OnStartToPenalty(PrisonerController& prisoner, RoomInstance& room) {
    Prisoners& waiting = _allPenaltyState[room.Id()];
    // Entering twice must not list him twice, or he would be restored at double speed and released
    // twice.
    if (std::ranges::count(waiting, Engine::Ref(&prisoner)) == 0)
        waiting.push_back(prisoner);
    prisoner.PenaltyRoom = room;
}

void RebellionContext::OnLeaveRebellionPenalty(PrisonerController& prisoner, const RoomInstance& room) {
    if (Prisoners* waiting = _allPenaltyState.Find(room.Id())) {
        std::erase(*waiting, &prisoner);
        // An empty room would pass Recover as ready, so its entry goes with its last prisoner.
        if (waiting->empty())
            _allPenaltyState.Remove(room.Id());
    }
    prisoner.PenaltyRoom = nullptr;
}

void RebellionContext::UpdatePenaltyPrisoner() {
    // The ready rooms are collected first because removing an entry would disturb the loop over
    // the map.
    std::vector<int> readyRooms;
    for (const auto& [roomId, waiting] : _allPenaltyState)
        if (Recover(waiting))
            readyRooms.push_back(roomId);

    for (const int roomId : readyRooms) {
        // The copy outlives the entry, so a prisoner who reports his leaving during the release
        // finds no list to change.
        const Prisoners leaving = _allPenaltyState.At(roomId);
        _allPenaltyState.Remove(roomId);
        float waitTime = 0;
        // The last enrolled leaves first and without delay. Of three, the second waits 0.5 to 1
        // second and the third 1 to 2.
        for (const auto& prisoner : leaving | std::views::reverse) {
            prisoner->PenaltyRoom = nullptr;
            prisoner->PrisonerSM->ReleaseRebellionPenalty(waitTime);
            waitTime += Engine::Random::Range(kShortestGap, kLongestGap);
        }
    }
}

} // namespace Gaolwick
