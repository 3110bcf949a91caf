/*
 * Cycles between finding an interaction, using it and reporting it done. The state Next runs
 * TryToInteract, which moves to Interactions when there is a target and to Loiter when there is
 * none; a finished interaction passes through InteractionsComplete back to Next. While the
 * character loiters, OnLogic tries again on a timer. The place in the round is kept in
 * _currentIndex and _currentCycle, which OnEnter resets.
 */
#include "game/prison/actors/interactions/interaction_sequence.h"

#include "engine/core/time.h"

namespace Gaolwick {
namespace {

using enum AllActionState;

constexpr float kRetrySeconds = 0.5f;
constexpr float kLoiterMinSeconds = 0.5f;
constexpr float kLoiterMaxSeconds = 4;
constexpr float kLoiterRange = 2;

} // namespace

InteractionSequence::InteractionSequence(ActorController& owner, int cycle, LoiterSetUp initLoiter,
                                         std::vector<Querier> queriers)
    : _cycle(cycle), _initLoiter(std::move(initLoiter)), _queriers(std::move(queriers)), _owner(owner),
      _tryInterval(kRetrySeconds) {}

// A character has many sequences and uses few of them in a day: each is built on its first entry.
void InteractionSequence::Build() {
    SetStartState(AllActionState::Next);
    AddState(AllActionState::Next, {.onEnter = [this] { TryToInteract(); }});
    AddState(InteractionsComplete, {.onEnter = [this] {
                 if (OnCompleteInteraction)
                     OnCompleteInteraction(_currentIndex);
                 RequestStateChange(AllActionState::Next);
             }});
    // The state in "Interactions" has finished exactly while it is in its own "InteractionComplete".
    AddTransitionWhenFinished(AllActionState::Interactions, InteractionsComplete);
    _interactions = &Add<ToInteractionState>(AllActionState::Interactions, _owner);
    _loiter = &Add<ActorIdleState>(Loiter, _owner);
    _loiter->MinRandomTime = kLoiterMinSeconds;
    _loiter->MaxRandomTime = kLoiterMaxSeconds;
    _loiter->RandomRange = kLoiterRange;
    _loitering = HandleOf(Loiter);
}

void InteractionSequence::OnEnter() {
    // Advance runs before the first querier is asked, so -1 makes that one index 0.
    _currentIndex = -1;
    _currentCycle = 0;
    ActionState::OnEnter();
}

void InteractionSequence::OnLogic() {
    ActionState::OnLogic();
    if (!IsIn(_loitering))
        return;
    if (_tryInterval <= 0) {
        _tryInterval = kRetrySeconds;
        TryToInteract();
    }
    _tryInterval -= Engine::Time::Delta();
}

void InteractionSequence::TryToInteract() {
    if (const Engine::Ref<InteractionBase> target = Next()) {
        // Set before the change of state is requested, so that the new state finds its target on
        // entry.
        _interactions->Target = target;
        RequestStateChange(AllActionState::Interactions);
    } else if (!IsIn(_loitering)) {
        // Reached only on the way into loitering: a failed retry leaves the present spell as it
        // is.
        if (_initLoiter)
            _initLoiter(*_loiter);
        RequestStateChange(Loiter);
    }
}

Engine::Ref<InteractionBase> InteractionSequence::Next() {
    Advance();
    if (!IsOutOfPasses()) {
        // Asks each querier at most once, starting after the current one: with three of them and
        // index 0 just used, the order is 1, 2, 0. Queriers without a result move the count of
        // passes on too, so one fruitless round can finish a sequence of one cycle.
        for (std::size_t asked = 0; asked < _queriers.size(); ++asked) {
            if (const Engine::Ref<InteractionBase> found = _queriers[static_cast<std::size_t>(_currentIndex)]())
                return found;
            Advance();
        }
    }
    // Without queriers there is nothing to wait for, so even an endless sequence is finished.
    SetFinished(_queriers.empty() || IsOutOfPasses());
    return nullptr;
}

void InteractionSequence::Advance() {
    if (++_currentIndex < std::ssize(_queriers))
        return;
    _currentIndex = 0;
    ++_currentCycle;
}

} // namespace Gaolwick
