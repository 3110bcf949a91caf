/*
 * Checks the hub's calculations with literal inputs and without starting a game: clock, rank
 * progress, countdowns, the quest hand's delay, the slow-device check and flying icon counts. Many
 * cases sit on either side of a limit, so moving that limit by one breaks a test.
 */
#include "game/ui/main/hub_rules.h"

#include "game/config/records/officer_records.h"
#include "game/config/records/schedule_records.h"
#include "game/ui/main/fly_item_manager.h"

#include <gtest/gtest.h>

namespace Gaolwick::HubRules {
namespace {

StageSpan Span(int fromHour, int toHour) {
    return StageSpan({ScheduleStageType::Sleep, {fromHour, 0}, {toHour, 0}, ""});
}

TEST(HubRules, TheDayBeginsAtElevenAtNight) {
    EXPECT_EQ(DaySeconds(23, 0), 0);
    // Seconds count from 23:00, so 22:59 is the day's last minute: 86400 - 60 = 86340.
    EXPECT_EQ(DaySeconds(22, 59), 86340);
    // A period lasts two hours and the first spans midnight, so 23 and 0 share period 0, while 7
    // lies eight hours in, at period 4.
    for (const auto& [hour, period] : {std::pair{23, 0}, {0, 0}, {1, 1}, {2, 1}, {7, 4}, {22, 11}})
        EXPECT_EQ(PeriodOf(hour), period) << hour;

    EXPECT_FLOAT_EQ(Span(23, 6).Progress(DaySeconds(2, 0)), 3.0f / 7);
    // The span starts before the day's zero and ends after it: half an hour of eight is 0.0625.
    EXPECT_FLOAT_EQ(Span(22, 6).Progress(DaySeconds(22, 30)), 0.0625f);
    EXPECT_TRUE(Span(7, 10).Holds(DaySeconds(7, 0)));
    EXPECT_FALSE(Span(7, 10).Holds(DaySeconds(10, 0)));
}

TEST(HubRules, NothingToMeasureShowsAFullBarOrTheSingleDot) {
    EXPECT_EQ(Span(6, 6).Progress(DaySeconds(6, 0)), 1);
    EXPECT_EQ(RankProgressOf({}, 0, 0, 0).Fill(), 1);
    EXPECT_EQ(PageNearness(0, 0, 1), 1);
}

TEST(HubRules, TheCarriageCountdownCrossesMidnight) {
    EXPECT_EQ(MinutesUntil(23, 50, 23, 35), 15);
    EXPECT_EQ(MinutesUntil(24, 20, 23, 55), 25);
    EXPECT_EQ(MinutesUntil(24, 20, 0, 5), 15);
    EXPECT_LT(MinutesUntil(24, 20, 0, 21), 0);
    EXPECT_LT(MinutesUntil(23, 59, 0, 0), 0) << "A carriage that was due just before midnight is not a day away";
}

TEST(HubRules, TheRankBarShowsTheFirstOpenRequirement) {
    PrisonOfficerLevelInfo level;
    level.Exp = 100;
    level.PrisonerNeeded = 10;
    level.CaseNeeded = 2;
    EXPECT_EQ(RankProgressOf(level, 99, 0, 0).condition, RankCondition::Exp);
    // Both cases and prisoners are still open here, and cases come first.
    EXPECT_EQ(RankProgressOf(level, 100, 0, 1).condition, RankCondition::Cases);
    EXPECT_EQ(RankProgressOf(level, 100, 4, 2).condition, RankCondition::Prisoners);
    EXPECT_FLOAT_EQ(RankProgressOf(level, 100, 4, 2).Fill(), 0.4f);
}

TEST(HubRules, TheQuestHandWaitsLongerInLaterGroups) {
    const Engine::OrderedMap<int, int> delays{{4, 15}, {1, 5}};
    // A group without an entry takes the next higher key, so 2 uses the delay of 4.
    EXPECT_EQ(QuestHandDelay(delays, 1), 5);
    EXPECT_EQ(QuestHandDelay(delays, 2), 15);
    EXPECT_EQ(QuestHandDelay(delays, 5), 99999);
}

TEST(HubRules, OnlyTheSampledFramesDecideOnceWhetherTheDeviceIsSlow) {
    const auto verdicts = [](int slowFrame) {
        FrameRateCheck check;
        int count = 0;
        // A single 49 among the 50s is enough, provided that it falls in frames 121 to 300.
        for (int frame = 1; frame <= 1000; ++frame)
            count += check.Step(frame == slowFrame ? 49 : 50);
        return count;
    };
    for (const auto& [slowFrame, expected] : {std::pair{120, 0}, {121, 1}, {300, 1}, {301, 0}})
        EXPECT_EQ(verdicts(slowFrame), expected) << slowFrame;
}

TEST(HubRules, LargerRewardsFlyAsMoreIcons) {
    for (const auto& [cash, icons] : {std::pair{0, 5}, {1500, 5}, {1501, 10}, {3000, 10}, {3001, 20}})
        EXPECT_EQ(FlyItemManager::GetFlyItemCountByRewardNumber(FlyItemType::Cash, cash), icons);
    for (const auto& [gems, icons] : {std::pair{20, 5}, {21, 10}, {90, 10}, {91, 20}})
        EXPECT_EQ(FlyItemManager::GetFlyItemCountByRewardNumber(FlyItemType::Gem, gems), icons);
}

} // namespace
} // namespace Gaolwick::HubRules
