/*
 * Advances the frame's clocks from the host's monotonic seconds; Start must run before the first
 * BeginFrame, because real time is counted from the reading it takes.
 */
#include "engine/core/time.h"

#include "engine/core/host.h"

#include <algorithm>

namespace Engine::Detail {

void FrameClock::Start(const Host& host) {
    hostSecondsAtStart = host.MonotonicSeconds();
    ReadCalendar(host);
}

void FrameClock::BeginFrame(const Host& host) {
    const double previous = realSeconds;
    realSeconds = host.MonotonicSeconds() - hostSecondsAtStart;
    unscaledDelta = static_cast<float>(realSeconds - previous);
    // Capped before scaling: a 0.5 s frame at scale 2 gives 2/3 s.
    delta = std::min(unscaledDelta, Time::kMaxStep) * scale;
    scaledSeconds += delta;
    ++frame;
    ReadCalendar(host);
}

void FrameClock::ReadCalendar(const Host& host) {
    now = host.LocalNow();
    utcNow = now - host.UtcOffset();
}

} // namespace Engine::Detail
