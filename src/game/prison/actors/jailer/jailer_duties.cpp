/*
 * Builds the machines for the patrol, the desk and the escort, mostly from move states and short
 * states whose entry chooses the next step. The desk and the escort are linked by `RegisterTarget`
 * on the controller: `JoinDesk` clears it, the reception fills it and the escort follows whomever
 * it names.
 */
#include "game/prison/actors/jailer/jailer_duties.h"

#include "engine/core/log.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/jailer_patrol_point.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/inmates/staff/jailer_manager.h"

namespace Gaolwick {
namespace {

constexpr float kEscortDistance = 0.6f;

} // namespace

JSM_Patrol::JSM_Patrol(JailerController& owner) : StateMachine(Engine::kNeedsExitTime) {
    ActorMoveSate& move = Add<ActorMoveSate>("PatrolMove", owner);
    // Without a point no state is requested, so he remains in "Start". Otherwise the target is set
    // before the walk is requested.
    const auto walkOn = [this, &move, &owner] {
        const Engine::Ref<JailerPatrolPoint> point = JailerPatrolPoint::NextPatrolPoint();
        if (!point) {
            Engine::Log::Warning("The prison has no patrol points, so a jailer on patrol stands where he is");
            return owner.PlayAnim(ActorController::AnimIdle());
        }
        move.SetPosition(point->Object().Position());
        RequestStateChange("PatrolMove");
    };
    // The manager is told at each point reached, not after a round of them, and "Start" then picks
    // the next point.
    const auto arrive = [this] {
        JailerManager::Current()->OnJailerPatrolOnce();
        RequestStateChange("Start");
    };
    SetStartState("Start");
    AddState("Start", {.onEnter = walkOn});
    AddState("MoveComplete", {.onEnter = arrive});
    AddTransition("PatrolMove", "MoveComplete", [&move] { return move.MoveComplete(); });
}

JSM_Register::JSM_Register(JailerController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {
    AddState("Start", {.onEnter = [this] { JoinDesk(); }});
}

void JSM_Register::JoinDesk() {
    _owner.RegisterTarget = nullptr;
    const std::shared_ptr<DoInteractionFixedWorkState> work = _owner.RegisterWorkTarget->JoinWork(_owner);
    // The callback is stored in the work state itself, so it holds that state by reference; a
    // shared pointer here would keep the state alive through itself. An actor who is no prisoner
    // leaves `RegisterTarget` null, and the escort then ends at once.
    work->OnReception = [this, &desk = *work] {
        _owner.RegisterTarget = dynamic_cast<PrisonerController*>(desk.FixedState()->Actor().Get());
    };
    // The work state comes from the desk, so it can be added only now, not in the constructor.
    AddState("Work", work);
    RequestStateChange("Work");
}

JSM_Escort::JSM_Escort(JailerController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner),
      _approach(Add<ActorMoveSate>(JS_Escort::MoveToPrisonerBack, owner)),
      _follow(Add<ActorMoveSate>(JS_Escort::EscortMove, owner)) {
    // He keeps catching up with the prisoner, and must not stand still each time.
    _follow.EndAnim = &ActorController::AnimWalk();
    SetStartState(JS_Escort::Start);
    AddState(JS_Escort::Start, {.onEnter = [this] { Approach(); }});
    AddState(JS_Escort::StartEscort, {.onEnter = [this] { SetOff(); }});
    AddState(JS_Escort::EscortComplete);
    // This holds for every step of the escort. `Approach` makes the link on entry to `Start`, so a
    // normal escort does not end here before it begins.
    AddTransitionFromAny(JS_Escort::EscortComplete, [this] { return !HasPrisoner(); });
    AddTransition(JS_Escort::MoveToPrisonerBack, JS_Escort::StartEscort, [this] { return _approach.MoveComplete(); });
    AddTriggerTransition("EnterPrisonComplete", JS_Escort::EscortMove, JS_Escort::EscortComplete);
}

void JSM_Escort::OnLogic() {
    // The base runs first, so a step that it has just ended is no longer steered.
    StateMachine::OnLogic();
    if (IsIn(JS_Escort::EscortMove))
        _follow.SetPosition(BehindPrisoner());
}

// The link is cleared only while it still names this jailer. One that the prisoner has dropped or
// given to another is left alone.
void JSM_Escort::OnExit() {
    if (HasPrisoner())
        _owner.RegisterTarget->EscortJailer = nullptr;
    StateMachine::OnExit();
}

bool JSM_Escort::HasPrisoner() const {
    return _owner.RegisterTarget && _owner.RegisterTarget->EscortJailer.Get() == &_owner;
}

// With the prisoner at z = 5 and a forward of (0, 0, 1), the place is at z = 4.4.
Engine::Vec3 JSM_Escort::BehindPrisoner() const {
    const Engine::SceneObject& prisoner = _owner.RegisterTarget->Object();
    return prisoner.Position() - prisoner.Forward() * kEscortDistance;
}

void JSM_Escort::Approach() {
    if (!_owner.RegisterTarget)
        return RequestStateChange(JS_Escort::EscortComplete);
    _owner.RegisterTarget->EscortJailer = &_owner;
    _approach.SetPosition(BehindPrisoner());
    RequestStateChange(JS_Escort::MoveToPrisonerBack);
}

// The prisoner's speed is taken once, as they set off, so that the two keep pace.
void JSM_Escort::SetOff() {
    _follow.MoveSpeed = _owner.RegisterTarget->GetMoveSpeed();
    _follow.SetPosition(BehindPrisoner());
    _owner.RegisterTarget->StartEscortMove();
    RequestStateChange(JS_Escort::EscortMove);
}

} // namespace Gaolwick
