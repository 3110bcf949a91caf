/*
 * Runs tasks from a single driver that steps each unpaused one once per Update. The functions of
 * both namespaces only forward to that driver, which holds the task list and the set of frozen
 * groups.
 */
#include "game/framework/tasks/coroutine_ex.h"

#include "engine/core/frame.h"
#include "engine/core/run_state.h"

namespace Gaolwick {
namespace {

class CoroutineDriver : public Engine::Referable {
public:
    CoroutineDriver() { Engine::EveryFrame(Engine::Phase::Update, {this, &CoroutineDriver::StepAll}); }

    Engine::TaskHandle Add(Engine::Routine routine, CoroutinePausedType groups) {
        _tasks.push_back({Engine::Stepper(std::move(routine)), static_cast<int>(groups)});
        return _tasks.back().stepper.Handle();
    }

    // Bits of the frozen groups. They are not counted, so one `RemoveBatchPaused` undoes any
    // number of `AddBatchPaused` calls.
    int pausedGroups = 0;

private:
    struct Task {
        Engine::Stepper stepper;
        int groups;
    };

    // A task filed under All (3) still runs with group 1 frozen, as 3 & ~1 is 2, and halts once
    // both are. The mask is read per task, so a freeze made during the pass already holds the
    // tasks after it.
    void StepAll() {
        // By index and by copy: a task that is started by another takes its first step in this same pass.
        for (std::size_t i = 0; i < _tasks.size(); ++i)
            if (Task task = _tasks[i]; (task.groups & ~pausedGroups) != 0)
                task.stepper.Step();
        // Finished tasks go only after the pass, since erasing within it would shift the indexes.
        std::erase_if(_tasks, [](const Task& task) { return !task.stepper.Handle().IsRunning(); });
    }

    std::vector<Task> _tasks;
};

CoroutineDriver& Driver() {
    return Engine::RunState<CoroutineDriver>();
}

} // namespace

CoroutineHandle CoroutineEx::Start(Engine::Routine routine, CoroutinePausedType groups) {
    return CoroutineHandle(Driver().Add(std::move(routine), groups));
}

void CoroutineEx::Forget(Engine::Routine routine, CoroutinePausedType groups) {
    Driver().Add(std::move(routine), groups);
}

Engine::Routine CoroutineEx::Nested(Engine::Routine routine) {
    co_await Engine::NextFrame();
    co_await routine;
    co_await Engine::NextFrame();
}

void CoroutineControl::AddBatchPaused(CoroutinePausedType groups) {
    Driver().pausedGroups |= static_cast<int>(groups);
}

void CoroutineControl::RemoveBatchPaused(CoroutinePausedType groups) {
    Driver().pausedGroups &= ~static_cast<int>(groups);
}

} // namespace Gaolwick
