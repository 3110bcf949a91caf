// The prison's clock. It runs while the simulation does, GameConfig::GameTimeScale times as fast as scaled time.
//
// A frame raises at most one minute, so the alarms of skipped minutes do not fire. At a new minute the order is: day
// listeners, the hourly save (with what its own listeners change), hour listeners, minute listeners, alarms. Each
// prison keeps its own time; listeners and alarms outlast a switch of prison, but not their owners.
#pragma once

#include "engine/core/date_time.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameLevelRecordData;
struct GameRecord;

class SimGameTimer : public Singleton<SimGameTimer> {
public:
    int GameMinute() const { return static_cast<int>(_minutes % 60); }
    int GameHour() const { return static_cast<int>(_minutes / 60 % 24); }
    /// Wraps after 365 days.
    int GameDay() const { return static_cast<int>(_minutes / (24 * 60) % 365); }
    /// Game seconds since midnight of day 0.
    double PlayedTime() const { return _playedTime; }
    Engine::TimeSpan PlayedTimeSpan() const { return Engine::TimeSpan::FromSeconds(_playedTime); }
    /// Whether the engine's time scale is 0.
    static bool Pause();

    // A listener that is added twice is called twice; removing takes out one.
    void AddMinuteListener(Engine::Callback<> onMinute) { _onMinute.Add(std::move(onMinute)); }
    void AddHourListener(Engine::Callback<> onHour) { _onHour.Add(std::move(onHour)); }
    void AddDayListener(Engine::Callback<> onDay) { _onDay.Add(std::move(onDay)); }
    /// Called on the hour inside the hourly save's transaction, so that what it changes is saved with it in one go.
    void AddHourlySaveListener(Engine::Callback<> onHour) { _onHourlySave.Add(std::move(onHour)); }
    void RemoveMinuteListener(const Engine::Callback<>& onMinute) { _onMinute.Remove(onMinute); }
    void RemoveHourListener(const Engine::Callback<>& onHour) { _onHour.Remove(onHour); }
    void RemoveDayListener(const Engine::Callback<>& onDay) { _onDay.Remove(onDay); }
    void RemoveHourlySaveListener(const Engine::Callback<>& onHour) { _onHourlySave.Remove(onHour); }

    /// Calls `onAlarm` each day at that time, or `advanceMinutes` before it.
    void AddAlarm(int hour, int minute, Engine::Callback<> onAlarm);
    void AddAlarm(int hour, int minute, int advanceMinutes, Engine::Callback<> onAlarm);
    void RemoveAlarm(int hour, int minute, const Engine::Callback<>& onAlarm);
    /// From every time of day.
    void RemoveAlarm(const Engine::Callback<>& onAlarm);
    void ClearAlarm() { _alarms.clear(); }

    /// Neither raises anything for the time that it skips. `SetGameTime` goes forward to the next such time of day.
    void SetPlayedTime(double gameSeconds);
    void SetGameTime(int hour, int minute);

    /// One frame's step, if the simulation is running.
    void Tick();
    /// Moves the clock as one frame does, whatever the simulation's state.
    void Advance(double gameSeconds);

    /// A save keeps whole minutes.
    void Save(GameRecord& record, GameLevelRecordData& lvRecord) const;
    void Load(const GameRecord& record, const GameLevelRecordData& lvRecord);

private:
    struct Alarm {
        int hour;
        int minute;
        Engine::Event<> onAlarm;
    };

    void OnUpdate() override { Tick(); }
    Alarm* FindAlarm(int hour, int minute);

    /// A double, because a float stops taking a frame's step after about 97 game days.
    double _playedTime = 0;
    /// The whole minutes that have been announced.
    std::int64_t _minutes = 0;
    Engine::Event<> _onMinute;
    Engine::Event<> _onHourlySave;
    Engine::Event<> _onHour;
    Engine::Event<> _onDay;
    std::vector<Alarm> _alarms;
};

} // namespace Gaolwick
