// The clues that show something before they tell what they are: one whose scene ends the reveal itself, one that plays
// a timeline, and one over which a mark rises.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/motion/timeline_clips.h"
#include "game/features/trial/minigames/clue_objects.h"

namespace Gaolwick {

/// A clue whose scene does what it likes on every tap, found or not (`WhenTap`, actions as a prop's are), and then ends
/// the reveal by naming `OnProcessDone`, or `OnProcessDoneDelay(0.6)` for that many seconds of game time later.
class MiniGameClueCutom final : public MiniGameClueBase, public Engine::AnimationEventReceiver {
public:
    void OnTap() override;
    void OnProcessDone() { AfterAnim(); }
    /// The wait goes with the clue.
    void OnProcessDoneDelay(float howLong);

    bool OnAnimationEvent(std::string_view name) override;

    std::vector<std::string> WhenTap;

protected:
    void WaitForAnim() override {}

private:
    Engine::Routine EndAfter(float howLong);

    DERIVED_FIELDS(MiniGameClueBase, WhenTap)
};

/// A clue whose reveal is a timeline. The director's own tracks are the sequence, and an `EventClip` at its end calls
/// `OnTimelineFinish`.
class MiniGameClueTimeline final : public MiniGameClueBase, public Engine::AnimationEventReceiver {
public:
    void OnTimelineFinish() { AfterAnim(); }

    bool OnAnimationEvent(std::string_view name) override;

    Engine::Ref<Engine::PlayableDirector> Director;

protected:
    void WaitForAnim() override;

    DERIVED_FIELDS(MiniGameClueBase, Director)
};

/// A mark that rises over a clue: a sequence among its children plays it in, and it can turn to face the camera.
class TrialClueMark final : public Engine::Component {
public:
    void Show(bool isLookAtCam, Engine::Callback<> onShowAnimDone);
    void ShowManual(bool isLookAtCam);
    void HideManual();

    /// Whether its sequence has played to its end, and not been played back since.
    bool IsShown() const { return _isShown; }

    void OnCreate() override;

    /// What it turns to face; the main camera when empty.
    Engine::MaybeRef<Engine::SceneObject> lookAtTrans;

private:
    void Face();
    void PlayIn(bool isLookAtCam, Engine::Callback<> onDone);

    Engine::Ref<Engine::AnimationSequence> anim;
    bool _isShown = false;

    FIELDS(lookAtTrans)
};

/// A clue whose reveal is its mark's rising.
class MiniGameClueWithMark final : public MiniGameClueBase {
public:
    bool MarkFaceCamWhenFirstShow = true;
    Engine::Ref<TrialClueMark> clueMark;

protected:
    void WaitForAnim() override;

    DERIVED_FIELDS(MiniGameClueBase, MarkFaceCamWhenFirstShow, clueMark)
};

} // namespace Gaolwick
