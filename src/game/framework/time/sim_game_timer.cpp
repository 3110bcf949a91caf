/*
 * Keeps the played time in game seconds and announces each new minute to listeners and alarms.
 * `Advance` compares the whole minutes with those last announced, and day and hour changes follow
 * from the same two numbers. `SetPlayedTime` moves both values together, which is why loading or
 * setting the clock raises nothing.
 */
#include "game/framework/time/sim_game_timer.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/game_links.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/update_manager.h"

#include <cmath>

namespace Gaolwick {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = kMinutesPerDay * kSecondsPerMinute;

// Day 1 at 6:30 is (1440 + 360 + 30) * 60 = 109800 seconds.
double ToSeconds(double day, double hour, double minute) {
    return (day * kMinutesPerDay + hour * kMinutesPerHour + minute) * kSecondsPerMinute;
}

std::int64_t WholeMinutes(double seconds) {
    return static_cast<std::int64_t>(seconds / kSecondsPerMinute);
}

} // namespace

REGISTER_COMPONENT(SimGameTimer);

bool SimGameTimer::Pause() {
    return Engine::Time::Scale() == 0;
}

void SimGameTimer::Tick() {
    if (GameLinks::IsLevelValid() && UpdateManager::Instance()->IsAiSimulation())
        Advance(Engine::Time::Delta() * GameConfig::Instance().GameTimeScale);
}

void SimGameTimer::Advance(double gameSeconds) {
    _playedTime += gameSeconds;
    const std::int64_t minutes = WholeMinutes(_playedTime);
    if (minutes <= _minutes)
        return;
    // Stored before any listener is called, so that they all read the new time from the clock.
    const std::int64_t before = std::exchange(_minutes, minutes);

    if (minutes / kMinutesPerDay > before / kMinutesPerDay)
        _onDay();
    // Comparing quotients notices an hour even when its first minute is skipped: from minute 59 to
    // 61 the quotient goes from 0 to 1. A step over several hours still raises one.
    if (minutes / kMinutesPerHour > before / kMinutesPerHour) {
        {
            const ScopedTransaction hourlySave(ETransactionName::GameHourPass);
            _onHourlySave();
        }
        // The block above has closed the hourly transaction by now, so changes made by these
        // listeners are not part of it.
        _onHour();
    }
    _onMinute();
    if (const Alarm* alarm = FindAlarm(GameHour(), GameMinute()))
        alarm->onAlarm();
}

void SimGameTimer::SetPlayedTime(double gameSeconds) {
    _playedTime = std::max(gameSeconds, 0.0);
    _minutes = WholeMinutes(_playedTime);
}

void SimGameTimer::SetGameTime(int hour, int minute) {
    const double target = ToSeconds(std::floor(_playedTime / kSecondsPerDay), hour, minute);
    // The fraction of a second is dropped so that a clock just past the target still counts as
    // being there. At 10:00:00.5, setting 10:00 does nothing, but at 10:00:30 it goes to 10:00 of
    // the next day.
    const double now = std::floor(_playedTime);
    if (target != now)
        SetPlayedTime(target < now ? target + kSecondsPerDay : target);
}

SimGameTimer::Alarm* SimGameTimer::FindAlarm(int hour, int minute) {
    // `AddAlarm` keeps one entry per time of day, so the first match is the only one.
    for (Alarm& alarm : _alarms)
        if (alarm.hour == hour && alarm.minute == minute)
            return &alarm;
    return nullptr;
}

void SimGameTimer::AddAlarm(int hour, int minute, Engine::Callback<> onAlarm) {
    Alarm* alarm = FindAlarm(hour, minute);
    if (!alarm)
        alarm = &_alarms.emplace_back(Alarm{hour, minute, {}});
    alarm->onAlarm.Add(std::move(onAlarm));
}

void SimGameTimer::AddAlarm(int hour, int minute, int advanceMinutes, Engine::Callback<> onAlarm) {
    const int early = hour * kMinutesPerHour + minute - advanceMinutes;
    // The remainder of a negative number is negative in C++, so a day is added before the second
    // one. An alarm at 0:10, 30 minutes early, gives -20, then 1420, which is 23:40.
    const int ofDay = (early % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    AddAlarm(ofDay / kMinutesPerHour, ofDay % kMinutesPerHour, std::move(onAlarm));
}

void SimGameTimer::RemoveAlarm(int hour, int minute, const Engine::Callback<>& onAlarm) {
    if (Alarm* alarm = FindAlarm(hour, minute))
        alarm->onAlarm.Remove(onAlarm);
}

void SimGameTimer::RemoveAlarm(const Engine::Callback<>& onAlarm) {
    for (Alarm& alarm : _alarms)
        alarm.onAlarm.Remove(onAlarm);
}

void SimGameTimer::Save(GameRecord&, GameLevelRecordData& lvRecord) const {
    lvRecord.IsSimTimeInit = true;
    lvRecord.GameHour = GameHour();
    lvRecord.GameMinute = GameMinute();
    lvRecord.GameDay = GameDay();
}

void SimGameTimer::Load(const GameRecord& record, const GameLevelRecordData& lvRecord) {
    if (record.IsNewGame() || !lvRecord.IsSimTimeInit) {
        const GameConfig& config = GameConfig::Instance();
        SetPlayedTime(ToSeconds(0, config.InitGameTime_Hour, config.InitGameTime_Minute));
    } else if (record.version < GameRecordVersion::GlobalTimeToLeveTime) {
        // Saves from before this version hold one time for the whole game, so it is taken from the
        // game record and not from the prison's.
        SetPlayedTime(ToSeconds(record.GameDay, record.GameHour, record.GameMinute));
    } else {
        SetPlayedTime(ToSeconds(lvRecord.GameDay, lvRecord.GameHour, lvRecord.GameMinute));
    }
}

} // namespace Gaolwick
