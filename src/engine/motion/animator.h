// Plays one of several named clips on its object, and changes between them on triggers and flags. There is no blending.
//
//     <Animator realTime="true">
//       <Set field="states">[{"name": "Idle"}, {"name": "Open", "clip": "clips/open", "next": "Idle"}]</Set>
//       <Set field="transitions">[{"to": "Open", "trigger": "Open"}]</Set>
//     </Animator>
//
// It begins in its first state each time it is enabled.
#pragma once

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

#include <map>

namespace Engine {

struct AnimatorState {
    std::string name;
    /// May be empty, for a state that leaves the object alone.
    AnimationClip clip;
    bool loop = false;
    float speed = 1;
    /// A float parameter that multiplies the speed. It may be 0 or negative.
    std::string speedParameter;
    /// The state that follows when the clip ends. Without one the last pose is held.
    std::string next;

    FIELDS(name, clip, loop, speed, speedParameter, next)
};

struct AnimatorTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// It is taken when this trigger is set, which uses the trigger up, or else while `flag` equals `is`.
    std::string trigger;
    std::string flag;
    bool is = true;

    FIELDS(from, to, trigger, flag, is)
};

/// Base of the components, on an animator's object, that are told when it enters and leaves the state they name.
class AnimatorStateBehaviour : public Component {
public:
    std::string state;

    virtual void OnStateEnter(const AnimatorState&) {}
    virtual void OnStateExit(const AnimatorState&) {}

    FIELDS(state)
};

class Animator : public Component {
public:
    /// A trigger stays set until a transition uses it, it is reset, or the animator is disabled.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// 0 for a parameter that has not been set.
    float GetFloat(std::string_view name) const;

    /// Enters the state at that fraction of its clip, and poses the object at once. Throws for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Empty while disabled.
    std::string_view CurrentState() const;

    void OnBuilt() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    const AnimatorState& StateNamed(std::string_view name) const;
    void TakeTransition();
    void Notify(const AnimatorState& state, void (AnimatorStateBehaviour::*notice)(const AnimatorState&));

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    bool _realTime = true;

    std::map<std::string, float, std::less<>> _parameters;
    const AnimatorState* _current = nullptr;
    float _time = 0;

    FIELDS(_states, _transitions, _realTime)
};

} // namespace Engine
