/*
 * Turns pause causes and a speed factor into the engine's time scale, and keeps a Unix clock that
 * advances with the engine's real time. Pausing, resuming and rescaling each change the shared
 * `AppTime` and then call `ApplyTimeScale`, which works the scale out afresh. `GetNow` adds the
 * real time since the last anchor to the stored start, and `SetTimeStartUp` replaces both.
 */
#include "game/framework/app_util.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Gaolwick::AppUtil {
namespace {

constexpr float kMinTimeScale = 0.1f;
constexpr float kMaxTimeScale = 8;

struct AppTime {
    double timeStartUp = static_cast<double>(GetTimeStampNow()) / 1000;
    double timeLastUpdate = Engine::Time::Real();
    float timeScale = 1;
    int pauseCauses = 0;
};

AppTime& State() {
    return Engine::RunState<AppTime>();
}

} // namespace

void PauseGame(PauseGameCause cause) {
    State().pauseCauses |= static_cast<int>(cause);
    ApplyTimeScale();
}

void StartGame(PauseGameCause cause) {
    // Only this cause's bit is cleared: with Tutorial (2) and Advertisement (4) set, ending the
    // advertisement leaves 2, and the game stays paused.
    State().pauseCauses &= ~static_cast<int>(cause);
    ApplyTimeScale();
}

void ScaleTime(float scale) {
    State().timeScale = std::clamp(scale, kMinTimeScale, kMaxTimeScale);
    ApplyTimeScale();
}

float TimeScale() {
    return State().timeScale;
}

void ApplyTimeScale() {
    Engine::Time::SetScale(State().pauseCauses != 0 ? 0 : State().timeScale);
}

double GetNow() {
    return State().timeStartUp + (Engine::Time::Real() - State().timeLastUpdate);
}

std::int64_t GetTimeStampNow() {
    constexpr std::int64_t kTicksPerMillisecond = Engine::TimeSpan::kTicksPerSecond / 1000;
    return (Engine::Time::UtcNow() - Engine::DateTime::UnixEpoch()).ticks / kTicksPerMillisecond;
}

void SetTimeStartUp(double time) {
    State().timeStartUp = time;
    // The anchor must move with the start, or the time already elapsed would be added on top of
    // the new value.
    State().timeLastUpdate = Engine::Time::Real();
}

int FPS() {
    const float frameSeconds = Engine::Time::UnscaledDelta();
    // A frame of exactly 1/60 s is a hair longer as a float, and would read as 59.
    constexpr float kRoundingSlack = 0.001f;
    return frameSeconds > 0 ? Engine::TruncateToInt(1 / frameSeconds + kRoundingSlack) : 0;
}

} // namespace Gaolwick::AppUtil
