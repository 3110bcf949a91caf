// Actions, and the state that runs a list of them one after another.
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

/// The steps of all kinds of action.
enum class AllActionState {
    Next,
    Interactions,
    InteractionsComplete,
    Loiter,
    TakeClothesActionStart,
    ToTakeClothes,
    TakeClothesComplete
};

/// Its flag of having finished (`IsFinished`) is cleared on every entry; the action sets it when it is done.
class ActionState : public Engine::StateMachine<AllActionState> {
public:
    ActionState() : StateMachine(Engine::kNeedsExitTime) {}
    void OnEnter() override;
};

/// Each entry starts from the first action. An action may be in the lists of several of these.
class ActionRunState : public Engine::StateMachine<> {
public:
    /// Called after the state has entered, and after it has exited.
    std::function<void()> EnterEvent;
    std::function<void()> ExitEvent;

    explicit ActionRunState(std::vector<std::shared_ptr<ActionState>> actions);

    bool IsComplete() const { return _isComplete; }

    void OnEnter() override;
    void OnExit() override;

private:
    void Build() override;
    void RunNext();

    std::vector<std::shared_ptr<ActionState>> _actionList;
    std::size_t _nextIndex = 0;
    bool _isComplete = false;
};

} // namespace Gaolwick
