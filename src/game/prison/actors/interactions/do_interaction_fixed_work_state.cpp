#include "game/prison/actors/interactions/do_interaction_fixed_work_state.h"

#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/states/actor_move_state.h"

namespace Gaolwick {
namespace {

// Takes a copy, because the call may make the state exit, which clears its callbacks.
template <class Function, class... Args>
void Call(Function function, Args&... args) {
    if (function)
        function(args...);
}

} // namespace

DoInteractionFixedWorkState::DoInteractionFixedWorkState(ActorController& owner, InteractionFixed& target,
                                                         Engine::SceneObject& workPoint, InteractionFixedEffect effect)
    : _owner(owner), _target(target), _workPoint(workPoint), _effect(std::move(effect)),
      _move(Add<ActorMoveSate>("MoveToWork", owner)) {
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { WalkToWork(); }});
    AddState("WorkIdle", {.onEnter = [this] { StandReady(); }});
    AddState("Work", {.onEnter = [this] { _effectInstances.Play(_effect, *_owner, *_workPoint); },
                      .onExit = [this] { _effectInstances.Clear(); },
                      .needsExitTime = true});
    AddTransition("MoveToWork", "WorkIdle", [this] { return _move.MoveComplete(); });
    AddTriggerTransition("Reception", "WorkIdle", "Work");
    AddTriggerTransition("WorkReceptionComplete", "Work", "WorkIdle", {}, Engine::kForced);
}

void DoInteractionFixedWorkState::UnlinkUsers() {
    _fixedState = nullptr;
    if (!_target)
        return;
    const std::shared_ptr<State> keepAlive = shared_from_this();
    for (const auto& user : _target->InteractActors())
        if (user->WorkState.get() == this)
            user->WorkState = nullptr;
}

void DoInteractionFixedWorkState::PreReception(DoInteractionFixedState& user) {
    if (!_stateExit && CanWork())
        Call(OnPreReception, user);
}

void DoInteractionFixedWorkState::Reception(DoInteractionFixedState& user) {
    if (_stateExit || !CanWork())
        return;
    _fixedState = user;
    Call(OnReception);
    Trigger("Reception");
}

void DoInteractionFixedWorkState::ReceptionComplete(DoInteractionFixedState& user) {
    if (!_stateExit) {
        Call(OnReceptionComplete, user);
        _owner->Fsm.Trigger("WorkReceptionComplete");
    }
    _fixedState = nullptr;
}

void DoInteractionFixedWorkState::ReceptionCancel(DoInteractionFixedState& user) {
    Call(OnReceptionCancel, user);
    // The next user can be at the counter before the last one has left his state.
    if (_fixedState != &user)
        return;
    _fixedState = nullptr;
    // The service was cut short. Left at "Work", he would serve thin air and hold back every change until the next.
    if (IsIn("Work"))
        RequestStateChange("WorkIdle", Engine::kForced);
}

void DoInteractionFixedWorkState::OnExit() {
    _stateExit = true;
    CanWorkFun = nullptr;
    OnReception = nullptr;
    OnPreReception = OnReceptionComplete = OnReceptionCancel = nullptr;
    if (_target)
        _target->ExitWork(*this);
    StateMachine::OnExit();
}

void DoInteractionFixedWorkState::WalkToWork() {
    _move.SetPosition(_workPoint->Position());
    _move.EndForward = _workPoint->Forward();
    _move.MoveAnim = MoveAnim;
    RequestStateChange("MoveToWork");
}

void DoInteractionFixedWorkState::StandReady() {
    _inPlace = true;
    _owner->Object().SetPosition(_workPoint->Position());
    _owner->PlayAnim(ActorController::AnimIdle());
    // A change that waited for the end of a service can happen now.
    StateCanExit();
}

} // namespace Gaolwick
