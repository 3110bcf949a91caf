/*
 * Joins a jailer's duties into one machine and decides how he passes between them. Triggers take
 * him to the desk, away from it and on to the escort, while conditions return him from a finished
 * escort or fight. Fights and rebellions come through direct calls that interrupt his present
 * duty.
 */
#include "game/prison/actors/jailer/jailer_state_machine.h"

#include "game/prison/actors/jailer/jailer_duties.h"
#include "game/prison/actors/jailer/jsm_blocked_fight.h"
#include "game/prison/actors/jailer/jsm_blocked_rebellion.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {

JailerStateMachine::JailerStateMachine(JailerController& owner)
    : StateMachine(Engine::kNeedsExitTime),
      BlockedRebellion(Add<JSM_BlockedRebellion>(JailerState::BlockedRebellion, owner)),
      BlockedFight(Add<JSM_BlockedFight>(JailerState::BlockedFight, owner)) {
    SetStartState(JailerState::Start);
    AddState(JailerState::Start, {.onEnter = [this] { RequestStateChange(JailerState::Patrol); }});
    Add<JSM_Patrol>(JailerState::Patrol, owner);
    Add<JSM_Register>(JailerState::Register, owner);
    const JSM_Escort& escort = Add<JSM_Escort>(JailerState::Escort, owner);

    AddTriggerTransitionFromAny("ToRegister", JailerState::Register);
    AddTriggerTransitionFromAny("ExitRegister", JailerState::Patrol);
    // The desk's machine is built with `kNeedsExitTime`, so the change is forced and does not wait
    // for its consent.
    AddTriggerTransitionFromAny("WorkReceptionComplete", JailerState::Escort, {}, Engine::kForced);
    AddTransition(JailerState::Escort, JailerState::Patrol, [&escort] { return escort.EscortComplete(); });
    AddTransition(
        JailerState::BlockedFight, JailerState::Patrol, [this] { return BlockedFight.IsOver(); }, Engine::kForced);
}

void JailerStateMachine::ToBlockedFight(const std::shared_ptr<FightContext>& fight) {
    // The fight is set before the state is requested, because `Approach` reads it on entry.
    BlockedFight.Fight = fight;
    RequestStateChange(JailerState::BlockedFight, Engine::kForced);
}

void JailerStateMachine::ToBlockedRebellion(RebellionContext& context) {
    // A second call during a rebellion changes nothing: he keeps the first context and his present
    // step.
    if (IsIn(JailerState::BlockedRebellion))
        return;
    BlockedRebellion.Context = context;
    RequestStateChange(JailerState::BlockedRebellion, Engine::kForced);
}

// In any other state this does nothing, so a late release cannot break off a new duty.
void JailerStateMachine::ReleaseRebellion() {
    if (IsIn(JailerState::BlockedRebellion))
        RequestStateChange(JailerState::Patrol, Engine::kForced);
}

} // namespace Gaolwick
