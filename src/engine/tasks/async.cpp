#include "engine/tasks/async.h"

#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

namespace Engine {

struct Detail::Job {
    std::function<void()> work;
    std::exception_ptr failure;
    std::atomic<bool> isTaken = false;
    std::atomic<bool> isDone = false;

    /// Whichever thread comes first does the work.
    void RunUnlessTaken() {
        if (isTaken.exchange(true))
            return;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        isDone = true;
        isDone.notify_all();
    }
};

namespace {

/// Only the main thread queues jobs, and it never waits for the queue: a worker that holds the queue's lock may have
/// lost its core to another process for milliseconds, so a job that cannot go in at once waits on the main thread's
/// side and goes in with the next one, or when the main thread next looks at a job, or is done by the main thread
/// itself.
class WorkerPool {
public:
    bool isRepeatable = false;

    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() {
        for (std::jthread& thread : _threads)
            thread.request_stop();
        _signal.fetch_add(1);
        _signal.notify_all();
    }

    void Queue(std::shared_ptr<Detail::Job> job) {
        while (_threads.size() < kThreadCount)
            _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        _waiting.push_back(std::move(job));
        HandOver();
    }

    /// Passes the jobs that wait on the main thread's side to the workers, unless a worker holds the queue.
    void HandOver() {
        if (_waiting.empty())
            return;
        std::size_t queued = 0;
        {
            const std::unique_lock lock(_mutex, std::try_to_lock);
            if (!lock)
                return;
            std::ranges::move(_waiting, std::back_inserter(_jobs));
            queued = _jobs.size();
        }
        _waiting.clear();
        _signal.fetch_add(1);
        // Waking a worker is a call to the system, and one that may give the worker this thread's core at once, so
        // no more are woken than the queue needs: an awake worker takes job after job until the queue is empty.
        const std::size_t sleeping = _sleeping.load();
        const std::size_t awake = kThreadCount - std::min(sleeping, kThreadCount);
        if (queued > awake + 1 && sleeping > 1)
            _signal.notify_all();
        else if (queued > awake && sleeping > 0)
            _signal.notify_one();
    }

private:
    static constexpr std::size_t kThreadCount = 2;

    std::shared_ptr<Detail::Job> Take() {
        const std::lock_guard lock(_mutex);
        if (_jobs.empty())
            return nullptr;
        std::shared_ptr<Detail::Job> job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    void Work(const std::stop_token& stop) {
        while (true) {
            // Read before the queue is looked at, so that a job queued after the look changes it and wakes the wait.
            const unsigned seen = _signal.load();
            if (stop.stop_requested())
                return;
            if (const std::shared_ptr<Detail::Job> job = Take()) {
                job->RunUnlessTaken();
                continue;
            }
            // Counted before the wait, so that jobs queued now either wake it or are seen by it: the signal has then
            // moved on from what it saw, and the wait returns at once.
            ++_sleeping;
            _signal.wait(seen);
            --_sleeping;
        }
    }

    std::mutex _mutex;
    std::deque<std::shared_ptr<Detail::Job>> _jobs;
    /// Jobs that the main thread could not put in the queue yet.
    std::vector<std::shared_ptr<Detail::Job>> _waiting;
    /// Moves on whenever jobs are queued, or the workers are to stop.
    std::atomic<unsigned> _signal = 0;
    /// The workers that wait for the signal, or are about to.
    std::atomic<std::size_t> _sleeping = 0;
    std::vector<std::jthread> _threads; // Last, so that they are joined before the rest goes.
};

Async<> RunTimer(float delay, std::optional<float> interval, Clock clock, Callback<> action) {
    auto now = [clock] { return clock == Clock::Scaled ? Time::Scaled() : Time::Real(); };
    double due = now() + delay;
    while (action) {
        co_await NextFrame();
        if (now() + 1e-5 < due)
            continue;
        Guarded("A timer failed", action);
        if (!interval)
            break;
        // The beat is kept, but beats that a long frame swallowed are not made up for.
        due += *interval;
        if (due < now())
            due = now() + *interval;
    }
}

} // namespace

void Detail::RequireSuccess(const TaskHandle& task) {
    if (task.GetFiber())
        task.GetFiber()->RethrowFailure();
    if (!task.GetFiber() || task.GetFiber()->GetState() != Fiber::State::Finished)
        throw Cancelled();
}

std::shared_ptr<Detail::Job> Detail::QueueJob(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    RunState<WorkerPool>().Queue(job);
    return job;
}

bool Detail::IsJobDone(Job& job) {
    WorkerPool& pool = RunState<WorkerPool>();
    pool.HandOver();
    if (pool.isRepeatable) {
        job.RunUnlessTaken();
        job.isDone.wait(false);
    }
    return job.isDone;
}

void Detail::RethrowJobFailure(const Job& job) {
    if (job.failure)
        std::rethrow_exception(job.failure);
}

WorkerBatch::~WorkerBatch() {
    // What no worker has begun is dropped first, so that the workers take no more while the others are waited for.
    std::vector<Detail::Job*> begun;
    for (const std::shared_ptr<Detail::Job>& piece : _pieces) {
        if (piece->isTaken.exchange(true))
            begun.push_back(piece.get());
    }
    for (const Detail::Job* piece : begun)
        piece->isDone.wait(false);
}

void WorkerBatch::Add(std::function<void()> piece) {
    _pieces.push_back(Detail::QueueJob(std::move(piece)));
}

void WorkerBatch::Finish() {
    for (const std::shared_ptr<Detail::Job>& piece : _pieces) {
        piece->RunUnlessTaken();
        piece->isDone.wait(false);
    }
    for (const std::shared_ptr<Detail::Job>& piece : std::exchange(_pieces, {}))
        Detail::RethrowJobFailure(*piece);
}

void SetWorkersRepeatable(bool isRepeatable) {
    RunState<WorkerPool>().isRepeatable = isRepeatable;
}

TaskHandle After(float seconds, Clock clock, Callback<> action) {
    return RunTimer(seconds, std::nullopt, clock, std::move(action));
}

TaskHandle RepeatEvery(float delay, float interval, Clock clock, Callback<> action) {
    return RunTimer(delay, interval, clock, std::move(action));
}

} // namespace Engine
