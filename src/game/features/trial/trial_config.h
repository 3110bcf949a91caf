// The court's tuning values, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/template.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct TrialConfig : GameConfigSection<TrialConfig> {
    Engine::Template TrialLitigantActorPrefab;
    Engine::Template TrialJailerActorPrefab;
    Engine::Template TrialFixedActorPrefab;

    bool TrialSystemEnable = true;
    int TrialGuideStartGameHour = 14;
    float TrialGuideStartMinStayTime = 3;
    int TrialStartGameHour = 7;
    int TrialEndGameHour = 22;
    int TrialHellStartGameHour = 23;
    int TrialHellEndGameHour = 6;
    int MaxInCaseSimRunningTime = 1;    ///< Game hours for which the prison runs on during a case.
    int MaxTrialAdsPermissionCount = 0; ///< -1 if trials need no permission.
    int MaxCaseSetShowedCount = 0;
    int GeneralCaseActiveCount = 0;
    float TrialActorLineInterval = 0;
    int TrialJailerActorID = 0;
    int TrialOrvGongActorID = 0; ///< The judge.
    int TrialPellithActorID = 0; ///< His counsellor.
    std::string TrialCaseSetUnlockName;
    std::string TrialCaseSetUnlockDesc;
    /// The look of the night court's people while they fade in or out, and its tint.
    std::string Mat_HellFade = "HellFade";
    Engine::Color HellFadeColor{0.72f, 0.92f, 1, 1};
    bool EnableTrialDebugMode = false; ///< Unused, like the next two.
    bool DebugAlawysCanTrial = false;
    bool DebugAlawysHellCase = false;

    FIELDS(TrialLitigantActorPrefab, TrialJailerActorPrefab, TrialFixedActorPrefab, TrialSystemEnable,
           TrialGuideStartGameHour, TrialGuideStartMinStayTime, TrialStartGameHour, TrialEndGameHour,
           TrialHellStartGameHour, TrialHellEndGameHour, MaxInCaseSimRunningTime, MaxTrialAdsPermissionCount,
           MaxCaseSetShowedCount, GeneralCaseActiveCount, TrialActorLineInterval, TrialJailerActorID,
           TrialOrvGongActorID, TrialPellithActorID, TrialCaseSetUnlockName, TrialCaseSetUnlockDesc, Mat_HellFade,
           HellFadeColor, EnableTrialDebugMode, DebugAlawysCanTrial, DebugAlawysHellCase)
};

} // namespace Gaolwick
