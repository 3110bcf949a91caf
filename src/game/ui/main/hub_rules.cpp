/*
 * Turns clock times, rank requirements, window sizes and scroll positions into the numbers that
 * the hub's pages draw. Times of day are first moved onto a scale that begins at 23:00, so that
 * stages and the present moment compare as plain integers. The stage and rank fractions go through
 * one clamped division. Apart from the frame rate check, which counts its own calls, the functions
 * keep no state.
 */
#include "game/ui/main/hub_rules.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/input/screen.h"
#include "game/config/records/officer_records.h"
#include "game/config/records/schedule_records.h"

namespace Gaolwick::HubRules {
namespace {

constexpr float kLongScreenRatio = 0.5525f;
constexpr float kNoHandSeconds = 99999;
constexpr int kSettlingFrames = 120;
constexpr int kSampledFrames = 180;
constexpr float kSlowFrameRate = 50;

float Share(int part, int whole) {
    return whole > 0 ? Engine::Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 1;
}

} // namespace

int DaySeconds(int hour, int minute) {
    // Hour 23 becomes 0 and the others move up by one: 06:30 gives 7 * 3600 + 30 * 60 = 27000.
    return (hour == kFirstHourOfDay ? 0 : hour + 1) * 3600 + minute * 60;
}

int PeriodOf(int hour) {
    return (hour + 1) / 2 % kPeriodsInDay;
}

StageSpan::StageSpan(const ScheduleStage& stage)
    : start(DaySeconds(stage.StartTime.Hours, stage.StartTime.Minutes)),
      end(DaySeconds(stage.EndTime.Hours, stage.EndTime.Minutes)) {
    // A stage from 22:00 to 06:00 starts at 82800 and ends at 25200, so its end becomes 111600 and
    // its length stays positive.
    if (end < start)
        end += kSecondsInDay;
}

float StageSpan::Progress(int now) const {
    return Share(now - start, end - start);
}

int MinutesUntil(int arrivalHour, int arrivalMinute, int nowHour, int nowMinute) {
    // The clock wraps at midnight and the arrival does not, so the nearer reading is the right one.
    constexpr int kDay = 24 * 60;
    const int minutes = (arrivalHour - nowHour) * 60 + arrivalMinute - nowMinute;
    return minutes > kDay / 2 ? minutes - kDay : minutes;
}

std::string Sexagesimal(int count) {
    return Engine::Format("{0:D2}:{1:D2}", count / 60, count % 60);
}

float RankProgress::Fill() const {
    return Share(own, required);
}

RankProgress RankProgressOf(const PrisonOfficerLevelInfo& level, int exp, int prisoners, int cases) {
    const RankProgress ofExp{RankCondition::Exp, exp, level.Exp};
    const RankProgress ofCases{RankCondition::Cases, cases, level.CaseNeeded};
    // Experience comes before cases, so an officer short of both sees experience. Prisoners show
    // once those two are met, even when enough are held.
    if (exp < level.Exp)
        return ofExp;
    if (cases < level.CaseNeeded)
        return ofCases;
    if (level.PrisonerNeeded > 0)
        return {RankCondition::Prisoners, prisoners, level.PrisonerNeeded};
    return level.CaseNeeded > 0 ? ofCases : ofExp;
}

float QuestHandDelay(const Engine::OrderedMap<int, int>& secondsUpToGroup, int groupLevel) {
    float delay = kNoHandSeconds;
    // With 5 -> 10 and 9 -> 30, group 7 waits 30 seconds, group 3 waits 10, and group 12 matches
    // nothing and keeps the huge default.
    for (const auto& [lastGroup, seconds] : secondsUpToGroup)
        if (lastGroup >= groupLevel)
            delay = std::min(delay, static_cast<float>(seconds));
    return delay;
}

bool IsLongScreen(float width, float height) {
    return width / height < kLongScreenRatio;
}

float HubZoom(float width, float height) {
    if (width <= 0 || height <= 0)
        return 1;
    const float pageScale = std::min(width / Engine::Screen::kDesignSize.x, height / Engine::Screen::kDesignSize.y);
    const float wideScale = std::min(width / kWideHubWidth, height / kWideHubHeight);
    return std::max(1.0f, wideScale / pageScale);
}

std::optional<float> PageNearness(float position, int page, int pageCount) {
    if (pageCount == 1)
        return 1;
    // With five pages, position 0.3 lies at 1.2: page 1 gets 1 - 0.4 = 0.6, and page 2, 0.8 away,
    // gets none.
    const float halfPages = 2 * std::abs(position * static_cast<float>(pageCount - 1) - static_cast<float>(page));
    return halfPages <= 1 ? std::optional(1 - halfPages) : std::nullopt;
}

bool FrameRateCheck::Step(int framesPerSecond) {
    // Calls 1 to 120 are skipped, 121 to 300 are summed and call 301 gives the verdict. The
    // counter then stays at 301, so later calls stop here.
    if (_frameCount > kSettlingFrames + kSampledFrames)
        return false;
    if (++_frameCount > kSettlingFrames + kSampledFrames)
        return _fpsTotal / kSampledFrames < kSlowFrameRate;
    if (_frameCount > kSettlingFrames)
        _fpsTotal += static_cast<float>(framesPerSecond);
    return false;
}

} // namespace Gaolwick::HubRules
