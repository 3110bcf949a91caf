/*
 * About once a second of unscaled time, compares the device's clock with the saved hour and date,
 * and starts the shop refresh or the daily resets that fall due. OnUpdate leads to SyncHour and
 * from there to SynDate, which Init also calls directly. What must outlast a run sits in _saved.
 * Load replaces all of it for a game in progress, so it belongs before Init, which fills in a
 * missing first login date.
 */
#include "game/framework/time/time_manager.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/commerce/shop/shop_config.h"
#include "game/framework/game_links.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

namespace Gaolwick {

REGISTER_COMPONENT(TimeManager);

void TimeManager::Init() {
    _isInit = true;
    if (_saved.firstLoginDate.IsNone())
        _saved.firstLoginDate = Engine::Time::Now();
    SynDate();
}

void TimeManager::OnUpdate() {
    if (!_isInit || std::exchange(_isBackFromPause, false))
        return;
    _timeCount += Engine::Time::UnscaledDelta();
    if (_timeCount > 1) {
        // Takes off one second and keeps the rest, so no time is lost: after a frame of 2.5
        // seconds, 1.5 remain and the next frame counts another second.
        _timeCount -= 1;
        _saved.TotalOnlineSeconds += 1;
        SyncHour();
    }
}

void TimeManager::OnAppPause(bool isPaused) {
    _isBackFromPause = !isPaused;
}

bool TimeManager::IsWithinDays(int days) const {
    // Counts time elapsed, not dates: a first login at 23:00 keeps the first day open until 23:00
    // on the next day.
    return !_saved.firstLoginDate.IsNone() &&
           Engine::Time::Now() - _saved.firstLoginDate <= Engine::TimeSpan::FromDays(days);
}

void TimeManager::SyncHour() {
    const int hour = GetCurrentHour();
    if (hour == _saved.lastHour) {
        // Back after whole days at the hour of leaving: a new date all the same.
        if (GetDateStr() != _saved.lastSynDate)
            SynDate();
        return;
    }
    const ScopedTransaction transaction(ETransactionName::Time);
    _saved.lastHour = hour;
    if (std::ranges::count(ShopConfig::Instance().ShopPenaltyRefreshHourList, hour) > 0) {
        GameLinks::RefreshPenaltyGoods();
        Messages::OnShopRefresh.Broadcast();
    }
    SynDate();
}

void TimeManager::SynDate() {
    // An empty date reads as the year 1, so it counts as long past. A clock that was set back resets nothing.
    const std::string today = GetDateStr();
    if (GetDaysPass(_saved.lastSynDate, today) <= 0)
        return;
    MLog::Log("TimeManager", " SetNewDate dateStr : " + today + " ");
    const ScopedTransaction transaction(ETransactionName::Time);
    // Stored before the resets run, so a SynDate reached from inside them finds no day passed and
    // returns.
    _saved.lastSynDate = today;
    GameLinks::RunDailyResets();
}

std::string TimeManager::GetDateStr() {
    return Engine::Time::Now().ToString("yyyy-MM-dd");
}

int TimeManager::GetCurrentHour() {
    return Engine::Time::Now().Hour();
}

Engine::DateTime TimeManager::StringToDateTime(std::string_view text) {
    return Engine::DateTime::Parse(text).value_or(Engine::DateTime());
}

int TimeManager::GetDaysPass(std::string_view date, std::string_view nextDate) {
    return (StringToDateTime(nextDate) - StringToDateTime(date)).Days();
}

void TimeManager::SetDefaultData() {
    // With today's date stored, a SynDate on the same day finds 0 days passed and runs no resets
    // for a new game.
    _saved.lastSynDate = GetDateStr();
    _saved.lastHour = GetCurrentHour();
    _saved.TotalOnlineSeconds = 0;
}

void TimeManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const TimePart&>(record);
}

void TimeManager::Save(GameRecord& record) const {
    static_cast<TimePart&>(record) = _saved;
}

} // namespace Gaolwick
