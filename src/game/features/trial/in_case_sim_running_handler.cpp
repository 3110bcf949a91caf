/*
 * Splits a hearing's time in two: the prison first runs on, then is paused. Init chooses by the
 * configured hour limit and the prison's state whether there is a running phase at all.
 * OnInCaseHourPass ends that phase, and Dispose undoes whichever phase was reached. The two flags
 * record what Init took, so that Dispose gives back just that.
 */
#include "game/features/trial/in_case_sim_running_handler.h"

#include "game/features/trial/trial_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/inmates/prisoner_manager.h"

namespace Gaolwick {

void InCaseSimRunningHandler::Init(Engine::Callback<> pauseSimAction, Engine::Callback<> resumeSimAction) {
    _gameHourWhenCaseStart = SimGameTimer::Instance()->GameHour();
    _pauseAction = std::move(pauseSimAction);
    _resumeAction = std::move(resumeSimAction);
    _isHourPassListenerRunning = false;
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    // With a limit of 0, no prisoners or a rebellion under way, the hearing starts paused and
    // nothing is blocked.
    if (TrialConfig::Instance().MaxInCaseSimRunningTime > 0 && prisoners && !prisoners->IsRebellion()) {
        _resumeAction();
        prisoners->AddBlockFightCause(BlockFightTriggerCause::TrialCaseRunning);
        prisoners->AddBlockRebellionCause(BlockRebellionTriggerCause::TrialCaseRunning);
        _isBlocking = true;
        SimGameTimer::Instance()->AddHourListener({this, &InCaseSimRunningHandler::OnInCaseHourPass});
        _isHourPassListenerRunning = true;
    } else {
        _pauseAction();
    }
}

void InCaseSimRunningHandler::OnInCaseHourPass() {
    // Adding 24 carries the count over midnight: a start at 22 and an hour of 1 give (1 - 22 + 24)
    // % 24 = 3.
    const int elapsed = (SimGameTimer::Instance()->GameHour() - _gameHourWhenCaseStart + 24) % 24;
    if (elapsed < TrialConfig::Instance().MaxInCaseSimRunningTime)
        return;
    SimGameTimer::Instance()->RemoveHourListener({this, &InCaseSimRunningHandler::OnInCaseHourPass});
    // The block causes stay until Dispose; just the listener ends here.
    _isHourPassListenerRunning = false;
    _pauseAction();
}

void InCaseSimRunningHandler::Dispose() {
    _resumeAction();
    if (_isBlocking) {
        if (const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current()) {
            prisoners->RemoveBlockFightCause(BlockFightTriggerCause::TrialCaseRunning);
            prisoners->RemoveBlockRebellionCause(BlockRebellionTriggerCause::TrialCaseRunning);
        }
        _isBlocking = false;
    }
    if (_isHourPassListenerRunning) {
        SimGameTimer::Instance()->RemoveHourListener({this, &InCaseSimRunningHandler::OnInCaseHourPass});
        _isHourPassListenerRunning = false;
    }
}

} // namespace Gaolwick
