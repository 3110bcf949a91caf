// Not built yet: court trials. The court is always at rest.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

enum class TrialTimeState { Rest, NormalTrial, HellTrial };

class TrialManager
    : public UnbuiltFeature<TrialManager, &GameRecord::VitalCasePassedDic, &GameRecord::GeneralCasePassedDic,
                            &GameRecord::InvestigatingCaseSet, &GameRecord::ActiveGeneralCaseList,
                            &GameRecord::CurrRandomGeneralCasePool, &GameRecord::TrialPermissionFree,
                            &GameRecord::TrialPermissionAds, &GameRecord::IsTrialAppPopActived,
                            &GameRecord::VitalCaseSucceed, &GameRecord::GeneralCaseSucceed> {
public:
    /// At each entry into a prison. That prison's own two counters simply stay in its record.
    void Load(const GameRecord& record, const GameLevelRecordData&) {
        UnbuiltFeature::Load(record);
        _caseSucceed = record.VitalCaseSucceed + record.GeneralCaseSucceed;
    }
    void Save(GameRecord& record, GameLevelRecordData&) const { UnbuiltFeature::Save(record); }

    /// The cases won in all prisons.
    unsigned CaseSucceed() const { return _caseSucceed; }
    TrialTimeState TimeState() const { return TrialTimeState::Rest; }
    bool IsCurrLvTrialEnable() const { return false; }
    bool CheckIsHellCaseAvaliable() const { return false; }
    bool IsTrialProcessing() const { return false; }
    bool IsTrialCauseSimPause() const { return false; }

    void OpenCaseListPanel() {}
    void RecoveFreePermission() {}
    void DebugCompleteCurrVitalCase() {}
    void DebugCompleteGeneralCase() {}

private:
    unsigned _caseSucceed = 0;
};

} // namespace Gaolwick
