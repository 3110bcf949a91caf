#include "game/features/trial/trial_manager.h"

#include "game/config/records/officer_records.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/game_level_record.h"
#include "game/framework/save/game_record.h"

namespace Gaolwick {

void TrialManager::Load(const GameRecord& record, const GameLevelRecordData& lvRecord) {
    if (record.IsNewGame())
        return SetDefaultData();
    TrialPermissionFree = record.TrialPermissionFree;
    TrialPermissionAds = record.TrialPermissionAds;
    IsTrialAppPopActived = record.IsTrialAppPopActived;
    VitalCaseSucceed = record.VitalCaseSucceed;
    GeneralCaseSucceed = record.GeneralCaseSucceed;
    currLvVitalCaseSucceed = lvRecord._vitalTrialSucceed;
    currLvGeneralCaseSucceed = lvRecord._generalTrialSucceed;
    VitalCasePassedDic = record.VitalCasePassedDic;
    GeneralCasePassedDic = record.GeneralCasePassedDic;
    InvestigatingCaseSet = record.InvestigatingCaseSet;
    ActiveGeneralCaseList = record.ActiveGeneralCaseList;
    CurrRandomGeneralCasePool = record.CurrRandomGeneralCasePool;
}

// The record is written on a worker, so it takes copies.
void TrialManager::Save(GameRecord& record, GameLevelRecordData& lvRecord) const {
    record.VitalCasePassedDic = VitalCasePassedDic;
    record.GeneralCasePassedDic = GeneralCasePassedDic;
    record.InvestigatingCaseSet = InvestigatingCaseSet;
    record.ActiveGeneralCaseList = ActiveGeneralCaseList;
    record.CurrRandomGeneralCasePool = CurrRandomGeneralCasePool;
    record.TrialPermissionFree = TrialPermissionFree;
    record.TrialPermissionAds = TrialPermissionAds;
    record.IsTrialAppPopActived = IsTrialAppPopActived;
    record.VitalCaseSucceed = VitalCaseSucceed;
    record.GeneralCaseSucceed = GeneralCaseSucceed;
    lvRecord._vitalTrialSucceed = currLvVitalCaseSucceed;
    lvRecord._generalTrialSucceed = currLvGeneralCaseSucceed;
}

void TrialManager::SetDefaultData() {
    VitalCasePassedDic.Clear();
    GeneralCasePassedDic.Clear();
    InvestigatingCaseSet.clear();
    ActiveGeneralCaseList.clear();
    CurrRandomGeneralCasePool.clear();
    TrialPermissionFree = AccountManager::Instance()->CurrentLevelInfo().JudgmentDailyFreeTimes;
    TrialPermissionAds = TrialConfig::Instance().MaxTrialAdsPermissionCount;
    VitalCaseSucceed = GeneralCaseSucceed = 0;
    currLvVitalCaseSucceed = currLvGeneralCaseSucceed = 0;
    IsTrialAppPopActived = false;
}

void TrialManager::Init() {
    if (!TrialConfig::Instance().TrialSystemEnable)
        return;
    _permissionHandler = std::make_unique<TrialPermissionHandler>();
    BuildDoubleLinkCaseSet();
    InitGeneralCaseOrderLib();
    FillGeneralCaseList();
    CheckActiveGeneralDataVaild();
    RegisterTimeListener();
}

void TrialManager::OnExitGameLevel() {
    UnregisterTimeListener();
}

void TrialManager::RecoveFreePermission() {
    if (_permissionHandler)
        _permissionHandler->RecoveFreePermission();
}

void TrialManager::SetVitalTrialSucceed(unsigned value) {
    currLvVitalCaseSucceed = value;
    Messages::OnTrialCaseClose.Broadcast();
}

void TrialManager::SetGeneralTrialSucceed(unsigned value) {
    currLvGeneralCaseSucceed = value;
    Messages::OnTrialCaseClose.Broadcast();
}

void TrialManager::OpenCaseListPanel() {}

} // namespace Gaolwick
