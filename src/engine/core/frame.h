// The frame's phases, and the state of the app around them.
#pragma once

#include "engine/core/callback.h"

#include <string>

namespace Engine {

/// In the order in which they run. Components' own hooks run at the start of `Update` and `LateUpdate`.
enum class Phase {
    Input,
    Update,
    Tasks,
    Motion, ///< Tweens, animation, agents and particles.
    LateUpdate,
    Camera, ///< Virtual cameras drive the output camera, after everything that moves them.
    Layout,
    Draw,
    EndOfFrame, ///< Destroyed objects go after this.
};

/// Calls `step` in that phase of every frame, after those added earlier. What it throws is logged.
/// A system that lives in a `RunState` derives from `Referable` and adds itself in its constructor.
void EveryFrame(Phase phase, Callback<> step);

/// Calls `action` once, when that phase next begins.
void NextTime(Phase phase, Callback<> action);

/// Called with true when the app is paused and false when it resumes, before the components' hooks.
Event<bool>& AppPauseEvent();

/// Asks the platform to end the run after this frame.
void RequestQuit();
/// Ends the run after this frame because it cannot go on. The platform shows `reason` and exits non-zero.
void Fail(const std::string& reason);
/// True from the quit hooks on, while the scenes are taken down.
bool IsQuitting();

} // namespace Engine
