// What Linux knows about this process's use of time and memory.
#pragma once

#include <optional>

namespace Dev::ProcessMeter {

/// The processor time that the calling thread has used. Waiting, for the disk or for a core, does not count.
double ThreadMilliseconds();
/// The processor time that all the process's threads together have used since it began.
double ProcessMilliseconds();
/// The wall time from some fixed moment, which is what a player sees of a frame.
double WallMilliseconds();
/// The instructions that the calling thread has run in user space, counted by the processor. Empty where the
/// processor or the system does not count them, as in most virtual machines.
std::optional<double> ThreadInstructions();
/// The wall time since the process began. The system rounds the beginning down, usually to 10 ms.
double AgeMilliseconds();

/// What made the calling thread wait so far: pages touched for the first time, and being taken off its core because it
/// waited (for a lock, the disk or a worker) or because another thread was given the core.
struct Waits {
    long minorFaults = 0;
    long majorFaults = 0;
    long waited = 0;
    long preempted = 0;
    /// How long the thread stood ready to run while the core went to another thread, or to the system's own work.
    double readyMs = 0;
};
Waits ThreadWaits();

double PeakResidentMiB();
/// What of the process is in memory now: its code, its heap and what the graphics driver holds.
double ResidentMiB();
/// What has been allocated and not freed. Unlike the resident size, it falls as soon as something is freed.
double HeapMiB();

} // namespace Dev::ProcessMeter
