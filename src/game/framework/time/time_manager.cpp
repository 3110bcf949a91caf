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
    if (_firstLoginDate.IsNone())
        _firstLoginDate = Engine::Time::Now();
    SynDate();
}

void TimeManager::OnUpdate() {
    if (!_isInit || std::exchange(_isBackFromPause, false))
        return;
    _timeCount += Engine::Time::UnscaledDelta();
    if (_timeCount > 1) {
        _timeCount -= 1;
        _totalOnlineSeconds += 1;
        SyncHour();
    }
}

void TimeManager::OnAppPause(bool isPaused) {
    _isBackFromPause = !isPaused;
}

bool TimeManager::IsWithinDays(int days) const {
    return !_firstLoginDate.IsNone() && Engine::Time::Now() - _firstLoginDate <= Engine::TimeSpan::FromDays(days);
}

void TimeManager::SyncHour() {
    const int hour = GetCurrentHour();
    if (hour == _lastHour)
        return;
    const ScopedTransaction transaction(ETransactionName::Time);
    _lastHour = hour;
    if (std::ranges::count(ShopConfig::Instance().ShopPenaltyRefreshHourList, hour) > 0) {
        GameLinks::RefreshPenaltyGoods();
        Messages::OnShopRefresh.Broadcast();
    }
    SynDate();
}

void TimeManager::SynDate() {
    // An empty date reads as the year 1, so it counts as long past. A clock that was set back resets nothing.
    const std::string today = GetDateStr();
    if (GetDaysPass(_lastSynDate, today) <= 0)
        return;
    MLog::Log("TimeManager", " SetNewDate dateStr : " + today + " ");
    const ScopedTransaction transaction(ETransactionName::Time);
    _lastSynDate = today;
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
    _lastSynDate = GetDateStr();
    _lastHour = GetCurrentHour();
    _totalOnlineSeconds = 0;
}

void TimeManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _lastSynDate = record.lastSynDate;
    _lastHour = record.lastHour;
    _totalOnlineSeconds = record.TotalOnlineSeconds;
    _firstLoginDate = record.firstLoginDate;
}

void TimeManager::Save(GameRecord& record) const {
    record.lastSynDate = _lastSynDate;
    record.lastHour = _lastHour;
    record.TotalOnlineSeconds = _totalOnlineSeconds;
    record.firstLoginDate = _firstLoginDate;
}

} // namespace Gaolwick
