#include "engine/machine/state_machine.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

class CallbackState final : public State {
public:
    explicit CallbackState(StateCallbacks callbacks)
        : State(callbacks.needsExitTime), _callbacks(std::move(callbacks)) {}

    void OnEnter() override { Call(_callbacks.onEnter); }
    void OnLogic() override { Call(_callbacks.onLogic); }
    void OnExit() override { Call(_callbacks.onExit); }

private:
    static void Call(const std::function<void()>& callback) {
        if (callback)
            callback();
    }

    StateCallbacks _callbacks;
};

/// Most plain states only act on entering, or not at all; they need not carry the other two callbacks.
class EnterState final : public State {
public:
    EnterState(std::function<void()> onEnter, bool needsExitTime)
        : State(needsExitTime), _onEnter(std::move(onEnter)) {}

    void OnEnter() override {
        if (_onEnter)
            _onEnter();
    }

private:
    std::function<void()> _onEnter;
};

/// Each text id once, for every machine that uses it: there are few of them, and thousands of machines.
std::string_view Interned(std::string_view text) {
    if (text.empty())
        return {};
    static std::mutex mutex;
    static std::set<std::string, std::less<>> texts;
    const std::lock_guard lock(mutex);
    auto found = texts.find(text);
    if (found == texts.end())
        found = texts.emplace(text).first;
    return *found;
}

} // namespace

// An id with what belongs to it. Transitions may name an id before it has a state. A crowd's machines hold tens of
// thousands of these, so a slot keeps only its id, its state and the transitions that every logic step tests.
struct StateMachineBase::Slot {
    /// The interned text, in two words where a view takes three with the number.
    const char* text = nullptr;
    std::uint32_t textSize = 0;
    int number = 0;
    std::shared_ptr<State> state;
    PolledList polled;

    std::string_view Text() const { return {text, textSize}; }
    Key Id() const { return {Text(), number}; }
};

StateMachineBase::StateMachineBase(bool needsExitTime) : State(needsExitTime) {}

StateMachineBase::~StateMachineBase() {
    if (_active && _active->_parent == this)
        _active->_parent = nullptr;
}

void StateMachineBase::OnEnter() {
    if (!std::exchange(_isBuilt, true))
        Build();
    if (!_start)
        throw std::logic_error("A state machine was entered without a start state.");
    ++_run;
    ChangeTo(*_start);
}

void StateMachineBase::OnLogic() {
    if (_run == 0) [[unlikely]]
        RequireEntered();
    if (_fromAnyHasPolled && _active)
        TakeFirstPolled(_fromAnyPolled, true);
    // A state whose transitions only watch it finish is seen to be unfinished without reading them.
    if (_activePolledCount != 0 && _active && (!_activeWatchesFinished || _active->_finished))
        TakeFirstPolledOfActive();
    // Its slot keeps the state alive while it runs, even if it changes the machine's state, and `Put` keeps it in
    // `Rare::retired` if it replaces it: copying the pointer here would cost two atomic steps for each machine in
    // every frame, which keep a crowd's misses from overlapping.
    if (State* const state = _active.get()) {
        State* const outer = std::exchange(_running, state);
        state->OnLogic();
        _running = outer;
        if (!outer && _hasRetired) [[unlikely]]
            LetRetiredGo();
    }
}

[[gnu::noinline, gnu::cold]] void StateMachineBase::LetRetiredGo() {
    _rare->retired.clear();
    _hasRetired = false;
}

void StateMachineBase::OnExit() {
    if (!IsActive())
        return;
    ++_run;
    if (LeaveActive())
        _activeSlot = nullptr;
}

void StateMachineBase::Trigger(std::string_view name) {
    RequireEntered();
    const std::shared_ptr<StateMachineBase> self = weak_from_this().lock();
    if (_active && TakeFirstTriggered(nullptr, name, true))
        return;
    if (_active && TakeFirstTriggered(_activeSlot, name, false))
        return;
    if (const std::shared_ptr<State> state = _active)
        state->OnTrigger(name);
}

void StateMachineBase::StateCanExit() {
    const std::shared_ptr<StateMachineBase> self = weak_from_this().lock();
    if (_pending)
        ChangeTo(*_pending);
    if (_parent)
        _parent->StateCanExit();
}

void StateMachineBase::OnExitRequest() {
    if (const std::shared_ptr<State> state = _active; state && state->NeedsExitTime())
        state->OnExitRequest();
    else if (_parent)
        _parent->StateCanExit();
}

void StateMachineBase::Put(Key id, std::shared_ptr<State> state) {
    Slot& slot = SlotOf(id);
    if (slot.state && slot.state.get() == _running) {
        RareOf().retired.push_back(std::move(slot.state));
        _hasRetired = true;
    }
    slot.state = std::move(state);
    if (!_start)
        _start = &slot;
}

void StateMachineBase::Put(Key id, StateCallbacks callbacks) {
    if (!callbacks.onLogic && !callbacks.onExit)
        Put(id, std::make_shared<EnterState>(std::move(callbacks.onEnter), callbacks.needsExitTime));
    else
        Put(id, std::make_shared<CallbackState>(std::move(callbacks)));
}

void StateMachineBase::StartAt(Key id) {
    _start = &SlotOf(id);
}

void StateMachineBase::Link(std::string_view trigger, const Key* from, Key to, Condition condition, bool forced) {
    Slot* const source = from ? &SlotOf(*from) : nullptr;
    Slot* const target = &SlotOf(to);
    if (!trigger.empty()) {
        RareOf().triggered.push_back(std::make_unique<Transition>(
            Transition{std::string(trigger), source, target, std::move(condition), forced}));
        return;
    }
    AddPolled(source, Polled{target, std::move(condition), forced});
}

void StateMachineBase::LinkWhenFinished(Key from, Key to, bool forced) {
    Slot* const source = &SlotOf(from);
    AddPolled(source, Polled{&SlotOf(to), {}, forced, true});
}

void StateMachineBase::AddPolled(Slot* source, Polled added) {
    PolledList& transitions = source ? source->polled : _fromAnyPolled;
    if (_testing > 0) {
        RareOf().laterPolled.emplace_back(&transitions, std::move(added));
        _hasLaterPolled = true;
        return;
    }
    transitions.push_back(std::move(added));
    NoteWhichHavePolled();
}

StateMachineBase::Rare& StateMachineBase::RareOf() {
    if (!_rare)
        _rare = std::make_unique<Rare>();
    return *_rare;
}

void StateMachineBase::NoteWhichHavePolled() {
    _fromAnyHasPolled = !_fromAnyPolled.empty();
    KeepActivePolled();
}

void StateMachineBase::KeepActivePolled() {
    const PolledList* const polled = _activeSlot ? &_activeSlot->polled : nullptr;
    _activePolled = polled ? polled->data() : nullptr;
    _activePolledCount = polled ? static_cast<std::uint32_t>(polled->size()) : 0;
    _activeWatchesFinished = polled && std::ranges::all_of(*polled, &Polled::whenFinished);
}

void StateMachineBase::Request(Key id, bool forced) {
    Request(SlotOf(id), forced);
}

bool StateMachineBase::ActiveIs(Key id) const {
    return _activeSlot && _activeSlot->Id() == id;
}

StateMachineBase::Key StateMachineBase::ActiveKey() const {
    if (!_activeSlot)
        throw std::logic_error("The active state of an inactive state machine was read.");
    return _activeSlot->Id();
}

StateMachineBase::Slot& StateMachineBase::SlotOf(Key id) {
    for (const auto& slot : _slots)
        if (slot->Id() == id)
            return *slot;
    Slot& slot = *_slots.emplace_back(std::make_unique<Slot>());
    const std::string_view text = Interned(id.text);
    slot.text = text.data();
    slot.textSize = static_cast<std::uint32_t>(text.size());
    slot.number = id.number;
    return slot;
}

void StateMachineBase::Request(Slot& target, bool forced) {
    const std::shared_ptr<State> state = _active;
    if (!state)
        return;
    const std::shared_ptr<StateMachineBase> self = weak_from_this().lock();
    if (forced || !state->NeedsExitTime()) {
        ChangeTo(target);
        return;
    }
    _pending = &target;
    state->OnExitRequest();
    if (_pending)
        OnRequestStateChangeDelay();
}

void StateMachineBase::ChangeTo(Slot& target) {
    if (!target.state) {
        _pending = nullptr;
        const std::string name = target.textSize == 0 ? std::to_string(target.number) : std::string(target.Text());
        throw std::out_of_range("The state machine has no state \"" + name + "\".");
    }
    if (!LeaveActive())
        return;
    const std::shared_ptr<State> state = target.state;
    _activeSlot = &target;
    KeepActivePolled();
    _active = state;
    state->_parent = this;
    state->OnEnter();
}

// Returns false when the state's exit made an outer machine exit or restart this one.
bool StateMachineBase::LeaveActive() {
    _pending = nullptr;
    const std::shared_ptr<State> state = std::exchange(_active, nullptr);
    if (!state)
        return true;
    const unsigned run = _run;
    try {
        state->OnExit();
    } catch (...) {
        // A machine left between two states would ignore every later request.
        if (run == _run)
            _active = state;
        throw;
    }
    if (state != _active && state->_parent == this)
        state->_parent = nullptr;
    return run == _run;
}

// Inline in the step: every step of every machine with polled transitions runs it.
[[gnu::always_inline]] bool StateMachineBase::Holds(const Condition& condition) {
    struct Testing {
        StateMachineBase& machine;
        explicit Testing(StateMachineBase& tested) : machine(tested) { ++machine._testing; }
        ~Testing() {
            if (--machine._testing == 0 && machine._hasLaterPolled) [[unlikely]]
                machine.AddLaterPolled();
        }
    };
    const Testing testing(*this);
    return condition();
}

// A finished state is seen by its flag alone: no code runs, so nothing can be linked meanwhile.
[[gnu::always_inline]] bool StateMachineBase::Passes(const Polled& polled) {
    if (polled.whenFinished) {
        const State* const active = _active.get();
        return active && active->_finished;
    }
    return !polled.condition || Holds(polled.condition);
}

// By index, because a condition may add transitions, and they join the list when it returns.
bool StateMachineBase::TakeFirstPolled(const PolledList& transitions, bool skipActive) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const Polled& polled = transitions[i];
        if (skipActive && polled.to == _activeSlot)
            continue;
        if (!Passes(polled))
            continue;
        // The list may have grown while the condition ran.
        const Polled& taken = transitions[i];
        Request(*taken.to, taken.forced);
        return true;
    }
    return false;
}

// As above, from the copy of the active slot's list that the machine keeps, which follows every change of the list;
// while a condition has made another state active, from the list of the state that was active when the test began.
bool StateMachineBase::TakeFirstPolledOfActive() {
    const Slot* const slot = _activeSlot;
    const auto count = [&] { return slot == _activeSlot ? _activePolledCount : slot->polled.size(); };
    const auto at = [&](std::size_t i) -> const Polled& {
        return slot == _activeSlot ? _activePolled[i] : slot->polled[i];
    };
    for (std::size_t i = 0; i < count(); ++i) {
        if (!Passes(at(i)))
            continue;
        const Polled& taken = at(i);
        Request(*taken.to, taken.forced);
        return true;
    }
    return false;
}

[[gnu::noinline, gnu::cold]] void StateMachineBase::AddLaterPolled() {
    _hasLaterPolled = false;
    for (auto& [list, added] : std::exchange(_rare->laterPolled, {}))
        list->push_back(std::move(added));
    NoteWhichHavePolled();
}

// By index, because a condition may add transitions, and those from the same state are tried too.
bool StateMachineBase::TakeFirstTriggered(const Slot* from, std::string_view trigger, bool skipActive) {
    if (!_rare)
        return false;
    const TransitionList& transitions = _rare->triggered;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const Transition& transition = *transitions[i];
        if (transition.from == from && transition.trigger == trigger && !(skipActive && transition.to == _activeSlot) &&
            Take(transition))
            return true;
    }
    return false;
}

bool StateMachineBase::Take(const Transition& transition) {
    if (transition.condition && !transition.condition())
        return false;
    Request(*transition.to, transition.forced);
    return true;
}

void StateMachineBase::RequireEntered() const {
    if (_run == 0)
        throw std::logic_error("The state machine is not initialised.");
}

} // namespace Engine
