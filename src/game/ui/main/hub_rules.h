// The arithmetic behind the main page, the top bar, the schedule and the help page. Nothing here needs a scene.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/fwd.h"

#include <optional>
#include <string>

namespace Gaolwick::HubRules {

/// The prison's day is drawn from 23:00 to 23:00, in twelve periods of two hours.
inline constexpr int kFirstHourOfDay = 23;
inline constexpr int kSecondsInDay = 24 * 3600;
inline constexpr int kPeriodsInDay = 12;

/// Seconds since 23:00.
int DaySeconds(int hour, int minute);
/// 0 for 23:00 to 00:59, and so on up to 11.
int PeriodOf(int hour);

/// A stage in seconds since 23:00. One that crosses 23:00 ends past the end of the day.
struct StageSpan {
    explicit StageSpan(const ScheduleStage& stage);

    bool Holds(int now) const { return start <= now && now < end; }
    /// 0..1, and full for a stage without length.
    float Progress(int now) const;

    int start;
    int end;
};

/// Game minutes until an arrival whose hour may be 24 or more; negative once it has passed.
int MinutesUntil(int arrivalHour, int arrivalMinute, int nowHour, int nowMinute);

/// "01:05" for 65, be that seconds or minutes.
std::string Sexagesimal(int count);

/// The values are the indexes of the top bar's icons.
enum class RankCondition { Exp, Prisoners, Cases };

struct RankProgress {
    /// 0..1, and full when nothing is required.
    float Fill() const;

    RankCondition condition;
    int own;
    int required;
};

/// The one requirement for the next rank that the top bar shows.
RankProgress RankProgressOf(const PrisonOfficerLevelInfo& level, int exp, int prisoners, int cases);

/// How long the player may idle, in that quest group, before a hand points at the quest.
float QuestHandDelay(const Engine::OrderedMap<int, int>& secondsUpToGroup, int groupLevel);

/// Whether the top of the hub moves down, clear of a phone's camera.
bool IsLongScreen(float width, float height);

/// The least room, in units, that the hub's wide arrangement needs.
inline constexpr float kWideHubWidth = 1280;
inline constexpr float kWideHubHeight = 880;

/// How many times larger than the other pages the hub and its top bar are drawn in a window of that many pixels. A
/// page keeps the full height of a portrait screen, which in a wide window leaves its words small; the hub needs less
/// once it is arranged for a wide window, so it is drawn as large as that arrangement leaves room for. 1 for a window
/// that is not wide enough for it.
float HubZoom(float width, float height);

/// How near the help page's scroll position is to a page: 1 on it, 0 halfway to the next, and none beyond that.
std::optional<float> PageNearness(float position, int page, int pageCount);

/// Averages the frame rate once, after the game has had time to settle.
class FrameRateCheck {
public:
    /// Call it once a frame. It is true at most once, if the device has proved slow.
    bool Step(int framesPerSecond);

private:
    int _frameCount = 0;
    float _fpsTotal = 0;
};

} // namespace Gaolwick::HubRules
