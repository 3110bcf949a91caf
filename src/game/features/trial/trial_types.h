// The values that the court passes between its manager, its pages and its script reader.
#pragma once

#include "game/config/records/trial_flow_records.h"
#include "game/config/records/trial_records.h"

#include <optional>

namespace Gaolwick {

using Cfg::Gaolwick::ActorLine;
using Cfg::Gaolwick::CaseActorInfo;
using Cfg::Gaolwick::CaseMethod;
using Cfg::Gaolwick::PlayOption;
using Cfg::Gaolwick::TrialActorAnim;
using Cfg::Gaolwick::TrialCaseData;
using Cfg::Gaolwick::TrialCaseFlowData;
using Cfg::Gaolwick::TrialGeneralCaseData;
using Cfg::Gaolwick::TrialInCaseLitigantSetting;
using Cfg::Gaolwick::TrialReward;
using Cfg::Gaolwick::TrialRewardType;
using Cfg::Gaolwick::TrialVitalCaseData;
using Cfg::Gaolwick::TrialVitalCaseSetType;
using Cfg::Gaolwick::VitalCaseSetData;

enum class TrialTimeState { Rest, NormalTrial, HellTrial };

/// What a case's enter button shows, and whether it can be pressed.
enum class TrialCaseState {
    Normal,       ///< With a free permission.
    Ads,          ///< After a video.
    NotAvailable, ///< Out of hours, or out of permissions.
    NeedFormerCase,
    Locked, ///< The officer's rank is too low.
    CaseClose,
    CaseInvestigating, ///< A case of the set was heard today.
    CheckAtNight,
    NotInCorrectLevel ///< The court sits in a later prison now.
};

enum class TrialCasePermissionType { Free, Ads };

/// A set of main cases, and the set before it in the table.
struct DoubleLinkCaseSetData {
    const VitalCaseSetData* Data = nullptr;
    std::optional<int> LastID;
};

struct VitalCaseProgress {
    const TrialVitalCaseData* CaseData = nullptr;
    TrialCaseState CaseState = TrialCaseState::NotAvailable;
};

/// An option of the running case, and whether it was chosen during this hearing.
struct PlayerOptionDataPatched {
    const PlayOption* MetaData = nullptr;
    bool HasOptionChoose = false;
};

/// A line as the dialogue page shows it.
struct DialogueLine {
    bool IsOS = false; ///< Nobody in the court speaks it.
    int ActorID = 0;
    std::string Content;
    TrialActorAnim Anim{};
    bool IsLeft = true;
};

} // namespace Gaolwick
