#include "dev/process_meter.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

#include <fcntl.h>
#include <linux/perf_event.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <ctime>

namespace Dev::ProcessMeter {
namespace {

constexpr double kKiB = 1024;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The scheduler's delay of the calling thread so far: its time spent ready on a run queue. The file is opened once
/// for each thread, as it is read around every measured frame. Zero where the system keeps no such count.
double ThreadReadyMilliseconds() {
    thread_local const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    std::array<char, 96> text{};
    const ssize_t length = file < 0 ? -1 : pread(file, text.data(), text.size() - 1, 0);
    if (length <= 0)
        return 0;
    // The time on the core, the time ready and waiting, and the slices run, in nanoseconds and a count.
    const auto fields = Engine::Split(std::string_view(text.data(), static_cast<std::size_t>(length)), " ");
    if (fields.size() < 2)
        return 0;
    return Engine::ParseNumber(fields[1]).value_or(0) / 1e6;
}

} // namespace

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

Waits ThreadWaits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_minflt, usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw, ThreadReadyMilliseconds()};
}

std::optional<double> ThreadInstructions() {
    // Opened once, for the thread that asks first, which is the main one.
    static const int counter = [] {
        perf_event_attr attributes{};
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.size = sizeof(attributes);
        attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        return static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
    }();
    std::uint64_t count = 0;
    if (counter < 0 || read(counter, &count, sizeof(count)) != sizeof(count))
        return std::nullopt;
    return static_cast<double>(count);
}

double AgeMilliseconds() {
    // The fields are counted from the end of the program's name, which may itself hold blanks.
    constexpr std::size_t kStartTimeField = 19;
    const std::string status = Engine::ReadFile("/proc/self/stat");
    const auto fields = Engine::Split(std::string_view(status).substr(status.rfind(')') + 1), " ");
    const double startTicks = Engine::ParseNumber(fields.at(kStartTimeField)).value();
    return Milliseconds(CLOCK_BOOTTIME) - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKiB;
}

double ResidentMiB() {
    // The second field of statm counts the resident pages.
    const std::string pages = Engine::ReadFile("/proc/self/statm");
    const auto fields = Engine::Split(pages, " ");
    return Engine::ParseNumber(fields.at(1)).value() * static_cast<double>(sysconf(_SC_PAGESIZE)) / kKiB / kKiB;
}

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKiB / kKiB;
}

} // namespace Dev::ProcessMeter
