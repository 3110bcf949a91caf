#include "engine/tasks/async.h"

#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

#if defined(__GLIBC__)
/// The C library gives each new thread a heap of its own, up to eight for each core, and a heap keeps what its thread
/// freed. The workers, the tables' readers at the start and the save writer each held several MiB so, most of it
/// free. Past the limit, a new thread is handed an existing heap in turn, the main thread's among them, so the main
/// thread shares its heap with one of the others: it waits for that heap's lock, rarely, when the other holds it and
/// has lost its core. A heap for each of them would spare that wait, but held up to 13 MiB more at the peak. Set
/// before main, and so before any thread.
[[maybe_unused]] const bool kFewHeaps = mallopt(M_ARENA_MAX, 2) == 1;
#endif

/// Two workers for whatever the game hands them. Whoever queues a job never waits: the job goes onto a list of its
/// own with one atomic exchange, and a sleeping worker is woken through an atomic. Only the workers take the lock of
/// the queue they work from, so a worker that loses its core while it holds that lock holds up the other worker at
/// most, never the frame.
class WorkerPool {
public:
    bool isRepeatable = false;

    WorkerPool() {
        for (std::size_t i = 0; i < kThreadCount; ++i)
            _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() {
        for (std::jthread& thread : _threads)
            thread.request_stop();
        _signal.fetch_add(1);
        _signal.notify_all();
        _threads.clear();
        for (Incoming* node = _incoming.exchange(nullptr); node;)
            delete std::exchange(node, node->next);
    }

    /// From any thread, once the pool is made.
    void Queue(std::shared_ptr<Detail::Job> job) {
        auto* node = new Incoming{std::move(job), _incoming.load(std::memory_order_relaxed)};
        while (!_incoming.compare_exchange_weak(node->next, node))
            ;
        _signal.fetch_add(1);
        _signal.notify_one();
    }

private:
    static constexpr std::size_t kThreadCount = 2;

    struct Incoming {
        std::shared_ptr<Detail::Job> job;
        Incoming* next = nullptr;
    };

    void Work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Read before looking, so that a job queued after the look changes it and the wait returns at once.
            const std::uint32_t seen = _signal.load();
            if (const std::shared_ptr<Detail::Job> job = Take()) {
                job->RunUnlessTaken();
                continue;
            }
            if (stop.stop_requested())
                break;
            _signal.wait(seen);
        }
    }

    /// The oldest job not yet taken, if any.
    std::shared_ptr<Detail::Job> Take() {
        const std::lock_guard lock(_mutex);
        if (_jobs.empty()) {
            // The list holds the newest first.
            for (Incoming* node = _incoming.exchange(nullptr); node;) {
                _jobs.push_front(std::move(node->job));
                delete std::exchange(node, node->next);
            }
        }
        if (_jobs.empty())
            return nullptr;
        std::shared_ptr<Detail::Job> job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    std::atomic<Incoming*> _incoming = nullptr;
    std::atomic<std::uint32_t> _signal = 0;
    std::mutex _mutex; // The workers' own.
    std::deque<std::shared_ptr<Detail::Job>> _jobs;
    std::vector<std::jthread> _threads;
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
    if (RunState<WorkerPool>().isRepeatable) {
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
