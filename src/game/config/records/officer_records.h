// The player's officer levels, and how their rewards are presented.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

/// An officer level. Ids run from 1 without gaps.
struct PrisonOfficerLevelInfo {
    int Id = 0;
    std::string Name;
    int Rank = 0;                ///< Shared by consecutive levels; counts down to 1.
    int Progress = 0;            ///< The step within the rank.
    std::vector<int> RewardShow; ///< Effect rows for the promotion from this level to the next.
    int Exp = 0;                 ///< The three running totals needed to leave this level; 0 or less for none.
    int PrisonerNeeded = 0;
    int CaseNeeded = 0;
    int OfflineMaxTimes = 0; ///< Real minutes of absence that are paid.
    int Cash = 0;            ///< Paid, with Gem, on reaching this level.
    int Gem = 0;
    float GeneralcaseRewardExp = 0;
    float OfficialEventRewardExpFactor = 0;
    int JudgmentDailyFreeTimes = 0;
    float CashIncomeIncrease = 0; ///< 0.1 adds a tenth to the hourly income.
    std::string Icon;

    FIELDS(Id, Name, Rank, Progress, RewardShow, Exp, PrisonerNeeded, CaseNeeded, OfflineMaxTimes, Cash, Gem,
           GeneralcaseRewardExp, OfficialEventRewardExpFactor, JudgmentDailyFreeTimes, CashIncomeIncrease, Icon)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "prisonerNeeded caseNeeded"};
};

/// The texts and icon of one kind of promotion reward.
struct PrisonOfficerLevelEffectInfo {
    int Id = 0;
    OfficerRewardType RewardType{};
    std::string Name;
    std::string Desc; ///< Its {0} receives the reward's value.
    std::string Icon;

    FIELDS(Id, RewardType, Name, Desc, Icon)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "RewardType"};
};

} // namespace Cfg::Gaolwick
