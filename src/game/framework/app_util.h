// The one owner of the engine's time scale, and the real-time clock in Unix seconds.
// The scale is 0 while any cause pauses the game, and the speed factor otherwise.
#pragma once

#include <cstdint>

namespace Gaolwick {

/// Independent bits: the game runs again when every cause has been removed.
enum class PauseGameCause { None = 0, Default = 1, Tutorial = 2, Advertisement = 4 };

namespace AppUtil {

void PauseGame(PauseGameCause cause);
void StartGame(PauseGameCause cause);
/// Sets the speed factor, clamped to 0.1..8. During a pause it waits for the resume.
void ScaleTime(float scale);
float TimeScale();
void ApplyTimeScale();

/// Unix seconds. The wall clock is read once, so setting the device's clock during a run does not move this one.
double GetNow();
/// Unix milliseconds, from the wall clock.
std::int64_t GetTimeStampNow();
/// Makes `GetNow` count on from `time`.
void SetTimeStartUp(double time);

/// The rate of the last frame; 0 before there has been one.
int FPS();

} // namespace AppUtil
} // namespace Gaolwick
