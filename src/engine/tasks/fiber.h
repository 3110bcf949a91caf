// The machinery under `Routine` and `Async`. A fiber is one running task: a stack of coroutines and what it waits for.
#pragma once

#include "engine/core/ref.h"
#include "engine/tasks/task_handle.h"

#include <coroutine>
#include <exception>
#include <type_traits>
#include <vector>

namespace Engine::Detail {

class Wait;

/// What every coroutine of ours knows about itself.
struct PromiseBase {
    PromiseBase() = default;

    /// The first parameter of a method is its object. The task ends when that dies, so `this` never dangles.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        static_assert(
            !requires { &First::operator(); } || std::is_default_constructible_v<First>,
            "A coroutine lambda loses its captures: pass them as parameters, by value");
        if constexpr (std::is_convertible_v<First*, const Referable*>) {
            self = &first;
            hasSelf = true;
        }
    }

    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> handle;
    Fiber* fiber = nullptr;
    PromiseBase* parent = nullptr;
    std::exception_ptr exception;
    Ref<const Referable> self;
    bool hasSelf = false;
};

class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class State { Running, Finished, Stopped };

    /// Takes over the coroutine, which has not begun.
    explicit Fiber(PromiseBase& root);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    virtual ~Fiber();

    /// Hands the fiber to the frame loop and runs its first step.
    void Launch();
    /// Runs one step if what it waits for is over.
    void Poll();
    /// From now on a timed wait lasts until the next poll, for a holder that keeps time in its own waits.
    void IgnoreTimedWaits() { _isIgnoringTimedWaits = true; }
    /// Runs up to the next wait.
    void Resume();
    void Stop();

    State GetState() const { return _state; }
    bool IsRunning() const { return _state == State::Running; }
    bool HasSteppedThisFrame() const;

    /// Called by the running coroutine as it suspends.
    void WaitFor(Wait* wait) { _wait = wait; }
    /// Moves the top of the stack, and gives the coroutine that runs next.
    std::coroutine_handle<> SwitchTo(PromiseBase& promise);
    /// `waiter` goes on as soon as this fiber finishes.
    void AddWaiter(Fiber& waiter) { _waiters.push_back(waiter.weak_from_this()); }

    /// Hands what the task threw to the caller, which then answers for it.
    void RethrowFailure();
    /// Logs what the task threw, unless somebody has taken it.
    void ReportFailure();

private:
    bool HasLostAnOwner() const;
    void DestroyStack();

    PromiseBase* _root;
    PromiseBase* _top;
    Wait* _wait = nullptr;
    State _state = State::Running;
    bool _isStepping = false;
    bool _isIgnoringTimedWaits = false;
    long long _lastStepFrame = -1;
    std::exception_ptr _failure;
    bool _isFailureTaken = false;
    std::vector<std::weak_ptr<Fiber>> _waiters;
};

/// Base of everything that can stand after `co_await`.
class Wait {
public:
    /// Asked once in each later frame.
    virtual bool IsOver() = 0;
    /// Called as the wait begins. False lets the task go on at once.
    virtual bool Begin(Fiber&) { return true; }
    /// Whether it waits for an amount of time.
    virtual bool IsTimed() const { return false; }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        Fiber& fiber = *handle.promise().fiber;
        if (fiber.IsRunning() && !Begin(fiber) && fiber.IsRunning())
            return false;
        fiber.WaitFor(this);
        return true;
    }
    void await_resume() const noexcept {}

protected:
    ~Wait() = default;
};

/// Waits until another task has finished or been stopped.
class TaskWait : public Wait {
public:
    explicit TaskWait(TaskHandle task) : _task(std::move(task)) {}
    bool IsOver() override { return !_task.IsRunning(); }
    bool Begin(Fiber& fiber) override;

protected:
    TaskHandle _task;
};

/// Resumes every task whose wait is over. The frame loop calls it once a frame.
void RunTasks();
void StopAllTasks();

} // namespace Engine::Detail
