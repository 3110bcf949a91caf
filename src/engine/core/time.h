// The frame's clocks. Every reading is fixed for the whole frame.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/run_state.h"

#include <cstdint>

namespace Engine {

class Host;

namespace Detail {
struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double scaledSeconds = 0;
    double realSeconds = 0;
    double hostSecondsAtStart = 0;
    DateTime now;
    DateTime utcNow;
    std::int64_t frame = 0;

    void Start(const Host& host);
    void BeginFrame(const Host& host);
    /// Reads the wall clock again without beginning a frame.
    void ReadCalendar(const Host& host);
};
} // namespace Detail

namespace Time {

/// The longest real step that scaled time follows. A longer frame would skip game minutes, and their alarms.
inline constexpr float kMaxStep = 1.0f / 3;

/// Seconds since the last frame, capped at `kMaxStep`, times the scale.
inline float Delta() {
    return RunState<Detail::FrameClock>().delta;
}
/// Real seconds since the last frame, not capped.
inline float UnscaledDelta() {
    return RunState<Detail::FrameClock>().unscaledDelta;
}
inline float Scale() {
    return RunState<Detail::FrameClock>().scale;
}
/// Takes effect with the next frame. At 0 every hook still runs.
inline void SetScale(float scale) {
    RunState<Detail::FrameClock>().scale = scale > 0 ? scale : 0;
}
/// The sum of all `Delta`s.
inline double Scaled() {
    return RunState<Detail::FrameClock>().scaledSeconds;
}
/// Real seconds since the engine started, pauses and device sleep included.
inline double Real() {
    return RunState<Detail::FrameClock>().realSeconds;
}
/// The local date-time. It can go backwards.
inline DateTime Now() {
    return RunState<Detail::FrameClock>().now;
}
inline DateTime UtcNow() {
    return RunState<Detail::FrameClock>().utcNow;
}
/// 0 until the first frame begins.
inline std::int64_t Frame() {
    return RunState<Detail::FrameClock>().frame;
}

} // namespace Time
} // namespace Engine
