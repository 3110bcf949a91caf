/*
 * Runs the calls of an authored event one after another on their targets. Show, Hide, Play and
 * PlayBackward are handled here, and other names are offered to the target's components. A call
 * that nothing takes throws, which leaves the later calls of the event undone.
 */
#include "game/features/trial/minigames/minigame_calls.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"

namespace Gaolwick {

namespace {

bool Play(Engine::SceneObject& target, bool isForward) {
    if (const auto sequence = target.GetComponent<Engine::AnimationSequence>()) {
        isForward ? sequence->Play() : sequence->PlayBackward();
        return true;
    }
    // Comes second to a sequence on the same object. A director plays forward only, so
    // PlayBackward on an object with nothing else ends in the error below.
    if (const auto director = target.GetComponent<Engine::PlayableDirector>(); director && isForward) {
        director->PlayFrom(0);
        return true;
    }
    return false;
}

void InvokeOne(const MiniGameCall& call, Engine::SceneObject& self) {
    Engine::SceneObject& target = call.target ? *call.target : self;
    bool isKnown = false;
    if (call.call == "Show" || call.call == "Hide") {
        target.SetActive(call.call == "Show");
        isKnown = true;
    } else if (call.call == "Play" || call.call == "PlayBackward") {
        isKnown = Play(target, call.call == "Play");
    } else {
        // The search does not stop at the first taker: every receiver on the target that knows the
        // name carries it out.
        for (const Engine::Ref<Engine::Component>& component : target.GetComponents<Engine::Component>())
            if (auto* receiver = dynamic_cast<MiniGameCallReceiver*>(component.Get()))
                isKnown |= receiver->OnMiniGameCall(call.call, call.value);
    }
    if (!isKnown)
        throw Engine::Error(
            Engine::Format("\"{0}\" has no operation \"{1}\" for a tap to call", target.Path(), call.call));
}

} // namespace

void Invoke(const MiniGameEvent& event, Engine::SceneObject& self) {
    for (const MiniGameCall& call : event)
        InvokeOne(call, self);
}

} // namespace Gaolwick
