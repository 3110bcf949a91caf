/*
 * Gives each kind of clue its own way from Trigger to AfterAnim. The custom clue waits for an
 * event name from its scene, the timeline clue for its director's closing event, and the marked
 * clue for the callback of its mark. Where the director or the mark is absent, the reveal ends at
 * once instead of staying open.
 */
#include "game/features/trial/minigames/clue_reveals.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/tap_props.h"
#include <charconv>

namespace Gaolwick {

REGISTER_COMPONENT(MiniGameClueCutom);
REGISTER_COMPONENT(MiniGameClueTimeline);
REGISTER_COMPONENT(MiniGameClueWithMark);
REGISTER_COMPONENT(TrialClueMark);

void MiniGameClueCutom::OnTap() {
    // Trigger goes first, so that an action which ends the reveal finds it begun; the other way
    // round, AfterAnim would ignore it.
    Trigger();
    RunSceneActions(Object(), WhenTap);
}

void MiniGameClueCutom::OnProcessDoneDelay(float howLong) {
    Start(EndAfter(howLong));
}

Engine::Routine MiniGameClueCutom::EndAfter(float howLong) {
    co_await Engine::Seconds(howLong);
    AfterAnim();
}

bool MiniGameClueCutom::OnAnimationEvent(std::string_view name) {
    constexpr std::string_view kDelay = "OnProcessDoneDelay(";
    if (name == "OnProcessDone") {
        OnProcessDone();
        return true;
    }
    if (!name.starts_with(kDelay) || !name.ends_with(')'))
        return false;
    // Cuts out what stands between the brackets: "OnProcessDoneDelay(0.6)" has 23 characters and
    // the prefix 19, which leaves 23 - 19 - 1 = 3, "0.6".
    const std::string_view number = name.substr(kDelay.size(), name.size() - kDelay.size() - 1);
    float howLong = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), howLong).ec != std::errc{})
        throw Engine::Error(Engine::Format("\"{0}\" asks for a wait of no number of seconds", name));
    OnProcessDoneDelay(howLong);
    return true;
}

void MiniGameClueTimeline::WaitForAnim() {
    if (!Director)
        return AfterAnim();
    Director->PlayFrom(0);
}

bool MiniGameClueTimeline::OnAnimationEvent(std::string_view name) {
    if (name != "OnTimelineFinish")
        return false;
    OnTimelineFinish();
    return true;
}

void TrialClueMark::OnCreate() {
    anim = GetComponentInChildren<Engine::AnimationSequence>(Engine::Search::IncludeInactive);
}

// Like every model, a mark shows its face to the south (-z): that side is turned to what it looks at.
void TrialClueMark::Face() {
    if (lookAtTrans) {
        // The direction runs from the target to the mark, so forward points away from the target
        // and the face, at the back, towards it.
        Object().SetRotation(Engine::LookRotation(Object().Position() - lookAtTrans->Position()));
        return;
    }
    // An orthographic camera is faced by turning to its way of looking, not to its place.
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main())
        Object().SetRotation(Engine::LookRotation(camera->Object().Forward()));
}

// A mark may wait inactive until it is shown, and finds its sequence only then.
void TrialClueMark::PlayIn(bool isLookAtCam, Engine::Callback<> onDone) {
    Object().SetActive(true);
    if (isLookAtCam)
        Face();
    // A mark that is already up, or has no sequence, reports at once, so the clue waiting on it
    // still ends its reveal.
    if (!anim || _isShown)
        return onDone();
    anim->Play({this, [this, onDone] {
                    _isShown = true;
                    onDone();
                }});
}

void TrialClueMark::Show(bool isLookAtCam, Engine::Callback<> onShowAnimDone) {
    PlayIn(isLookAtCam, std::move(onShowAnimDone));
}

void TrialClueMark::ShowManual(bool isLookAtCam) {
    PlayIn(isLookAtCam, {});
}

void TrialClueMark::HideManual() {
    if (!anim)
        return;
    // Cleared as the way back begins, so that the next Show plays the mark in again.
    _isShown = false;
    anim->PlayBackward();
}

void MiniGameClueWithMark::WaitForAnim() {
    if (!clueMark)
        return AfterAnim();
    clueMark->Show(MarkFaceCamWhenFirstShow, {this, [this] { AfterAnim(); }});
}

} // namespace Gaolwick
