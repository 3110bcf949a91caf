/*
 * Sends a rebel to the penalty room of his cell area and keeps him there until `WaitRelease` is
 * requested from outside. From then on a countdown decides when `Release` is raised, which the
 * prisoner's own machine polls. The room is held from `SetOff` to `LeaveRoom`, and the rebellion's
 * context is told at both ends.
 */
#include "game/prison/actors/prisoner/psm_rebellion_penalty.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

/// They spread this far around the room's point, so that they do not all stand in one another.
constexpr float kCrowdRadius = 1.5f;
/// A spot that takes a longer way round than this many radii lies beyond a wall.
constexpr float kDetourFactor = 1.2f;

} // namespace

PSM_RebellionPenalty::PSM_RebellionPenalty(PrisonerController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner) {}

void PSM_RebellionPenalty::Build() {
    using enum PS_RebellionPenalty;
    _moveToPenalty = &Add<ActorMoveSate>(MoveToPenalty, _owner);
    SetStartState(Start);
    AddState(Start, {.onEnter = [this] { SetOff(); }});
    AddState(MoveToPenaltyComplete,
             {.onEnter = [this] { _owner.PlayAnim(FightConfig::Instance().FightWaitProcessAnim_Prisoner); }});
    AddState(WaitRelease, {.onEnter = [this] { LeaveRoom(); }, .onLogic = [this] { Wait(); }});
    AddTransition(MoveToPenalty, MoveToPenaltyComplete, [this] { return _moveToPenalty->MoveComplete(); });
}

void PSM_RebellionPenalty::OnExit() {
    StateMachine::OnExit();
    LeaveRoom();
}

void PSM_RebellionPenalty::SetOff() {
    using enum PS_RebellionPenalty;
    _penaltyRoom = RoomInstanceManager::Current()->GetRoomInstancesByType_CA(PrisonRoomType::Penalty,
                                                                             _owner.OwnerCellAreaId(), true);
    // Lowers a flag left from an earlier penalty, which would otherwise free him at once. Without
    // a room it is raised instead, as no walk will follow and nothing else here would let him out.
    Release = !_penaltyRoom;
    if (!_penaltyRoom)
        return Engine::Log::Warning(
            Engine::Format("The cell area {0} has no penalty room for its rebels", _owner.OwnerCellAreaId()));

    PrisonerManager::Current()->RebellionContext().OnStartToPenalty(_owner, *_penaltyRoom);
    _moveToPenalty->SetPosition(
        PrisonUtility::RandomNavPosition(_penaltyRoom->ArtInfo().SpawnPoint, 0, kCrowdRadius, kDetourFactor));
    RequestStateChange(MoveToPenalty);
}

// With 1 second left and frames of 0.25, the fourth call reaches 0 and releases him. A time of
// zero or less releases him at the first call.
void PSM_RebellionPenalty::Wait() {
    WaitReleaseTime -= Engine::Time::Delta();
    Release = WaitReleaseTime <= 0;
}

void PSM_RebellionPenalty::LeaveRoom() {
    // Both the entry to `WaitRelease` and the exit of the machine come here. Emptying the member
    // first makes the report go out once per stay, and not at all if no room was found.
    const Engine::Ref<RoomInstance> room = std::exchange(_penaltyRoom, nullptr);
    if (const auto prisoners = PrisonerManager::Current(); prisoners && room)
        prisoners->RebellionContext().OnLeaveRebellionPenalty(_owner, *room);
}

} // namespace Gaolwick
