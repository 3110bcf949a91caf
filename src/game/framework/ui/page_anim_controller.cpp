/*
 * Puts three ways of animating a page behind one interface: an animator driven by triggers, one
 * sequence played both ways, and a separate sequence for each direction. MakeAnimController()
 * chooses by the page's AnimType. Each controller remembers what it is playing, and IsPlaying() is
 * worked out from that, so a caller can poll it for the end.
 */
#include "game/framework/ui/page_anim_controller.h"

#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(PageOpenState);
REGISTER_COMPONENT(PageCloseState);
REGISTER_COMPONENT(UIPageAnimEventTrigger);

namespace {

// Counts as playing from Play() until the awaited state is left, when the state's callback runs
// Finish(). A state that the animator never leaves would keep it playing.
class LegacyAnimatorController final : public IPageAnimController {
public:
    explicit LegacyAnimatorController(const UIPage& page)
        : _animator(page.GetComponent<Animator>()), _openState(page.GetComponent<PageOpenState>()),
          _closeState(page.GetComponent<PageCloseState>()) {}

    void PlayOpen() override { Play("Open", _openState); }
    void PlayClose() override { Play("Close", _closeState); }
    bool IsPlaying() const override { return static_cast<bool>(_awaitedState); }

    void Complete() override {
        if (!IsPlaying())
            return;
        // Copied first, because Cancel() empties _awaitedState. Cancelling before the jump also
        // detaches the callback, so leaving the state later does not run Finish() with nothing
        // awaited.
        const std::string state = _awaitedState->state;
        Cancel();
        _animator->Play(state, 1);
    }

    void Cancel() override {
        if (!IsPlaying())
            return;
        // Withdraws a trigger that the animator has not consumed yet, which could otherwise start
        // the animation after the cancel.
        _animator->ResetTrigger(_trigger);
        Finish();
    }

private:
    void Play(std::string_view trigger, Ref<PageAnimState> state) {
        // Both states are needed for either direction: a page with only an opening state plays
        // neither animation.
        if (!_animator || !_openState || !_closeState)
            return;
        _trigger = trigger;
        _awaitedState = state;
        state->OnAnimFinish = {this, &LegacyAnimatorController::Finish};
        _animator->SetTrigger(trigger);
    }

    void Finish() { std::exchange(_awaitedState, {})->OnAnimFinish = {}; }

    Ref<Animator> _animator;
    Ref<PageAnimState> _openState;
    Ref<PageAnimState> _closeState;
    Ref<PageAnimState> _awaitedState;
    // Only a view, which holds because Play() is given string literals; a temporary string would
    // leave it dangling.
    std::string_view _trigger;
};

/// Plays each sequence forward from its start.
class AnimSequencerSepController : public IPageAnimController {
public:
    AnimSequencerSepController(Ref<AnimationSequence> open, Ref<AnimationSequence> close)
        : _open(open), _close(close) {}

    void PlayOpen() override { PlayForward(_open); }
    void PlayClose() override { PlayForward(_close); }
    bool IsPlaying() const override { return _playing && _playing->IsPlaying(); }

    void Complete() override {
        if (IsPlaying())
            _playing->Complete();
    }

    void Cancel() override {
        if (IsPlaying())
            _playing->Rewind();
    }

protected:
    void PlayForward(Ref<AnimationSequence> sequence) {
        // Set even when the sequence is null, so that a missing one leaves the controller idle
        // instead of pointing at the sequence played before.
        _playing = sequence;
        if (sequence)
            sequence->PlayForward();
    }

    Ref<AnimationSequence> _open;
    Ref<AnimationSequence> _close;
    Ref<AnimationSequence> _playing;
};

/// Closes by playing the opening backward.
class AnimSequencerController final : public AnimSequencerSepController {
public:
    // The closing sequence stays empty, since PlayClose() below runs the opening one backward and
    // does not read it.
    explicit AnimSequencerController(Ref<AnimationSequence> sequence) : AnimSequencerSepController(sequence, {}) {}

    void PlayClose() override {
        _playing = _open;
        if (_playing)
            _playing->PlayBackward();
    }
};

} // namespace

std::unique_ptr<IPageAnimController> MakeAnimController(const UIPage& page) {
    switch (page.AnimType) {
    case UIAnimControllType::Animator:
        return std::make_unique<LegacyAnimatorController>(page);
    case UIAnimControllType::AnimSequencer:
        return std::make_unique<AnimSequencerController>(page.GetComponent<AnimationSequence>());
    case UIAnimControllType::AnimSequencerSeparate:
        return std::make_unique<AnimSequencerSepController>(page.InSequence, page.OutSequence);
    }
    return nullptr;
}

} // namespace Gaolwick
