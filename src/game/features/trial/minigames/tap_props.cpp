/*
 * Turns taps on props into named operations sent through the scene. The two tap handlers keep
 * their own count or index and pass names to `RunSceneActions`, which offers the non-empty ones to
 * the prop's object and those above it; a `MiniGameReaction` there answers the one name it was
 * given and plays its effects.
 */
#include "game/features/trial/minigames/tap_props.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "game/framework/audio/audio_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(TapObjSingleAction);
REGISTER_COMPONENT(TapObjSequenceAction);
REGISTER_COMPONENT(MiniGameReaction);

void RunSceneActions(Engine::SceneObject& object, const std::vector<std::string>& actions) {
    for (const std::string& action : actions)
        if (!action.empty() && !Engine::SendAnimationEvent(object, action))
            Engine::Log::Error(Engine::Format("\"{0}\" has no operation \"{1}\" for its tap", object.Path(), action));
}

// The tap is counted before the actions run, so that an action which asks whether every prop has been tapped counts
// this one too.
void TapObjSingleAction::OnTap() {
    if (!CheckCanTap())
        return;
    ++_tapCount;
    _interactableSelf = !DisableSelfWhenTap;
    RunSceneActions(Object(), TapAction);
}

void TapObjSequenceAction::OnTap() {
    if (currIndex >= static_cast<int>(ActionList.size()))
        return;
    // The index moves on before the action runs, so that an action which leads to another tap gets
    // the next entry, not this one again.
    const std::string& action = ActionList[static_cast<std::size_t>(currIndex++)];
    _interactableSelf = !DisableSelfWhenTap;
    RunSceneActions(Object(), {action});
}

bool MiniGameReaction::OnAnimationEvent(std::string_view name) {
    if (name != Call)
        return false;
    if (Anim)
        Anim->Play();
    if (Burst)
        Burst->Play();
    if (Sound)
        AudioManager::PlaySound(Sound);
    return true;
}

} // namespace Gaolwick
