// The real calendar: it counts the seconds that the game has been played, and notices new hours and dates on the
// device's clock. It runs from the first entry into a prison on, whatever the time scale, and only in the foreground.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "game/framework/save/parts/time_part.h"
#include "game/framework/singleton.h"

#include <limits>

namespace Gaolwick {

struct GameRecord;

class TimeManager : public Singleton<TimeManager> {
public:
    /// Starts the calendar, and runs the daily resets if the date has moved on. Calling it again is harmless.
    void Init();

    float TotalOnlineSeconds() const { return _saved.TotalOnlineSeconds; }
    /// None before the first `Init` ever.
    Engine::DateTime FirstLoginDate() const { return _saved.firstLoginDate; }
    bool IsFirstDay() const { return IsWithinDays(1); }
    bool IsIn3Day() const { return IsWithinDays(3); }

    /// Today, as "yyyy-MM-dd".
    static std::string GetDateStr();
    static int GetCurrentHour();
    /// None for a text that is no date.
    static Engine::DateTime StringToDateTime(std::string_view text);
    /// Negative when the second date is the earlier one.
    static int GetDaysPass(std::string_view date, std::string_view nextDate);

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;

private:
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;
    bool IsWithinDays(int days) const;
    void SyncHour();
    void SynDate();

    bool _isInit = false;
    /// The first frame after a pause spans the time away, which is not played time.
    bool _isBackFromPause = false;
    float _timeCount = 0;

    TimePart _saved;
};

} // namespace Gaolwick
