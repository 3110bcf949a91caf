// Awaitables: coroutines that begin when they are called and belong to no component.
//
//     Async<int> Baker::CountBones(Skeleton skeleton) {
//         co_await NextFrame();
//         co_return co_await OnWorker(&Count, std::move(skeleton));
//     }
//
// The result may be awaited or discarded. A method's awaitable is cancelled when its object dies, but goes on while the
// object is merely inactive. All the waits of routine.h work here too.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/error.h"
#include "engine/tasks/routine.h"

#include <optional>
#include <vector>

namespace Engine {

/// Thrown at whoever awaits a cancelled `Async`. If nobody catches it, that task ends without an error.
class Cancelled : public Error {
public:
    Cancelled() : Error("The awaited task was cancelled") {}
};

namespace Detail {

template <class T>
struct ResultFiber : Fiber {
    using Fiber::Fiber;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct ResultPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<ResultFiber<T>*>(fiber)->result = std::move(value); }
};
template <>
struct ResultPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() const {}
};

/// Throws unless the task finished well.
void RequireSuccess(const TaskHandle& task);

struct Job;
std::shared_ptr<Job> QueueJob(std::function<void()> work);
bool IsJobDone(Job& job);
void RethrowJobFailure(const Job& job);

template <class T>
class WorkerWait final : public Wait {
public:
    WorkerWait(std::shared_ptr<Job> job, std::shared_ptr<std::optional<T>> result)
        : _job(std::move(job)), _result(std::move(result)) {}
    bool IsOver() override { return IsJobDone(*_job); }
    T await_resume() const {
        RethrowJobFailure(*_job);
        return std::move(**_result);
    }

private:
    std::shared_ptr<Job> _job;
    std::shared_ptr<std::optional<T>> _result;
};

} // namespace Detail

template <class T = void>
class Async : public TaskHandle {
public:
    struct promise_type : Detail::ResultPromise<T> {
        using Detail::ResultPromise<T>::ResultPromise;

        struct RunAtOnce : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> handle) const { handle.promise().fiber->Launch(); }
        };

        Async get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Async(std::make_shared<Detail::ResultFiber<T>>(*this));
        }
        RunAtOnce initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
    };

    using TaskHandle::TaskHandle;

    /// Gives the result, or throws what the task threw.
    auto operator co_await() const {
        struct ResultWait final : Detail::TaskWait {
            using TaskWait::TaskWait;
            T await_resume() const {
                Detail::RequireSuccess(_task);
                if constexpr (!std::is_void_v<T>)
                    return *static_cast<Detail::ResultFiber<T>&>(*_task.GetFiber()).result;
            }
        };
        return ResultWait(*this);
    }
};

/// Runs `function(inputs...)` on a worker thread; awaiting it gives the result on the main thread, in a later frame.
/// The worker owns its inputs and must touch nothing else: no `Ref`, no `RunState`, no log.
template <class Function, class... Inputs>
auto OnWorker(Function function, Inputs... inputs) {
    static_assert(std::is_pointer_v<Function> || std::is_empty_v<Function>,
                  "Pass what the worker needs as inputs, not as captures");
    using Result = std::invoke_result_t<Function, Inputs...>;
    auto result = std::make_shared<std::optional<Result>>();
    auto job = Detail::QueueJob(
        [function, result, ... inputs = std::move(inputs)]() mutable { *result = function(std::move(inputs)...); });
    return Detail::WorkerWait<Result>(std::move(job), std::move(result));
}

/// Work for the workers and the calling thread to share, when its results are needed at once. Each piece must keep to
/// its own data, as a worker's function does.
class WorkerBatch {
public:
    WorkerBatch() = default;
    /// Drops the pieces that no worker has begun, and waits for the others.
    ~WorkerBatch();
    WorkerBatch(const WorkerBatch&) = delete;
    WorkerBatch& operator=(const WorkerBatch&) = delete;

    void Add(std::function<void()> piece);
    /// Does the pieces that no worker has begun, waits for the others, and then throws the first failure, in the order
    /// that they were added.
    void Finish();

private:
    std::vector<std::shared_ptr<Detail::Job>> _pieces;
};

/// Makes every worker's result arrive in the very next frame, however long that takes, so that a run is repeatable.
void SetWorkersRepeatable(bool isRepeatable);

enum class Clock { Scaled, Real };

/// Calls `action` once after `seconds`, if its owner still lives then, active or not.
TaskHandle After(float seconds, Clock clock, Callback<> action);
/// Calls `action` after `delay` and then every `interval`, at most once a frame, while its owner lives, active or not.
TaskHandle RepeatEvery(float delay, float interval, Clock clock, Callback<> action);

} // namespace Engine
