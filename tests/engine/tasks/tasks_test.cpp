/*
 * Runs coroutines, worker jobs and a repeating timer, and judges them by the traces they leave.
 * The coroutines of Runner append to its steps, so one string tells which steps ran, in which
 * order and before which frame. A test starts a coroutine, lets time pass with RunFrames or
 * RunSeconds, and compares. The worker tests use real threads, so their jobs count in atomics or
 * write to separate elements.
 */
#include "engine/core/time.h"
#include "engine/tasks/async.h"
#include "support/engine_test.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Runner : Component {
    std::string steps;
    TaskHandle handle;

    Routine Child() {
        steps += 'c';
        // Even a wait of zero seconds suspends: 'c' is added within Start, 'd' not before a frame
        // has run.
        co_await Seconds(0);
        steps += 'd';
    }
    Routine Parent() {
        co_await Until([] { return true; });
        co_await Child();
        steps += 'p';
    }
    Routine StopsItself(bool byDeactivating, std::shared_ptr<int> local) {
        // The handle is assigned only once Start has returned from the first step, so it must not
        // be used before a later frame.
        co_await NextFrame();
        if (byDeactivating)
            Object().SetActive(false);
        else
            handle.Stop();
        // A stop takes effect at the next suspension, not in mid-step: this line still runs, but
        // the 'c' of Child is never added.
        steps += std::to_string(*local);
        co_await Child();
    }
    Routine Throws() {
        co_await NextFrame();
        throw Error("no luck");
    }
    Routine Awaits(Routine child) {
        co_await child;
        steps += '!';
    }
    Async<int> Answer(float seconds) {
        steps += 'a';
        // With zero seconds nothing suspends, and the answer is ready before the call returns.
        if (seconds > 0)
            co_await RealSeconds(seconds);
        steps += 'b';
        co_return 4;
    }
    Async<> Ask(Async<int> answer) {
        const int value = co_await answer;
        steps += std::to_string(value);
    }
    Async<> Hop(std::string word) {
        const std::string result = co_await OnWorker([](std::string text) { return text + text; }, word);
        steps += result;
    }
};

class TasksTest : public EngineTest {
protected:
    Ref<Runner> runner = SceneObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(TasksTest, TheFirstStepRunsAtOnceAndAParentGoesOnWithItsChild) {
    const TaskHandle task = runner->Start(runner->Parent());
    EXPECT_EQ(runner->steps, "c");
    RunFrames();
    EXPECT_EQ(runner->steps, "cdp");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TasksTest, ARoutineCanBeStoppedFromInsideItsOwnStep) {
    // Deactivating comes last because nothing turns the runner on again: a case after it would
    // start on an inactive object.
    for (const bool byDeactivating : {false, true}) {
        runner->steps.clear();
        const auto local = std::make_shared<int>(7);
        runner->handle = runner->Start(runner->StopsItself(byDeactivating, local));
        RunFrames(3);
        EXPECT_EQ(runner->steps, "7");
        EXPECT_EQ(local.use_count(), 1) << "Its locals are gone";
    }
}

TEST_F(TasksTest, AFailureEndsTheWholeRoutineAndIsLogged) {
    runner->Start(runner->Awaits(runner->Throws()));
    RunFrames(2);
    EXPECT_EQ(runner->steps, "");
    EXPECT_THAT(TakeErrors(), HasSubstr("no luck"));
}

TEST_F(TasksTest, ARoutineEndsWithTheObjectWhoseMethodItIsIn) {
    const Ref<Runner> other = SceneObject::Create("other")->AddComponent<Runner>();
    // The child belongs to other although runner awaits it. Its 'c' goes into other's steps, so
    // runner's would only ever show the '!'.
    const TaskHandle task = runner->Start(runner->Awaits(other->Child()));
    other->Object().DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(runner->steps, "");
}

TEST_F(TasksTest, AnAwaitableBeginsAtOnceSurvivesBeingDiscardedAndCanBeCancelled) {
    runner->Ask(runner->Answer(0));
    EXPECT_EQ(std::exchange(runner->steps, {}), "ab4");

    // Neither a game clock at a standstill nor an inactive object holds RealSeconds back. One
    // second takes 60 frames, so 'b' is still missing after 59.
    Time::SetScale(0);
    runner->Object().SetActive(false);
    runner->Ask(runner->Answer(1));
    RunFrames(59);
    EXPECT_EQ(runner->steps, "a");
    RunFrames();
    EXPECT_EQ(std::exchange(runner->steps, {}), "ab4");

    const Async<int> answer = runner->Answer(1);
    const TaskHandle asker = runner->Ask(answer);
    // Stopping the awaited call ends its asker too, which would otherwise wait for a value that
    // never comes.
    answer.Stop();
    RunSeconds(2);
    EXPECT_EQ(runner->steps, "a");
    EXPECT_FALSE(asker.IsRunning());
}

TEST_F(TasksTest, AWorkerOwnsItsInputs) {
    runner->Hop(std::string(20, 'x'));
    EXPECT_EQ(runner->steps, "");
    RunFrames();
    EXPECT_EQ(runner->steps, std::string(40, 'x'));
}

TEST_F(TasksTest, AWorkerBatchIsDoneWhenFinishedAndThrowsItsFirstFailure) {
    constexpr int kPieces = 40;
    std::vector<int> squares(kPieces);
    WorkerBatch batch;
    for (int i = 0; i < kPieces; ++i) {
        // Each piece writes only its own element, so no lock is needed. Pieces 7 and 30 throw
        // before they write and leave the initial 0.
        batch.Add([&squares, i] {
            if (i == 7 || i == 30)
                throw Error("piece " + std::to_string(i));
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            squares[i] = i * i;
        });
    }
    EXPECT_THAT(ErrorOf([&batch] { batch.Finish(); }), AllOf(HasSubstr("piece 7"), Not(HasSubstr("30"))));
    for (int i = 0; i < kPieces; ++i)
        EXPECT_EQ(squares[i], i == 7 || i == 30 ? 0 : i * i);
}

TEST_F(TasksTest, AnUnfinishedWorkerBatchRunsNothingOnceItIsGone) {
    // Declared outside the block, so that it outlives the batch and the jobs that refer to it.
    std::atomic<int> runs = 0;
    {
        WorkerBatch batch;
        for (int i = 0; i < 200; ++i) {
            batch.Add([&runs] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++runs;
            });
        }
    }
    const int afterwards = runs;
    // A job takes about 0.2 ms, so one that was still running after the batch had gone would show
    // within these 20 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(runs, afterwards);
    EXPECT_LT(afterwards, 200);
}

TEST_F(TasksTest, EveryJobQueuedFromAnyThreadIsDoneOnceByTheWorkersWhoTakeTurns) {
    // Here only the workers do the jobs: nobody runs one that it waits for.
    SetWorkersRepeatable(false);
    constexpr int kThreads = 3;
    constexpr int kJobsEach = 400;
    const std::thread::id here = std::this_thread::get_id();
    std::atomic<int> done = 0;
    std::atomic<int> doneHere = 0;
    // One list for each queueing thread, with the test's own at 0, lets them all push without a
    // lock. Together they hold 4 * 400 = 1600 jobs.
    std::vector<std::vector<std::shared_ptr<Detail::Job>>> jobs(kThreads + 1);
    auto queue = [&](int from) {
        for (int i = 0; i < kJobsEach; ++i) {
            jobs[from].push_back(Detail::QueueJob([&] {
                ++done;
                if (std::this_thread::get_id() == here)
                    ++doneHere;
            }));
        }
    };
    queue(0);
    {
        // The threads join at the end of this block, so the lists no longer change when allDone
        // reads them.
        std::vector<std::jthread> others;
        for (int from = 1; from <= kThreads; ++from)
            others.emplace_back(queue, from);
    }
    // One job holds its worker until a later one has run: the other worker must be awake for it.
    std::atomic<bool> isLaterDone = false;
    const std::shared_ptr<Detail::Job> holding = Detail::QueueJob([&] {
        while (!isLaterDone)
            std::this_thread::yield();
    });
    const std::shared_ptr<Detail::Job> later = Detail::QueueJob([&] { isLaterDone = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto allDone = [&] {
        for (const auto& list : jobs)
            for (const auto& job : list)
                if (!Detail::IsJobDone(*job))
                    return false;
        return Detail::IsJobDone(*holding) && Detail::IsJobDone(*later);
    };
    while (!allDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Read before the flag is set below, as that would let a stuck job finish and hide the
    // failure.
    const bool wasAllDone = allDone();
    isLaterDone = true; // So that a worker held by a fault is let go.
    EXPECT_TRUE(wasAllDone);
    EXPECT_EQ(done, (kThreads + 1) * kJobsEach);
    EXPECT_EQ(doneHere, 0);
    SetWorkersRepeatable(true);
}

TEST_F(TasksTest, ARepeatingTimerReachesAnInactiveOwner) {
    // The first call comes after 0.5 s and the others 1 s apart: 0.5, 1.5 and 2.5 make three
    // within 3 s.
    RepeatEvery(0.5f, 1, Clock::Real, {runner, [this] { runner->steps += 't'; }});
    runner->Object().SetActive(false);
    RunSeconds(3);
    EXPECT_EQ(runner->steps, "ttt");
}

} // namespace
} // namespace Engine
