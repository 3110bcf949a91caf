#include "game/prison/actors/states/action_state.h"

namespace Gaolwick {

void ActionState::OnEnter() {
    SetFinished(false);
    StateMachine::OnEnter();
}

ActionRunState::ActionRunState(std::vector<std::shared_ptr<ActionState>> actions)
    : StateMachine(Engine::kNeedsExitTime), _actionList(std::move(actions)) {}

// Each stage of a prisoner's day has one of these, and a crowd of a thousand enters few of them.
void ActionRunState::Build() {
    AddState("Next", {.onEnter = [this] { RunNext(); }});
    // The action in "Action" is the one last run.
    AddTransitionWhenFinished("Action", "Next");
}

void ActionRunState::OnEnter() {
    _nextIndex = 0;
    _isComplete = false;
    StateMachine::OnEnter();
    if (EnterEvent)
        EnterEvent();
}

void ActionRunState::OnExit() {
    StateMachine::OnExit();
    if (ExitEvent)
        ExitEvent();
}

void ActionRunState::RunNext() {
    _isComplete = _nextIndex == _actionList.size();
    if (_isComplete)
        return;
    AddState("Action", _actionList[_nextIndex++]);
    RequestStateChange("Action");
}

} // namespace Gaolwick
