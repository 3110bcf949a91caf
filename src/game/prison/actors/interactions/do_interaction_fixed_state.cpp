/*
 * Takes one user through a fixed interaction: the walk to his point, a wait for staff where the
 * target has work points, the timed use and its completion. On the way it reports to the target,
 * to the paired member of staff and to the countdown above the character. Completion and exit are
 * separate steps: the first settles a use that ran its full time, while the second gives up
 * whatever is still held, however far he got.
 */
#include "game/prison/actors/interactions/do_interaction_fixed_state.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"

namespace Gaolwick {
namespace {

constexpr float kSnapSeconds = 0.08f;

} // namespace

DoInteractionFixedState::DoInteractionFixedState(ActorController& owner, InteractionFixed& target,
                                                 Engine::SceneObject& point, InteractionFixedEffect effect,
                                                 float duration)
    : _owner(owner), _target(target), _interactPoint(point), _effect(std::move(effect)), _duration(duration),
      _move(Add<ActorMoveSate>("MoveToInteract", owner)) {
    const auto wait = [this] {
        _effectInstances.Play(Engine::Random::Pick(_target->WaitEffects), *_owner, *_interactPoint);
    };
    // Runs on every way out of "Interact", including the forced return to waiting, so that each
    // Start of InteractingInfo gets its End while the target exists.
    const auto endUse = [this] {
        StopEffects();
        if (_target)
            _target->InteractingInfo.End(*_owner);
    };
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { WalkToPoint(); }});
    AddState("MoveToInteractComplete", {.onEnter = [this] { Arrive(); }});
    AddState("WaitStartInteract", {.onEnter = wait, .onExit = [this] { StopEffects(); }, .needsExitTime = true});
    AddState(
        "Interact",
        {.onEnter = [this] { BeginUse(); }, .onLogic = [this] { Use(); }, .onExit = endUse, .needsExitTime = true});
    AddState("InteractionCompletion", {.onEnter = [this] { Complete(); }});
    AddTransitionWhenFinished("MoveToInteract", "MoveToInteractComplete");
    // Forced, because the waiting state needs exit time and nothing in it ever allows the exit.
    AddTransition(
        "WaitStartInteract", "Interact", [this] { return IsServed(); }, Engine::kForced);
}

void DoInteractionFixedState::OnEnter() {
    // The same state can be entered again, and must not begin with the old time or still count as
    // finished.
    _interactiveTimeElapsed = 0;
    SetFinished(false);
    StateMachine::OnEnter();
}

void DoInteractionFixedState::OnExit() {
    StateMachine::OnExit();
    OnStartInteraction = nullptr;
    if (_target)
        _target->CancelReceive(*this);
    // The local pointer keeps the staff state alive during the call. After a completed service
    // that state has already dropped this user, so it reports his leaving and changes nothing
    // else.
    if (const auto staff = std::exchange(WorkState, nullptr))
        staff->ReceptionCancel(*this);
    if (_owner->WorldUi)
        _owner->WorldUi->CloseCountDown();
    if (_target)
        _target->CompleteInfo.OnCancel(*_owner);
}

bool DoInteractionFixedState::IsServed() const {
    // Without work points he serves himself and need not wait. Otherwise staff must be both paired
    // with him and standing at the work point.
    return _target->WorkPoints().empty() || (WorkState && WorkState->InPlace());
}

void DoInteractionFixedState::WalkToPoint() {
    if (WorkState)
        WorkState->PreReception(*this);
    _move.SetPosition(_interactPoint->Position());
    if (_target->IsPreciseOrientation)
        _move.EndForward = _interactPoint->Forward();
    RequestStateChange("MoveToInteract");
}

void DoInteractionFixedState::Arrive() {
    if (_target->IsPrecisePosition)
        _doMove = Engine::Tweens::Move(_owner->Object(), _interactPoint->Position(), kSnapSeconds);
    // Taken out before the call, so that it fires once even if the call leads back here.
    if (const auto onStart = std::exchange(OnStartInteraction, nullptr))
        onStart(*this);
    RequestStateChange(IsServed() ? "Interact" : "WaitStartInteract");
}

void DoInteractionFixedState::BeginUse() {
    // The widgets may ask once more after this state has gone.
    const Engine::Ref<DoInteractionFixedState> self(this);
    // When the state has gone this answers the full duration, so a countdown reads as run out.
    const ElapsedSource elapsed = [self, end = _duration] { return self ? self->_interactiveTimeElapsed : end; };

    _target->CompleteInfo.OnStartInteract(*_target, *_owner, _duration, elapsed);
    if (WorkState)
        WorkState->Reception(*this);
    _effectInstances.Play(_effect, *_owner, *_interactPoint);
    if (_target->IsShowAccelerateUi && _owner->WorldUi)
        _owner->WorldUi->ShowCountDown([duration = _duration] { return duration; }, elapsed,
                                       {this, &DoInteractionFixedState::Accelerate});
    _target->InteractingInfo.Start(*_target, *_owner, _gainTimer);
}

void DoInteractionFixedState::Use() {
    // The staff member has unlinked himself during the use. The elapsed time is kept: a user 4
    // seconds into 10 goes on from 4 when somebody else serves him.
    if (!_target->WorkPoints().empty() && !WorkState) {
        RequestStateChange("WaitStartInteract", Engine::kForced);
    } else if (_interactiveTimeElapsed <= _duration) {
        // Equality still counts as running. After Accelerate has set 10 of 10, one more frame adds
        // its delta and the next one completes the use.
        _interactiveTimeElapsed += Engine::Time::Delta();
        _target->InteractingInfo.Update(*_target, *_owner, _gainTimer);
    } else {
        // "Interact" needs exit time, so the request stays pending until StateCanExit lets it
        // through.
        RequestStateChange("InteractionCompletion");
        StateCanExit();
    }
}

void DoInteractionFixedState::StopEffects() {
    // Completed, so that a patient whose doctor comes within the moment does not stay half in his bed.
    _doMove.Kill(true);
    _effectInstances.Clear();
}

void DoInteractionFixedState::Complete() {
    SetFinished(true);
    _target->CompleteInfo.OnComplete(*_target, *_owner);
    // A copy, because the call runs callbacks and triggers the staff member's machine, which may
    // clear WorkState meanwhile.
    if (const auto staff = WorkState)
        staff->ReceptionComplete(*this);
    // Frees the place at completion, without waiting for him to leave. OnExit calls this again, so
    // CancelReceive has to accept a state that it has already released.
    _target->CancelReceive(*this);
}

} // namespace Gaolwick
