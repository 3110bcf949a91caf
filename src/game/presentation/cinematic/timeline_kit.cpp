/*
 * Works out how far a clip has played and passes each frame on to its behaviour, calling `OnStart`
 * before the first update.
 */
#include "game/presentation/cinematic/timeline_kit.h"

namespace Gaolwick {

void PlayableClip::OnClipFrame(const Engine::ClipFrame& frame) {
    BasePlayableBehaviour& behaviour = Behaviour();
    behaviour._percent = duration == 0 ? 0 : frame.time / duration;
    if (!std::exchange(behaviour._started, true))
        behaviour.OnStart(frame.binding);
    behaviour.OnUpdate(frame.binding, frame.delta);
}

} // namespace Gaolwick
