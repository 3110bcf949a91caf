// Nested state machines. `StateMachine<>` has text ids and `StateMachine<SomeEnum>` enumerated ones; triggers are
// always text. Since `StateMachine` derives from `State`, a whole machine can sit inside another one as a single state.
//
//     class Patrol : public Engine::StateMachine<> {
//     public:
//         explicit Patrol(Guard& guard) : StateMachine(Engine::kNeedsExitTime) {
//             AddState("Start", {.onEnter = [this] { RequestStateChange("Walk"); }});
//             auto& walk = Add<WalkState>("Walk", guard);
//             AddTransition("Walk", "Start", [&walk] { return walk.Arrived(); });
//         }
//     };
//
// Changes are synchronous and re-entrant. A machine owns its callbacks, so they may capture its `this`.
// An override of OnEnter, OnLogic or OnExit calls the machine's own version.
#pragma once

#include "engine/machine/state.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// What a plain state does. Every member is optional.
struct StateCallbacks {
    std::function<void()> onEnter{};
    std::function<void()> onLogic{};
    std::function<void()> onExit{};
    bool needsExitTime = false;
};

/// All of a machine that does not depend on the type of its ids. A machine keeps itself alive while a change that it
/// makes runs, so it knows the shared pointer that holds it.
class StateMachineBase : public State, public std::enable_shared_from_this<StateMachineBase> {
public:
    /// A missing condition always holds. Conditions may have side effects: each is tested once, in the order added.
    using Condition = std::function<bool()>;

    ~StateMachineBase() override;

    /// Starts a root machine in its start state, leaving the state that it was in.
    void Init() { OnEnter(); }
    /// Enters the start state; throws when there is none.
    void OnEnter() override;
    /// Tries the transitions from any state, then those from the active state, then runs the active state.
    /// Throws when the machine has never been entered.
    void OnLogic() override;
    /// Leaves the active state and drops the pending change.
    void OnExit() override;

    /// Takes the first matching trigger transition, or else passes the trigger down to the active nested machine.
    /// Throws when the machine has never been entered.
    void Trigger(std::string_view name);
    /// The active state is ready to leave: carries out the pending change, if any, and tells the parent the same.
    void StateCanExit();

    /// An id looked up once, for a test of the active state that runs in every step: it compares no text.
    class Handle {
    public:
        Handle() = default;

    private:
        friend class StateMachineBase;
        explicit Handle(const void* slot) : _slot(slot) {}
        const void* _slot = nullptr;
    };

    /// True from entering until exiting.
    bool IsActive() const { return _activeSlot != nullptr; }
    /// Whether the machine is active and in the state of that handle, which must be one of its own.
    bool IsIn(Handle state) const { return _activeSlot && _activeSlot == state._slot; }
    bool HasPendingChange() const { return _pending != nullptr; }

protected:
    /// An id of either kind.
    struct Key {
        std::string_view text;
        int number = 0;
        bool operator==(const Key&) const = default;
    };

    explicit StateMachineBase(bool needsExitTime);

    /// Runs once for each request that has to wait for the active state.
    virtual void OnRequestStateChangeDelay() {}
    /// Adds the states and transitions at the first entry, for a machine that many characters own and few enter: until
    /// then it costs them no memory. Before it, the machine is in no state, and requests for a change are dropped.
    virtual void Build() {}

    void Put(Key id, std::shared_ptr<State> state);
    void Put(Key id, StateCallbacks callbacks);
    void StartAt(Key id);
    /// An empty trigger makes a plain transition; a null `from` one from any state.
    void Link(std::string_view trigger, const Key* from, Key to, Condition condition, bool forced);
    void LinkWhenFinished(Key from, Key to, bool forced);
    void Request(Key id, bool forced);
    bool ActiveIs(Key id) const;
    Handle HandleOf(Key id) { return Handle(&SlotOf(id)); }
    Key ActiveKey() const;

private:
    struct Slot;
    /// One that waits for a trigger, from a state or, with a null `from`, from any state.
    struct Transition {
        std::string trigger;
        Slot* from;
        Slot* to;
        Condition condition;
        bool forced;
    };
    /// Each on its own, because a condition may add one while it runs.
    using TransitionList = std::vector<std::unique_ptr<Transition>>;
    /// One that waits for no trigger. These lie together, since every logic step tests them; one added while a
    /// condition runs joins its list when the condition returns.
    struct Polled {
        Slot* to;
        Condition condition;
        bool forced;
        /// Holds when the active state has finished, in place of a condition.
        bool whenFinished = false;
    };
    using PolledList = std::vector<Polled>;
    /// What few machines ever hold, kept apart so that the thousands of others cost a pointer for it: the transitions
    /// that wait for a trigger, the polled ones that conditions linked while they ran, and the states replaced while
    /// they ran.
    struct Rare {
        TransitionList triggered;
        std::vector<std::pair<PolledList*, Polled>> laterPolled;
        std::vector<std::shared_ptr<State>> retired;
    };

    void OnExitRequest() override;
    void OnTrigger(std::string_view name) override { Trigger(name); }

    Slot& SlotOf(Key id);
    Rare& RareOf();
    void Request(Slot& target, bool forced);
    void ChangeTo(Slot& target);
    bool LeaveActive();
    /// The first that holds, of those that wait for no trigger.
    bool TakeFirstPolled(const PolledList& transitions, bool skipActive);
    /// The same for those from the active state.
    bool TakeFirstPolledOfActive();
    /// Runs a polled transition's condition, and then adds those that it linked.
    inline bool Holds(const Condition& condition);
    /// Whether a polled transition may be taken.
    inline bool Passes(const Polled& polled);
    void AddPolled(Slot* source, Polled added);
    void AddLaterPolled();
    void LetRetiredGo();
    void NoteWhichHavePolled();
    void KeepActivePolled();
    /// The first that holds of those from `from` (null: from any state) that wait for this trigger.
    bool TakeFirstTriggered(const Slot* from, std::string_view trigger, bool skipActive);
    bool Take(const Transition& transition);
    void RequireEntered() const;

    // A logic step reads these, and most often only these. They come first, beside the state's own fields, so that
    // a step reads the first two lines of a machine, and no list of transitions when it is empty.
    /// Counts entries and exits, so that a change can tell that it was overtaken.
    unsigned _run = 0;
    /// The active slot's polled transitions as they stand, so that a step need not read the slot.
    std::uint32_t _activePolledCount = 0;
    /// Every one of them watches whether the active state has finished, so that none holds while it has not.
    bool _activeWatchesFinished = false;
    bool _fromAnyHasPolled = false;
    /// Whether `Rare` holds states replaced while they ran, or transitions linked while a condition ran.
    bool _hasRetired = false;
    bool _hasLaterPolled = false;
    /// How deep the conditions of polled transitions run.
    int _testing = 0;
    /// The running state, which its slot may already have replaced. Null while it is being left.
    std::shared_ptr<State> _active;
    /// The state whose logic step runs; those replaced while they ran are kept in `Rare::retired` until the step ends.
    State* _running = nullptr;
    const Polled* _activePolled = nullptr;
    Slot* _activeSlot = nullptr;

    PolledList _fromAnyPolled;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::unique_ptr<Rare> _rare;
    Slot* _start = nullptr;
    Slot* _pending = nullptr;
    bool _isBuilt = false;
};

template <class Id = std::string_view>
class StateMachine : public StateMachineBase {
    static_assert(std::is_enum_v<Id> || std::is_same_v<Id, std::string_view>, "State ids are text or enumerators.");

public:
    explicit StateMachine(bool needsExitTime = false) : StateMachineBase(needsExitTime) {}

    /// The first state added is the start state unless another is set. Adding under a used id replaces that state
    /// and keeps its transitions.
    void AddState(Id id, StateCallbacks callbacks = {}) { Put(KeyOf(id), std::move(callbacks)); }
    template <class T>
    void AddState(Id id, std::shared_ptr<T> state) {
        Put(KeyOf(id), std::shared_ptr<State>(std::move(state)));
    }
    /// Builds a state in place. The reference is good until the state is replaced or the machine dies.
    template <class T, class... Args>
    T& Add(Id id, Args&&... args) {
        // One block for the state and its count, which each logic step reads together.
        std::shared_ptr<T> state = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *state;
        Put(KeyOf(id), std::shared_ptr<State>(std::move(state)));
        return added;
    }
    void SetStartState(Id id) { StartAt(KeyOf(id)); }

    void AddTransition(Id from, Id to, Condition condition = {}, bool forced = false) {
        AddTriggerTransition({}, from, to, std::move(condition), forced);
    }
    /// Transitions from any state are skipped while their target is active.
    void AddTransitionFromAny(Id to, Condition condition = {}, bool forced = false) {
        AddTriggerTransitionFromAny({}, to, std::move(condition), forced);
    }
    /// A plain transition that holds once the active state says that it has finished (`State::IsFinished`), tested
    /// in its turn among the others from the same state. It is what `[&s] { return s.IsFinished(); }` would be for
    /// the state `s` of `from`, without the call.
    void AddTransitionWhenFinished(Id from, Id to, bool forced = false) {
        const Key source = KeyOf(from);
        LinkWhenFinished(source, KeyOf(to), forced);
    }
    void AddTriggerTransition(std::string_view trigger, Id from, Id to, Condition condition = {}, bool forced = false) {
        const Key source = KeyOf(from);
        Link(trigger, &source, KeyOf(to), std::move(condition), forced);
    }
    void AddTriggerTransitionFromAny(std::string_view trigger, Id to, Condition condition = {}, bool forced = false) {
        Link(trigger, nullptr, KeyOf(to), std::move(condition), forced);
    }

    /// Changes at once when forced or when the active state needs no exit time; otherwise the change is left pending,
    /// in place of any earlier one. Asking for the active state leaves and re-enters it. The request is dropped when
    /// the machine is not active, or is already leaving its state: the change under way wins.
    void RequestStateChange(Id id, bool forced = false) { Request(KeyOf(id), forced); }

    /// Whether the machine is active and in that state.
    bool IsIn(Id id) const { return ActiveIs(KeyOf(id)); }
    using StateMachineBase::IsIn;
    /// The state need not have been added yet.
    Handle HandleOf(Id id) { return StateMachineBase::HandleOf(KeyOf(id)); }
    /// Throws when the machine is not active.
    Id ActiveStateId() const {
        if constexpr (std::is_enum_v<Id>)
            return static_cast<Id>(ActiveKey().number);
        else
            return ActiveKey().text;
    }

private:
    static Key KeyOf(Id id) {
        if constexpr (std::is_enum_v<Id>)
            return {{}, static_cast<int>(id)};
        else
            return {id, 0};
    }
};

} // namespace Engine
