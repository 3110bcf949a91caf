// One state of a state machine (see state_machine.h). Derive from it for a state with data of its own; for a
// few lines of behaviour, give StateMachine::AddState callbacks instead.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class StateMachineBase;

/// Readable arguments for the two flags of the state machines.
inline constexpr bool kNeedsExitTime = true;
inline constexpr bool kForced = true;

/// A plain state keeps no weak pointer to itself: there are tens of thousands of them. A machine does (see
/// StateMachineBase).
class State {
public:
    explicit State(bool needsExitTime = false) : _needsExitTime(needsExitTime) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void OnEnter() {}
    /// Runs once for each logic step of the machine while this state is active.
    virtual void OnLogic() {}
    virtual void OnExit() {}

    /// A state that needs exit time holds back unforced changes until it calls StateCanExit on its machine.
    bool NeedsExitTime() const { return _needsExitTime; }
    void SetNeedsExitTime(bool value) { _needsExitTime = value; }

    /// The machine that is running this state; null while the state is not entered.
    StateMachineBase* Parent() const { return _parent; }

    /// Set by the state, or by whoever drives it, once it has done what it was entered for; the machine never changes
    /// it. A transition added with `AddTransitionWhenFinished` watches it, and since it lies beside what a logic step
    /// of the state reads first, watching it costs a machine no call and no further read.
    bool IsFinished() const { return _finished; }
    void SetFinished(bool value) { _finished = value; }

protected:
    /// An unforced change is waiting for this state.
    virtual void OnExitRequest() {}
    /// A trigger that the parent machine had no transition for.
    virtual void OnTrigger(std::string_view /*name*/) {}

private:
    friend class StateMachineBase;

    StateMachineBase* _parent = nullptr;
    bool _needsExitTime;
    bool _finished = false;
};

} // namespace Engine
