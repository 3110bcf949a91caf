#include "dev/process_meter.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Dev {
namespace {

/// Holds the calling thread to one core until it is destroyed.
class OnOneCore {
public:
    explicit OnOneCore(int core) {
        pthread_getaffinity_np(pthread_self(), sizeof(_before), &_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        _held = pthread_setaffinity_np(pthread_self(), sizeof(one), &one) == 0;
    }
    ~OnOneCore() { pthread_setaffinity_np(pthread_self(), sizeof(_before), &_before); }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;
    bool Held() const { return _held; }

private:
    cpu_set_t _before{};
    bool _held = false;
};

void Spin(double milliseconds) {
    const double until = ProcessMeter::ThreadMilliseconds() + milliseconds;
    while (ProcessMeter::ThreadMilliseconds() < until) {
    }
}

// The worst frames are told with the time their thread stood ready while another had its core; that time must be the
// scheduler's delay and not the thread's own, which a frame shares with nothing here.
TEST(ProcessMeter, AThreadThatSharesItsCoreCountsTheTimeItStoodReady) {
    const int core = sched_getcpu();
    const OnOneCore held(core);
    if (!held.Held() || access("/proc/thread-self/schedstat", R_OK) != 0)
        GTEST_SKIP() << "This system does not let a thread be held to a core or count its delay";

    // Two busy threads on one core take turns, each waiting about as long as the other runs: the other thread adds
    // about its own 60 ms to what the thread waited for twice the spin alone. A meter that read the thread's time on
    // the core would find them equal every time. Whatever else shares the core comes and goes between the two spins,
    // so a few tries are allowed, of which one must show the other thread's share.
    double alone = 0;
    double shared = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const double aloneBefore = ProcessMeter::ThreadWaits().readyMs;
        Spin(30);
        alone = ProcessMeter::ThreadWaits().readyMs - aloneBefore;

        std::atomic<bool> stop = false;
        std::thread other([&] {
            const OnOneCore beside(core);
            while (!stop) {
            }
        });
        const double sharedBefore = ProcessMeter::ThreadWaits().readyMs;
        Spin(60);
        shared = ProcessMeter::ThreadWaits().readyMs - sharedBefore;
        stop = true;
        other.join();
        if (shared - 2 * alone > 20)
            break;
    }
    EXPECT_GT(shared - 2 * alone, 20) << "alone " << alone << ", shared " << shared;
}

} // namespace
} // namespace Dev
