// Plays a page's opening and closing animation, whichever way it was authored.
#pragma once

#include "engine/motion/animator.h"

namespace Gaolwick {

class UIPage;

class IPageAnimController : public Engine::Referable {
public:
    /// Without an animation for that direction, these leave the controller idle.
    virtual void PlayOpen() = 0;
    virtual void PlayClose() = 0;
    /// Jumps to the end of the play that is under way.
    virtual void Complete() = 0;
    /// Takes back the play that is under way.
    virtual void Cancel() = 0;
    virtual bool IsPlaying() const = 0;
};

/// The controller for the page's AnimType; null for a value that names none.
std::unique_ptr<IPageAnimController> MakeAnimController(const UIPage& page);

/// Reports an animator's way through the state that it names.
class PageAnimState : public Engine::AnimatorStateBehaviour {
public:
    Engine::Callback<> OnAnimStart;
    Engine::Callback<> OnAnimFinish;

    void OnStateEnter(const Engine::AnimatorState&) override { OnAnimStart(); }
    void OnStateExit(const Engine::AnimatorState&) override { OnAnimFinish(); }
};

/// These mark the states that the triggers "Open" and "Close" lead to. Each must lead on to another state.
class PageOpenState : public PageAnimState {};
class PageCloseState : public PageAnimState {};

/// Calls back when an animator enters the state that it names.
class UIPageAnimEventTrigger : public Engine::AnimatorStateBehaviour {
public:
    Engine::Callback<const Engine::AnimatorState&> StateEnterEvent;

    void OnStateEnter(const Engine::AnimatorState& entered) override { StateEnterEvent(entered); }
};

} // namespace Gaolwick
