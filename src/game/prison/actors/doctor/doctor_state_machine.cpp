/*
 * Runs a doctor's roaming in the clinic and his work at a sickbed. No transition between the two
 * is added here. On entry, the work machine joins the interaction of the bed in Sickbed and moves
 * into the state that it gets back; on exit it undoes both links.
 */
#include "game/prison/actors/doctor/doctor_state_machine.h"

#include "game/prison/actors/doctor/doctor_controller.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/cinic_state.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

constexpr float kRoamingRange = 4;
constexpr float kShortestPause = 2;
constexpr float kLongestPause = 6;

} // namespace

DoctorStateMachine::DoctorStateMachine(DoctorController& owner)
    : StateMachine(Engine::kNeedsExitTime), WorkStateMachine(Add<DoctorWorkStateMachine>(DoctorState::Work, owner)) {
    ActorIdleState& roaming = Add<ActorIdleState>(DoctorState::Roaming, owner);
    roaming.Position = owner.CinicState->CinicRoom->ArtInfo().SpawnPoint;
    roaming.RandomRange = kRoamingRange;
    roaming.MinRandomTime = kShortestPause;
    roaming.MaxRandomTime = kLongestPause;
    // Work was added first, by the initialiser list, but cannot be the start: JoinSickbed would
    // use a Sickbed that is still null.
    SetStartState(DoctorState::Roaming);
}

DoctorWorkStateMachine::DoctorWorkStateMachine(DoctorController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner) {
    AddState("Start", {.onEnter = [this] { JoinSickbed(); }});
}

void DoctorWorkStateMachine::OnExit() {
    StateMachine::OnExit();
    // Each member is emptied before the call on it, so a repeated exit finds nothing left to undo.
    if (const auto work = std::exchange(_workState, nullptr))
        work->UnlinkUsers();
    if (const Engine::Ref<SickbedState> sickbed = std::exchange(Sickbed, nullptr))
        sickbed->SetDoctor(nullptr);
}

void DoctorWorkStateMachine::JoinSickbed() {
    _workState = Sickbed->Interaction->JoinWork(_owner);
    // Lets him be called away from the bed without waiting for the work to allow it.
    _workState->SetNeedsExitTime(false);
    AddState("Work", _workState);
    RequestStateChange("Work");
}

} // namespace Gaolwick
