/*
 * Plays both sides of a fight as two machines that meet in one shared `FightContext`. The beater
 * walks up twice, tells the context of his first arrival, and drives its attack update while he is
 * in `Attack`. The victim cowers, turned towards him. The same trigger sends each of them to wait
 * for the outcome, and each gives up his context when his machine is left.
 */
#include "game/prison/actors/prisoner/psm_fight.h"

#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/fights/fight_context.h"

namespace Gaolwick {
namespace {

using Engine::kForced;

constexpr float kTurnSeconds = 0.15f;

Engine::Tween TurnTo(PrisonerController& prisoner, const PrisonerController& other) {
    return Engine::Tweens::LookAt(prisoner.Object(), other.Position(), kTurnSeconds).SetRealTime();
}

void Sulk(PrisonerController& prisoner) {
    prisoner.PlayAnim(FightConfig::Instance().FightWaitProcessAnim_Prisoner);
}

/// The context is given up first, so that the prisoner no longer counts as fighting while the fight ends.
void LeaveFight(std::shared_ptr<FightContext>& context) {
    // The local pointer keeps the fight alive during the call, even if this was its last owner. A
    // second call finds null and reports nothing.
    if (const auto fight = std::exchange(context, nullptr))
        fight->OnFighterLeft();
}

} // namespace

PSM_BeaterPrison::PSM_BeaterPrison(PrisonerController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {}

void PSM_BeaterPrison::Build() {
    using enum PS_BeaterPrison;
    _approach = &Add<ActorMoveSate>(ApproachedVictim, _owner);
    _moveToAttackLocation = &Add<ActorMoveSate>(MoveToAttackLocation, _owner);
    // The context is told before the second walk is planned, so that `WalkToVictim` reads the
    // position that the victim has after the news.
    const auto stopVictim = [this] {
        Context->OnBattererApproachedVictim();
        WalkToVictim(MoveToAttackLocation, *_moveToAttackLocation);
    };
    SetStartState(Start);
    AddState(Start, {.onEnter = [this] { WalkToVictim(ApproachedVictim, *_approach); }});
    AddState(ApproachedVictimComplete, {.onEnter = stopVictim, .needsExitTime = true});
    AddState(MoveToAttackLocationComplete,
             {.onEnter = [this] { RequestStateChange(Attack, kForced); }, .needsExitTime = true});
    // The turn may still be running when he leaves, so it is killed on exit and cannot go on
    // rotating him in a later state.
    AddState(Attack, {.onEnter = [this] { StartAttack(); },
                      .onLogic = [this] { Context->UpdateBeaterAttack(); },
                      .onExit = [this] { _doLookAt.Kill(); },
                      .needsExitTime = true});
    AddState(WaitProcess, {.onEnter = [this] { Sulk(_owner); }, .needsExitTime = true});
    AddTransition(
        ApproachedVictim, ApproachedVictimComplete, [this] { return _approach->MoveComplete(); }, kForced);
    AddTransition(
        MoveToAttackLocation, MoveToAttackLocationComplete, [this] { return _moveToAttackLocation->MoveComplete(); },
        kForced);
    AddTriggerTransition("OnStartWaitProcess", Attack, WaitProcess, {}, kForced);
}

void PSM_BeaterPrison::OnExit() {
    // The base class exits first, so that a step that is shutting down can still use the context.
    StateMachine::OnExit();
    LeaveFight(Context);
}

void PSM_BeaterPrison::WalkToVictim(PS_BeaterPrison step, ActorMoveSate& move) {
    // A listener may have ended the fight when the victim was reached.
    if (!Context)
        return;
    // He halts at attack distance instead of on the victim's spot. The goal is read once per walk
    // and does not follow a victim who moves on.
    move.EndReachedDistance = FightConfig::Instance().FightAttackDistance;
    move.SetPosition(Context->Victim->Position());
    RequestStateChange(step, kForced);
}

// Needs a context with a victim, as does the attack update that follows.
void PSM_BeaterPrison::StartAttack() {
    _doLookAt = TurnTo(_owner, *Context->Victim);
    _owner.PlayAnim(FightConfig::Instance().FightAttackAnim);
}

PSM_VictimPrison::PSM_VictimPrison(PrisonerController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {}

void PSM_VictimPrison::Build() {
    using enum PS_VictimPrison;
    AddState(Start,
             {.onEnter = [this] { StartCowering(); }, .onExit = [this] { StopCowering(); }, .needsExitTime = true});
    AddState(WaitProcess, {.onEnter = [this] { Sulk(_owner); }, .needsExitTime = true});
    AddTriggerTransition("OnStartWaitProcess", Start, WaitProcess, {}, kForced);
}

void PSM_VictimPrison::OnExit() {
    StateMachine::OnExit();
    LeaveFight(Context);
}

void PSM_VictimPrison::StartCowering() {
    _owner.PlayAnim(FightConfig::Instance().WasBeatenAnim);
    _doLookAt = TurnTo(_owner, *Context->Beater);
}

// Runs on every way out of `Start`, so the health display is gone before he waits for the outcome.
// The display itself may be missing.
void PSM_VictimPrison::StopCowering() {
    _doLookAt.Kill();
    if (_owner.WorldUi)
        _owner.WorldUi->CloseHp();
}

} // namespace Gaolwick
