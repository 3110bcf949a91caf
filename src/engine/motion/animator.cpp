/*
 * Runs a state machine over named clips: each update first looks for a transition to take, then
 * moves the time of the current state and poses the object if that time changed. Triggers, flags
 * and speed factors share one map of floats, so a name means the same value in each use.
 * `_current` points into `_states`, so that list must not change while a state is current. State
 * names are resolved by one lookup that throws.
 */
#include "engine/motion/animator.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::SetFloat(std::string_view name, float value) {
    _parameters.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorState& state = StateNamed(name);
    // The new state and time are in place before any behaviour is told, so a behaviour that asks
    // for the current state, or calls Play, already finds the new one.
    const AnimatorState* left = std::exchange(_current, &state);
    _time = normalizedTime * state.clip.Length();
    state.clip.Sample(Object(), _time);
    if (left)
        Notify(*left, &AnimatorStateBehaviour::OnStateExit);
    // A behaviour may have changed the state again during its exit notice. This state is then no
    // longer current and is not announced.
    if (_current == &state)
        Notify(state, &AnimatorStateBehaviour::OnStateEnter);
}

std::string_view Animator::CurrentState() const {
    return _current ? std::string_view(_current->name) : std::string_view();
}

void Animator::OnBuilt() {
    for (const AnimatorState& state : _states)
        if (!state.next.empty())
            StateNamed(state.next);
    // Looking the targets up here makes a misspelt one fail at build time. `from` is not checked:
    // an unknown name there just never matches.
    for (const AnimatorTransition& transition : _transitions)
        StateNamed(transition.to);
}

void Animator::OnEnable() {
    // A state that was asked for while the object was inactive is kept.
    if (!_current && !_states.empty())
        Play(_states.front().name);
}

void Animator::OnUpdate() {
    if (_current)
        TakeTransition();
    // The notices sent by a transition can lead to a disable, which clears `_current`.
    if (!_current)
        return;
    const AnimatorState& state = *_current;
    const float speed = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    const float length = state.clip.Length();
    const float moved = _time + speed * (_realTime ? Time::UnscaledDelta() : Time::Delta());
    // With a length of 2, moving 0.3 from 1.9 gives 0.2 in a loop and 2 otherwise. A loop of no
    // length is clamped to 0.
    const float time = state.loop && length > 0 ? Repeat(moved, length) : std::clamp(moved, 0.0f, length);
    if (std::exchange(_time, time) != time)
        state.clip.Sample(Object(), time);
    // The exact comparison works because the clamp returns the bound itself. A state that runs
    // backwards ends at 0, so when entered at 0 it hands over in its first update.
    if (!state.loop && !state.next.empty() && time == (speed < 0 ? 0 : length))
        Play(state.next);
}

void Animator::OnDisable() {
    _current = nullptr;
    // Flags and speed factors outlast a disable; values under trigger names do not.
    for (const AnimatorTransition& transition : _transitions)
        _parameters.erase(transition.trigger);
}

const AnimatorState& Animator::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::name);
    if (found == _states.end())
        throw Error(Format("the animator of \"{0}\" has no state \"{1}\"", Object().Path(), name));
    return *found;
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : _transitions) {
        if (!transition.from.empty() && transition.from != _current->name)
            continue;
        const bool isTriggered = !transition.trigger.empty() && GetFloat(transition.trigger) != 0;
        // A flag is not used up, so without the check on the current state it would restart its
        // target every frame. A trigger may restart it.
        const bool isFlagged = !transition.flag.empty() && transition.to != _current->name &&
                               (GetFloat(transition.flag) != 0) == transition.is;
        // The reset comes before Play, so that a behaviour which sets the trigger again during the
        // change is not undone.
        if (isTriggered)
            ResetTrigger(transition.trigger);
        if (isTriggered || isFlagged)
            return Play(transition.to);
    }
}

void Animator::Notify(const AnimatorState& state, void (AnimatorStateBehaviour::*notice)(const AnimatorState&)) {
    for (const Ref<AnimatorStateBehaviour>& behaviour : Object().GetComponents<AnimatorStateBehaviour>())
        if (behaviour && behaviour->state == state.name)
            ((*behaviour).*notice)(state);
}

} // namespace Engine
