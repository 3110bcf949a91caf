// The catalogue of court cases. A case's id is also the key of its script (trial_flow_records.h).
#pragma once

#include "game/config/enums/trial_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

struct CaseMethodWeightData {
    Cfg::Gaolwick::CaseMethod CaseMethod{};
    int Weight = 0;

    FIELDS(CaseMethod, Weight)
};

/// Only the table's first row is used.
struct TrialConfigData {
    int Id = 0;
    int VitalCaseSetChainStart = 0;
    int ActiveFixedOrderTable = 0;
    std::vector<CaseMethodWeightData> CaseMethodWeightConfig;

    FIELDS(Id, VitalCaseSetChainStart, ActiveFixedOrderTable, CaseMethodWeightConfig)
};

/// The general cases that are handed out, in this order, before the random draw begins.
struct FixedCaseOrderData {
    int Id = 0;
    std::string Name;
    std::vector<int> FixedCaseList;

    FIELDS(Id, Name, FixedCaseList)
};

struct TrialReward {
    TrialRewardType RewardType{};
    int Amount = 0;

    FIELDS(RewardType, Amount)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

struct CaseActorInfo {
    int ActorId = 0;
    std::string ActorName;

    FIELDS(ActorId, ActorName)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

/// What vital and general cases share.
struct TrialCaseData {
    int Id = 0;
    std::string Desc;
    std::string Icon;
    Cfg::Gaolwick::CaseMethod CaseMethod{};
    std::string CaseSuccDesc;
    std::string CaseFailDesc;
    std::vector<TrialReward> RewardList;
    std::vector<CaseActorInfo> RelevantActors; ///< The first stands on the left, the second on the right.

    FIELDS(Id, Desc, Icon, CaseMethod, CaseSuccDesc, CaseFailDesc, RewardList, RelevantActors)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

struct TrialVitalCaseData : TrialCaseData {
    std::optional<int> NextID; ///< The next case of the same set.

    DERIVED_FIELDS(TrialCaseData, NextID)
};

struct TrialGeneralCaseData : TrialCaseData {
    std::string Name;

    DERIVED_FIELDS(TrialCaseData, Name)
};

struct CaseUnlockCondition {
    int UnlockLevel = 0;
    int CurrExp = 0; ///< Experience needed as well while at exactly that level.

    FIELDS(UnlockLevel, CurrExp)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

/// A chain of main cases. The file lists the sets in the order of their own chain.
struct VitalCaseSetData {
    int Id = 0;
    std::string Name;
    TrialVitalCaseSetType CaseSetType{};
    std::optional<int> NextCaseSet;
    CaseUnlockCondition UnlockConditions;
    int CaseChainStartId = 0;
    std::vector<TrialVitalCaseData> CaseList;

    FIELDS(Id, Name, CaseSetType, NextCaseSet, UnlockConditions, CaseChainStartId, CaseList)
};

struct TrialMiniGameClue {
    int ClueId = 0;
    std::string ClueText;
    std::string ClueIcon;

    FIELDS(ClueId, ClueText, ClueIcon)
};

/// An investigation: a scene in which clues are to be found.
struct TrialMiniGameData {
    int Id = 0;
    std::string Name;
    std::string Hint;
    std::string ResPath;
    std::string ResultText;
    std::vector<TrialMiniGameClue> ClueList;

    FIELDS(Id, Name, Hint, ResPath, ResultText, ClueList)
};

} // namespace Cfg::Gaolwick
