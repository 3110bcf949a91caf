// Routines: steps spread over frames, written as coroutines.
//
//     Routine Door::Swing() {
//         co_await Seconds(0.5f);
//         co_await Until([this] { return IsClear(); });
//         co_await Close();                              // another routine
//     }
//     TaskHandle swing = Start(Swing());                 // in a component
//
// A routine does nothing until it is started or awaited. Take parameters by value: a reference dangles after a wait.
#pragma once

#include "engine/tasks/fiber.h"

#include <utility>

namespace Engine {

class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::PromiseBase {
        using PromiseBase::PromiseBase;

        struct ReturnToParent : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) const noexcept {
                promise_type& promise = handle.promise();
                return promise.parent ? promise.fiber->SwitchTo(*promise.parent) : std::noop_coroutine();
            }
        };

        Routine get_return_object() {
            handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(*this);
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToParent final_suspend() const noexcept { return {}; }
        void return_void() const {}
    };

    Routine(Routine&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Routine() {
        if (_promise)
            _promise->handle.destroy();
    }

    /// Makes the fiber that runs this routine.
    std::shared_ptr<Detail::Fiber> IntoFiber() &&;

    // An awaited routine begins at once, and its parent goes on in the frame in which it ends.
    bool await_ready() const noexcept { return !_promise; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
        _promise->parent = &parent.promise();
        return parent.promise().fiber->SwitchTo(*_promise);
    }
    void await_resume() const {
        if (_promise && _promise->exception)
            std::rethrow_exception(_promise->exception);
    }

private:
    explicit Routine(promise_type& promise) : _promise(&promise) {}
    promise_type* _promise;
};

/// Waits for the next frame.
class NextFrame final : public Detail::Wait {
    bool IsOver() override { return true; }
};

/// Waits until this frame has been drawn.
class EndOfFrame final : public Detail::Wait {
    bool IsOver() override { return _hasCome; }
    bool Begin(Detail::Fiber& fiber) override;
    bool _hasCome = false;
};

/// Waits in scaled time, and always at least one frame.
class Seconds final : public Detail::Wait {
public:
    explicit Seconds(float seconds) : _remaining(seconds) {}

private:
    bool IsOver() override;
    bool IsTimed() const override { return true; }
    double _remaining;
};

/// Waits in unscaled time, and always at least one frame.
class RealSeconds final : public Detail::Wait {
public:
    explicit RealSeconds(float seconds) : _remaining(seconds) {}

private:
    bool IsOver() override;
    bool IsTimed() const override { return true; }
    double _remaining;
};

/// Waits until the condition holds. It is tested at once, and then once a frame.
template <class Condition>
class Until final : public Detail::Wait {
    // g++ 12 destroys the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: the routine's locals outlive the wait");

public:
    explicit Until(Condition condition) : _condition(condition) {}

private:
    bool IsOver() override { return static_cast<bool>(_condition()); }
    bool Begin(Detail::Fiber&) override { return !IsOver(); }
    Condition _condition;
};

/// Waits until the task has finished or been stopped.
inline Detail::TaskWait operator co_await(TaskHandle task) {
    return Detail::TaskWait(std::move(task));
}

/// A routine that its holder steps by hand instead of the frame loop. The holder keeps time in waits of its own, so
/// `Seconds` and `RealSeconds` last a single step here; every other wait is honoured.
class Stepper {
public:
    Stepper() = default;
    explicit Stepper(Routine routine) : _fiber(std::move(routine).IntoFiber()) { _fiber->IgnoreTimedWaits(); }

    /// Runs the first step, or the next if its wait is over. Returns false once it has ended; what it throws is logged.
    bool Step();
    TaskHandle Handle() const { return TaskHandle(_fiber); }

private:
    std::shared_ptr<Detail::Fiber> _fiber;
};

} // namespace Engine
