// Our own task runner. Each task is filed under a pause group; freezing a group holds all of its tasks where they
// stand, and resuming it lets them go on from there.
//
// Unlike a component's routine, a task takes its first step at the runner's next update, and takes one step a frame.
// It keeps time only with the waits of waits.h, which stand still while it is paused: the engine's `Seconds` and
// `RealSeconds` end at its next step. It ends early only by its handle, or with the object whose method it is.
#pragma once

#include "engine/tasks/routine.h"

namespace Gaolwick {

/// Flags. A task runs while any of its groups does, so one of None never runs.
enum class CoroutinePausedType { None = 0, Default = 1, OfficialBusiness = 2, All = 3 };

/// Refers to one task for good: it can never come to stand for another.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(Engine::TaskHandle task) : _task(std::move(task)) {}

    bool IsRunning() const { return _task.IsRunning(); }
    /// Stops the task before its next step, if it is still running.
    void Release() { std::exchange(_task, {}).Stop(); }

private:
    Engine::TaskHandle _task;
};

namespace CoroutineEx {

CoroutineHandle Start(Engine::Routine routine, CoroutinePausedType groups);
void Forget(Engine::Routine routine, CoroutinePausedType groups);

/// Await this in place of `routine` to spend a frame on entering it and one on leaving it.
Engine::Routine Nested(Engine::Routine routine);

} // namespace CoroutineEx

namespace CoroutineControl {

void AddBatchPaused(CoroutinePausedType groups);
void RemoveBatchPaused(CoroutinePausedType groups);

} // namespace CoroutineControl
} // namespace Gaolwick
