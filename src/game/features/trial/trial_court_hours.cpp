// When the court sits, and what each case's enter button shows.
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {

// Until the player has seen the court, trials are open whatever the level's state; afterwards a
// level that is already passed holds none.
bool TrialManager::IsCurrLvTrialEnable() const {
    if (!Progress::HasSeenCourt())
        return true;
    return !GameLevelManager::Instance()->IsCurrLevelPass();
}

// The start hour is inside the window and the end hour outside it. A window of 7 to 22 takes 7 but
// not 22. With start after end it runs over midnight: 23 to 6 takes 23 and 2 but not 6. Equal
// hours cover the whole day.
bool TrialManager::IsHourInWindow(int hour, int start, int end) {
    return start < end ? start <= hour && hour < end : hour >= start || hour < end;
}

bool TrialManager::CheckIsInTrialTime(bool isNormalCase) const {
    const TrialConfig& config = TrialConfig::Instance();
    const int hour = SimGameTimer::Instance()->GameHour();
    return isNormalCase ? IsHourInWindow(hour, config.TrialStartGameHour, config.TrialEndGameHour)
                        : IsHourInWindow(hour, config.TrialHellStartGameHour, config.TrialHellEndGameHour);
}

// The normal court wins if the two windows overlap. With the default hours, 22 and 6 belong to
// neither and give Rest.
TrialTimeState TrialManager::GetCurrentTimeState() const {
    if (CheckIsInTrialTime(true))
        return TrialTimeState::NormalTrial;
    return CheckIsInTrialTime(false) ? TrialTimeState::HellTrial : TrialTimeState::Rest;
}

TrialCaseState TrialManager::GetGeneralCaseState() const {
    if (!IsCurrLvTrialEnable())
        return TrialCaseState::NotInCorrectLevel;
    // Having no permission and being outside court hours give the same answer.
    if (FreePermission() + AdsPermission() < 1 || !CheckIsInTrialTime(true))
        return TrialCaseState::NotAvailable;
    if (FreePermission() < 1 && AdsPermission() > 0)
        return TrialCaseState::Ads;
    return TrialCaseState::Normal;
}

namespace {

// Free permissions are used up first. A MaxTrialAdsPermissionCount of -1 makes the ads amount
// irrelevant, so 0 and 0 still give Ads.
TrialCaseState ByPermission(int freePermiAmount, int adsPermiAmount) {
    if (freePermiAmount >= 1)
        return TrialCaseState::Normal;
    if (TrialConfig::Instance().MaxTrialAdsPermissionCount == -1 || adsPermiAmount > 0)
        return TrialCaseState::Ads;
    return TrialCaseState::NotAvailable;
}

} // namespace

// What holds a set back, whenever its court sits.
std::optional<TrialCaseState> TrialManager::GetSetState(const VitalCaseSetData& set) const {
    // The order decides which reason is shown when several apply: a locked set shows Locked even
    // if the former set is also open. An empty result means that nothing here holds the set back.
    if (!CheckCaseSetUnlock(set))
        return TrialCaseState::Locked;
    if (!CheckLastCaseClose(set))
        return TrialCaseState::NeedFormerCase;
    // Must come before the investigating check: a set that was closed today is also in
    // InvestigatingCaseSet and should show as closed.
    if (CheckCaseSetClose(set))
        return TrialCaseState::CaseClose;
    if (CheckCaseSetInvestgate(set))
        return TrialCaseState::CaseInvestigating;
    return std::nullopt;
}

TrialCaseState TrialManager::GetNormalVitalCaseState(const VitalCaseSetData& set, int freePermiAmount,
                                                     int adsPermiAmount) const {
    if (const std::optional<TrialCaseState> state = GetSetState(set))
        return *state;
    if (!IsCurrLvTrialEnable())
        return TrialCaseState::NotInCorrectLevel;
    if (!CheckIsInTrialTime(true))
        return TrialCaseState::NotAvailable;
    return ByPermission(freePermiAmount, adsPermiAmount);
}

TrialCaseState TrialManager::GetHellVitalCaseState(const VitalCaseSetData& set, int freePermiAmount,
                                                   int adsPermiAmount) const {
    if (const std::optional<TrialCaseState> state = GetSetState(set))
        return *state;
    // Here the hour is checked before the level, the reverse of the normal court, so by day the
    // button shows CheckAtNight even in a level that is already passed.
    if (!CheckIsInTrialTime(false))
        return TrialCaseState::CheckAtNight;
    if (!IsCurrLvTrialEnable())
        return TrialCaseState::NotInCorrectLevel;
    return ByPermission(freePermiAmount, adsPermiAmount);
}

// Looks at the current set of the chain alone, and asks neither the hour nor whether the set is
// under investigation.
bool TrialManager::CheckIsHellCaseAvaliable() const {
    if (!_permissionHandler)
        return false;
    const VitalCaseSetData* set = GetCurrCaseSet();
    return set && set->CaseSetType == TrialVitalCaseSetType::Hell && CheckCaseSetUnlock(*set) &&
           !CheckCaseSetClose(*set);
}

// May be called repeatedly: the state is refreshed each time, while the flag keeps the alarms from
// being added twice. In a level without trials the state is Rest and nothing is registered.
void TrialManager::RegisterTimeListener() {
    if (!IsCurrLvTrialEnable()) {
        _timeState = TrialTimeState::Rest;
        return;
    }
    _timeState = GetCurrentTimeState();
    if (_isTimeRegistered)
        return;
    const TrialConfig& config = TrialConfig::Instance();
    SimGameTimer& timer = *SimGameTimer::Instance();
    timer.AddDayListener({this, &TrialManager::OnGameDayPass});
    timer.AddAlarm(config.TrialStartGameHour, 0, {this, &TrialManager::OnNormalTrialStart});
    timer.AddAlarm(config.TrialEndGameHour, 0, {this, &TrialManager::OnNormalTrialEnd});
    timer.AddAlarm(config.TrialHellStartGameHour, 0, {this, &TrialManager::OnHellTrialStart});
    timer.AddAlarm(config.TrialHellEndGameHour, 0, {this, &TrialManager::OnHellTrialEnd});
    _isTimeRegistered = true;
}

// Each removal must match a listener or alarm added in RegisterTimeListener, so change the two
// together.
void TrialManager::UnregisterTimeListener() {
    if (!_isTimeRegistered)
        return;
    _isTimeRegistered = false;
    // The timer may already be gone when this runs, hence the check.
    if (const Engine::Ref<SimGameTimer> timer = SimGameTimer::Instance()) {
        timer->RemoveDayListener({this, &TrialManager::OnGameDayPass});
        timer->RemoveAlarm({this, &TrialManager::OnNormalTrialStart});
        timer->RemoveAlarm({this, &TrialManager::OnNormalTrialEnd});
        timer->RemoveAlarm({this, &TrialManager::OnHellTrialStart});
        timer->RemoveAlarm({this, &TrialManager::OnHellTrialEnd});
    }
}

// Each handler works the state out from the hour again, so an alarm that a long frame skipped is put right by the next;
// and it does so before the guide as well as after it, or a new game would keep the state of its first entry.
void TrialManager::SetTimeState() {
    // The state is set before the broadcast, so listeners that read it see the new one.
    _timeState = GetCurrentTimeState();
    Messages::OnTrialTimeStageChange.Broadcast();
}

// Only the processions wait for the guide.
void TrialManager::OnNormalTrialStart() {
    SetTimeState();
    Messages::OnTrialNormalStart.Broadcast();
    if (Progress::HasSeenCourt())
        _court.StartTrialCinematic(false);
}

void TrialManager::OnNormalTrialEnd() {
    SetTimeState();
    Messages::OnTrialNormalEnd.Broadcast();
    if (Progress::HasSeenCourt())
        _court.EndTrialCinematic(false);
}

void TrialManager::OnHellTrialStart() {
    SetTimeState();
}

void TrialManager::OnHellTrialEnd() {
    SetTimeState();
}

// Clearing the list ends the wait set by RecordCaseProgress, so sets marked the day before can be
// tried again.
void TrialManager::OnGameDayPass() {
    _court.OnGameDayPass();
    InvestigatingCaseSet.clear();
    if (_permissionHandler)
        _permissionHandler->RecoverAllPermission();
}

} // namespace Gaolwick
