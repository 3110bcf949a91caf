/*
 * Drives the game clock and the calendar of real time, along with the pauses, speed and per-frame
 * policies beside them. A Diary is registered as a recorder, so saves land in the same list as the
 * callbacks and their order can be compared; taking the list empties it for the next step. Game
 * time is moved by advancing the clock directly, real time through the host's clock and frames.
 */
#include "game/config/table_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/time_manager.h"
#include "game/framework/time/update_manager.h"

#include "engine/core/time.h"
#include "game/framework/save/transaction_name.h"
#include "support/engine_test.h"

using namespace Gaolwick;
using testing::ElementsAre;

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// Notes saves and callbacks in the order in which they come.
struct Diary : Engine::Referable, IRecorder {
    void Save(GameRecord& record) override { entries.push_back(Engine::EnumName(record.transactionName)); }
    bool Validate(const GameRecord&) override { return true; }
    Engine::Callback<> Note(const char* entry) {
        return {this, [this, entry] { entries.push_back(entry); }};
    }
    void Ring() { entries.push_back("ring"); }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

class Clocks : public EngineTest {
protected:
    Clocks() {
        // The daily resets build the day's goods and rewards from the tables.
        TableManager::Init();
        Build("<RecordManager name='Records'/>")->GetComponent<RecordManager>()->AddRecorder(&diary);
    }

    Diary diary;
    SimGameTimer& clock = *SimGameTimer::Instance();
    TimeManager& calendar = *TimeManager::Instance();
};

TEST_F(Clocks, MidnightRaisesEverythingInOrder) {
    clock.AddAlarm(0, 0, diary.Note("alarm"));
    clock.AddMinuteListener(diary.Note("minute"));
    clock.AddHourListener(diary.Note("hour"));
    clock.AddDayListener(diary.Note("day"));
    // What the hour's own save takes in is not saved apart.
    clock.AddHourlySaveListener({&diary, [this] {
                                     diary.entries.push_back("earnings");
                                     // CashChange does not show up in the diary: the GameHourPass
                                     // save that follows this listener covers it.
                                     const ScopedTransaction cash(ETransactionName::CashChange);
                                 }});
    // The first half second ends at 23:59:59.5 and raises nothing; the second lands on midnight.
    // The order goes by kind, not by registration: the alarm was added first and comes last.
    clock.SetPlayedTime(kDay - 1);
    clock.Advance(0.5);
    EXPECT_THAT(diary.Take(), ElementsAre());
    clock.Advance(0.5);
    EXPECT_THAT(diary.Take(), ElementsAre("day", "earnings", "GameHourPass", "hour", "minute", "alarm"));
}

TEST_F(Clocks, AlarmsFireOnlyInTheirOwnMinuteAndCanBeAheadOfMidnight) {
    clock.AddAlarm(10, 1, diary.Note("skipped"));
    clock.AddAlarm(10, 2, diary.Note("10:02"));
    // Set for 0:10 but thirty minutes ahead, so it rings at 23:40 of the day before.
    clock.AddAlarm(0, 10, 30, {&diary, &Diary::Ring});
    clock.SetPlayedTime(10 * kHour);
    // One step from 10:00:00 to 10:02:30 passes over 10:01, so that alarm does not fire.
    clock.Advance(150);
    EXPECT_THAT(diary.Take(), ElementsAre("10:02"));

    auto passTwentyToMidnight = [&] {
        clock.SetGameTime(23, 39);
        clock.Advance(60);
        return diary.Take();
    };
    EXPECT_THAT(passTwentyToMidnight(), ElementsAre("ring"));
    clock.RemoveAlarm({&diary, &Diary::Ring});
    EXPECT_THAT(passTwentyToMidnight(), ElementsAre());
}

TEST_F(Clocks, SettingTheTimeOfDayOnlyGoesForward) {
    // From 10:00:00 the time stays, from 10:00:30 it goes on to 10:00 of the next day, and from
    // 9:15 it moves to 10:00 of the same day. None of these jumps causes a save.
    const std::pair<double, double> cases[] = {
        {10 * kHour, 10 * kHour}, {10 * kHour + 30, kDay + 10 * kHour}, {9.25 * kHour, 10 * kHour}};
    for (const auto& [from, to] : cases) {
        clock.SetPlayedTime(from);
        clock.SetGameTime(10, 0);
        EXPECT_EQ(clock.PlayedTime(), to);
    }
    EXPECT_THAT(diary.Take(), ElementsAre());
}

TEST_F(Clocks, TheGameClockStillRunsAfterAYear) {
    // At 31,532,400 seconds a 32-bit float moves in steps of 2, so adding 0.5 would leave it
    // unchanged and the clock would stand still. The 7200 half seconds make one hour, ending at
    // exactly 365 days, where GameDay reads 0.
    clock.SetPlayedTime(364 * kDay + 23 * kHour);
    for (int frame = 0; frame < 7200; ++frame)
        clock.Advance(0.5);
    EXPECT_THAT(diary.Take(), ElementsAre("GameHourPass"));
    EXPECT_EQ(clock.GameDay(), 0);
}

TEST_F(Clocks, EachRecordVersionHasItsOwnPlaceForTheTime) {
    GameRecord record;
    GameLevelRecordData level;
    clock.Load(record, level);
    EXPECT_EQ(clock.PlayedTime(), 26400);

    clock.SetPlayedTime(2 * kDay + 14 * kHour + 37 * 60 + 45);
    clock.Save(record, level);
    // Differs from the saved time to show which source is read: the initial version takes 5:00
    // from here, the later one still gets 14:37 on day 2, without the 45 seconds.
    record.GameHour = 5;
    record.version = GameRecordVersion::InitialVersion;
    clock.Load(record, level);
    EXPECT_EQ(clock.PlayedTime(), 5 * kHour);
    record.version = GameRecordVersion::GlobalTimeToLeveTime;
    clock.Load(record, level);
    EXPECT_EQ(clock.PlayedTime(), 2 * kDay + 14 * kHour + 37 * 60);
}

TEST_F(Clocks, TheDailyResetComesOnceHoweverManyDaysHavePassedAndNeverForAnEarlierDate) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"2030-01-01", 0}, {"2030-01-02", 0}, {"2029-12-31", 1}, {"2029-11-01", 1}, {"", 1}};
    for (const auto& [lastReset, saves] : cases) {
        GameRecord record;
        record.version = RecordManager::GetLatestVersion();
        record.lastSynDate = lastReset;
        calendar.Load(record);
        calendar.Init();
        // A second Init must not reset again: even a last reset two months back gives one save in
        // all.
        calendar.Init();
        EXPECT_EQ(diary.Take().size(), saves) << lastReset;
    }
}

TEST_F(Clocks, TheCalendarCountsRealSecondsAndSavesOnEachNewHour) {
    calendar.SetDefaultData();
    EXPECT_FALSE(calendar.IsFirstDay());
    calendar.Init();
    AppUtil::PauseGame(PauseGameCause::Default);
    RunLongFrame(3.5);
    // A frame counts at most one second and the rest wait: of these 3.5 seconds one is counted now
    // and two more during the next five frames. The game's pause does not hold this up.
    EXPECT_EQ(calendar.TotalOnlineSeconds(), 1);
    RunFrames(5);
    EXPECT_EQ(calendar.TotalOnlineSeconds(), 3);
    // An hour in the background is no time played, and is not caught up later.
    runtime->SetPaused(true);
    host.Advance(kHour);
    runtime->SetPaused(false);
    RunFrames(5);
    EXPECT_EQ(calendar.TotalOnlineSeconds(), 3);
    EXPECT_THAT(diary.Take(), ElementsAre());

    host.now = calendar.FirstLoginDate().AddDays(1).AddHours(-1);
    RunLongFrame(1);
    EXPECT_THAT(diary.Take(), ElementsAre("Time"));
    EXPECT_TRUE(calendar.IsFirstDay());
    RunLongFrame(kHour);
    EXPECT_FALSE(calendar.IsFirstDay());
    EXPECT_TRUE(calendar.IsIn3Day());
}

TEST_F(Clocks, ADayAwayBeginsANewDayEvenAtTheHourOfLeaving) {
    calendar.SetDefaultData();
    calendar.Init();
    RunLongFrame(1.5);
    diary.Take();
    runtime->SetPaused(true);
    // Exactly one day later the hour of the day is the same, so comparing hours alone would miss
    // the change.
    host.now = host.now.AddDays(1);
    runtime->SetPaused(false);
    RunFrames(2);
    RunLongFrame(1.5);
    EXPECT_THAT(diary.Take(), ElementsAre("Time")) << "The daily resets";
    RunLongFrame(1.5);
    EXPECT_THAT(diary.Take(), ElementsAre()) << "Once";
}

TEST_F(Clocks, EveryCauseOfAPauseMustGoBeforeTheSpeedReturns) {
    AppUtil::PauseGame(PauseGameCause::Default);
    AppUtil::PauseGame(PauseGameCause::Tutorial);
    // A speed asked for during a pause is kept until the last cause goes, and is held between 0.1
    // and 8: 20 becomes 8, and 0 becomes 0.1.
    AppUtil::ScaleTime(20);
    AppUtil::StartGame(PauseGameCause::Default);
    EXPECT_TRUE(SimGameTimer::Pause());
    AppUtil::StartGame(PauseGameCause::Tutorial);
    EXPECT_EQ(Engine::Time::Scale(), 8);
    AppUtil::ScaleTime(0);
    EXPECT_EQ(Engine::Time::Scale(), 0.1f);
}

TEST_F(Clocks, UnixTimeIgnoresAChangeOfTheDeviceClock) {
    const double start = AppUtil::GetNow();
    // This is 09:00 UTC on 1 January 2030. The jump of three days leaves no trace; the two-second
    // frame is what gets added.
    EXPECT_EQ(start, 1893488400);
    host.now = host.now.AddDays(3);
    RunLongFrame(2);
    EXPECT_EQ(AppUtil::GetNow(), start + 2);
}

TEST_F(Clocks, APolicyIsMadeOnceAndRunsWhileTheGateIsShut) {
    struct Counter : IUpdatePolicy {
        void Update() override { ++updates; }
        int updates = 0;
    };
    const auto policy = UpdateManager::GetUpdatePolicy<Counter>();
    EXPECT_EQ(UpdateManager::GetUpdatePolicy<Counter>(), policy);
    // The policy is updated once per frame although the simulation is off and game time stands at
    // 0.
    RunFrames(3);
    EXPECT_FALSE(UpdateManager::Instance()->IsAiSimulation());
    EXPECT_EQ(policy->updates, 3);
    EXPECT_EQ(clock.PlayedTime(), 0);
}

} // namespace
