/*
 * Carries the court's progress between the save records and memory, and sets the court up and
 * takes it down around each stay in a prison. Load or SetDefaultData fills _saved and _levelSaved,
 * which the public reference members alias, so what is written through those members is what Save
 * copies out. Init makes the permission handler only when the court is switched on.
 */
#include "game/features/trial/trial_manager.h"

#include "game/config/records/officer_records.h"
#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/game_level_record.h"
#include "game/framework/save/game_record.h"

namespace Gaolwick {

void TrialManager::Load(const GameRecord& record, const GameLevelRecordData& lvRecord) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const TrialPart&>(record);
    _levelSaved = static_cast<const PrisonTrialPart&>(lvRecord);
}

// The record is written on a worker, so it takes copies.
void TrialManager::Save(GameRecord& record, GameLevelRecordData& lvRecord) const {
    static_cast<TrialPart&>(record) = _saved;
    static_cast<PrisonTrialPart&>(lvRecord) = _levelSaved;
}

void TrialManager::SetDefaultData() {
    // The reset comes before the permissions are filled, as both are references into _saved and
    // would be wiped by it. Assigning the whole part keeps those references valid.
    _saved = {};
    _levelSaved = {};
    TrialPermissionFree = AccountManager::Instance()->CurrentLevelInfo().JudgmentDailyFreeTimes;
    TrialPermissionAds = TrialConfig::Instance().MaxTrialAdsPermissionCount;
}

void TrialManager::Init() {
    InitTrialEntry();
    if (!TrialConfig::Instance().TrialSystemEnable)
        return;
    _permissionHandler = std::make_unique<TrialPermissionHandler>();
    BuildDoubleLinkCaseSet();
    InitGeneralCaseOrderLib();
    FillGeneralCaseList();
    CheckActiveGeneralDataVaild();
    RegisterTimeListener();
    InitTutorial();
    RegisterDebugOption();
    if (IsCurrLvTrialEnable())
        _court.InitCinematic();
}

void TrialManager::InitTrialEntry() {
    _trialEntry = FindInScenes<TrialEntry>();
}

void TrialManager::OnExitGameLevel() {
    // Only what belongs to the prison goes; the progress and the permission handler stay.
    _trialEntry = nullptr;
    UnregisterDebugOption();
    UnregisterTimeListener();
    DestroyTutorial();
    EndGuideCheckCoro();
    _court.OnExitGameLevel();
}

void TrialManager::RecoveFreePermission() {
    if (_permissionHandler)
        _permissionHandler->RecoveFreePermission();
}

void TrialManager::SetVitalTrialSucceed(unsigned value) {
    // Written before the broadcast, so listeners already read the new count.
    currLvVitalCaseSucceed = value;
    Messages::OnTrialCaseClose.Broadcast();
}

void TrialManager::SetGeneralTrialSucceed(unsigned value) {
    currLvGeneralCaseSucceed = value;
    Messages::OnTrialCaseClose.Broadcast();
}

} // namespace Gaolwick
