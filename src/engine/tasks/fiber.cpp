/*
 * Drives stacks of coroutines one step at a time, from a list that the frame loop walks. Launch
 * lists a fiber and takes its first step; later Poll checks its owners and its wait before Resume
 * runs the top coroutine on. A fiber that has ended leaves the list in RunTasks, which logs a
 * failure that nobody took.
 */
#include "engine/tasks/fiber.h"

#include "engine/core/time.h"
#include "engine/tasks/async.h"

namespace Engine {
namespace Detail {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<Fiber>> fibers;
};

} // namespace

Fiber::Fiber(PromiseBase& root) : _root(&root), _top(&root) {
    root.fiber = this;
}

Fiber::~Fiber() {
    DestroyStack();
}

void Fiber::Launch() {
    RunState<Scheduler>().fibers.push_back(shared_from_this());
    Resume();
}

bool Fiber::HasSteppedThisFrame() const {
    return _lastStepFrame == Time::Frame();
}

// Any coroutine on the stack can end the task, not just the top one. The flag hasSelf tells a dead
// object from a coroutine that never had one.
bool Fiber::HasLostAnOwner() const {
    for (const PromiseBase* promise = _top; promise; promise = promise->parent)
        if (promise->hasSelf && !promise->self)
            return true;
    return false;
}

void Fiber::Poll() {
    if (!IsRunning() || _isStepping)
        return;
    if (HasLostAnOwner())
        return Stop();
    // IsOver may run a task's own condition, so what it throws becomes the failure of this task
    // and does not break the loop over the others.
    try {
        if (_wait && !(_isIgnoringTimedWaits && _wait->IsTimed()) && !_wait->IsOver())
            return;
    } catch (...) {
        _failure = std::current_exception();
        return Stop();
    }
    Resume();
}

void Fiber::Resume() {
    if (!IsRunning() || _isStepping)
        return;
    if (HasLostAnOwner())
        return Stop();

    // The step may drop the last other reference to this fiber, whose members are still used
    // below.
    const std::shared_ptr<Fiber> keepAlive = shared_from_this();
    _wait = nullptr;
    _lastStepFrame = Time::Frame();
    _isStepping = true;
    _top->handle.resume();
    _isStepping = false;

    if (_root->handle.done()) {
        _failure = _root->exception;
        if (IsRunning())
            _state = State::Finished;
    }
    if (IsRunning())
        return;
    DestroyStack();
    // Waiters go on within this same frame, after the stack is gone.
    for (const std::weak_ptr<Fiber>& waiter : std::exchange(_waiters, {}))
        if (const std::shared_ptr<Fiber> fiber = waiter.lock())
            fiber->Poll();
}

void Fiber::Stop() {
    if (!IsRunning())
        return;
    _state = State::Stopped;
    // A frame that is executing must not be destroyed, so a stop from inside a step only sets the
    // state, and Resume cleans up once control is back. Waiters are not polled here: they notice
    // at their own next poll.
    if (!_isStepping) {
        const std::shared_ptr<Fiber> keepAlive = shared_from_this();
        DestroyStack();
    }
}

std::coroutine_handle<> Fiber::SwitchTo(PromiseBase& promise) {
    promise.fiber = this;
    _top = &promise;
    if (HasLostAnOwner())
        Stop();
    // After a stop, the empty coroutine hands control back to Resume.
    return IsRunning() ? promise.handle : std::noop_coroutine();
}

// Each coroutine's frame owns the child that it awaits, so destroying the root takes the whole stack.
void Fiber::DestroyStack() {
    _top = nullptr;
    _wait = nullptr;
    if (PromiseBase* root = std::exchange(_root, nullptr))
        root->handle.destroy();
}

void Fiber::RethrowFailure() {
    _isFailureTaken = true;
    if (_failure)
        std::rethrow_exception(_failure);
}

void Fiber::ReportFailure() {
    if (!_failure || _isFailureTaken)
        return;
    try {
        RethrowFailure();
    } catch (const Cancelled&) {
        // Cancelling is not a fault.
    } catch (...) {
        LogCurrentException("A task failed");
    }
}

bool TaskWait::Begin(Fiber& fiber) {
    if (IsOver())
        return false;
    // IsOver is true for an empty handle, so there is a fiber here.
    _task.GetFiber()->AddWaiter(fiber);
    return true;
}

void RunTasks() {
    std::vector<std::shared_ptr<Fiber>>& fibers = RunState<Scheduler>().fibers;
    // Steps start further tasks, so the list can grow under this loop.
    for (std::size_t i = 0; i < fibers.size(); ++i)
        if (!fibers[i]->HasSteppedThisFrame())
            fibers[i]->Poll();

    std::erase_if(fibers, [](const std::shared_ptr<Fiber>& fiber) {
        if (fiber->IsRunning())
            return false;
        fiber->ReportFailure();
        return true;
    });
}

void StopAllTasks() {
    std::vector<std::shared_ptr<Fiber>>& fibers = RunState<Scheduler>().fibers;
    // Destroying locals can launch new tasks, which land in the emptied list and are stopped in
    // the next round.
    while (!fibers.empty()) {
        for (const std::shared_ptr<Fiber>& fiber : std::exchange(fibers, {})) {
            fiber->Stop();
            fiber->ReportFailure();
        }
    }
}

} // namespace Detail

bool TaskHandle::IsRunning() const {
    return _fiber && _fiber->IsRunning();
}

void TaskHandle::Stop() const {
    if (_fiber)
        _fiber->Stop();
}

} // namespace Engine
