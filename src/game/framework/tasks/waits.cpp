/*
 * Suspends a routine frame by frame until its condition is met, be it a sum of unscaled frame
 * times or a flag set by an event.
 */
#include "game/framework/tasks/waits.h"

#include "engine/core/time.h"
#include "engine/motion/timeline.h"

namespace Gaolwick {

Engine::Routine CustomWait::Wait() {
    while (KeepWaiting())
        co_await Engine::NextFrame();
}

bool WaitForSecondsRealtime_Delta::KeepWaiting() {
    _counted += Engine::Time::UnscaledDelta();
    if (_counted < waitTime)
        return true;
    // Clears the sum for the next use, dropping any overshoot.
    Reset();
    return false;
}

WaitForEvent::WaitForEvent(Engine::Event<>& event) {
    event.Add(this, [this] { _isTriggered = true; });
}

WaitForPlayableDirectorStop::WaitForPlayableDirectorStop(Engine::PlayableDirector& director)
    : WaitForEvent(director.Stopped) {}

} // namespace Gaolwick
