// Waits that work under both task runners. Each is a local of the routine, and begins to watch when it is made:
//
//     WaitForEvent pressed(button->onClick);
//     co_await pressed.Wait();
#pragma once

#include "engine/core/callback.h"
#include "engine/tasks/routine.h"

namespace Engine {
class PlayableDirector;
} // namespace Engine

namespace Gaolwick {

class CustomWait : public Engine::Referable {
public:
    /// Polls at once, and then once a frame.
    Engine::Routine Wait();

protected:
    virtual bool KeepWaiting() = 0;
};

/// Counts the real time of the frames in which it is polled, so a paused task's wait stands still. It can be used
/// again.
class WaitForSecondsRealtime_Delta : public CustomWait {
public:
    explicit WaitForSecondsRealtime_Delta(float seconds) : waitTime(seconds) {}
    void Reset() { _counted = 0; }

    float waitTime;

private:
    bool KeepWaiting() override;

    float _counted = 0;
};

/// Over once the event has been raised, even if that was before `Wait`.
class WaitForEvent : public CustomWait {
public:
    explicit WaitForEvent(Engine::Event<>& event);

private:
    bool KeepWaiting() override { return !_isTriggered; }

    bool _isTriggered = false;
};

class WaitForPlayableDirectorStop : public WaitForEvent {
public:
    explicit WaitForPlayableDirectorStop(Engine::PlayableDirector& director);
};

} // namespace Gaolwick
