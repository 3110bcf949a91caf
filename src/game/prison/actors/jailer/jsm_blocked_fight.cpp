/*
 * Brings a jailer to the victim of a fight, turns him toward the scene and reports to the fight
 * that the waiting can start. The fight is held weakly, so each step locks it anew and does
 * nothing once it is gone or has no victim. This machine never leaves by itself: its parent polls
 * `IsOver` and sends him back to `Patrol`.
 */
#include "game/prison/actors/jailer/jsm_blocked_fight.h"

#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/fights/fight_context.h"

namespace Gaolwick {
namespace {

/// How near he comes to the victim: close enough to pull them apart, not in the way of the blows.
constexpr float kStandDistance = 1.2f;

} // namespace

JSM_BlockedFight::JSM_BlockedFight(JailerController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner),
      _move(Add<ActorMoveSate>(JS_BlockedFight::MoveToFightLocation, owner)) {
    SetStartState(JS_BlockedFight::Start);
    AddState(JS_BlockedFight::Start, {.onEnter = [this] { Approach(); }});
    AddState(JS_BlockedFight::WaitProcess, {.onEnter = [this] { StandOver(); }});
    AddTransition(JS_BlockedFight::MoveToFightLocation, JS_BlockedFight::WaitProcess,
                  [this] { return _move.MoveComplete(); });
}

bool JSM_BlockedFight::IsOver() const {
    const std::shared_ptr<FightContext> fight = Fight.lock();
    return !fight || !fight->Victim;
}

void JSM_BlockedFight::Approach() {
    if (IsOver())
        return;
    const std::shared_ptr<FightContext> fight = Fight.lock();
    // The victim's place is read once, on entry, and is not followed during the walk.
    _move.SetPosition(fight->Victim->Object().Position());
    _move.EndReachedDistance = kStandDistance;
    RequestStateChange(JS_BlockedFight::MoveToFightLocation);
}

void JSM_BlockedFight::StandOver() {
    if (IsOver())
        return;
    const std::shared_ptr<FightContext> fight = Fight.lock();
    const Engine::Vec3 toFight = fight->Victim->Object().Position() - _owner.Object().Position();
    // Height is left out so that he turns without tilting. At 0.01 or less there is no usable
    // direction, and he keeps the one he has.
    if (glm::length(Engine::Vec2(toFight.x, toFight.z)) > 0.01f)
        _owner.Object().LookAt(_owner.Object().Position() + Engine::Vec3(toFight.x, 0, toFight.z));
    _owner.PlayAnim(FightConfig::Instance().FightWaitProcessAnim_Jailer);
    fight->OnStartWaitProcess();
}

} // namespace Gaolwick
