// The court: the cases heard and on offer, and the permissions to hear them.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/trial_records.h"

#include <vector>

namespace Gaolwick {

struct TrialPart {
    Engine::OrderedMap<int, std::vector<int>> VitalCasePassedDic; ///< The cases passed of each vital case set.
    Engine::OrderedMap<int, int> GeneralCasePassedDic;            ///< Progress through each order of side cases.
    std::vector<int> InvestigatingCaseSet;                        ///< Vital case sets.
    std::vector<int> ActiveGeneralCaseList;
    std::vector<RandomGeneralCaseData> CurrRandomGeneralCasePool;
    int TrialPermissionFree = 0;
    int TrialPermissionAds = 0; ///< -1 when trials need no permission.
    bool IsTrialAppPopActived = false;
    unsigned VitalCaseSucceed = 0;
    unsigned GeneralCaseSucceed = 0;

    FIELDS(VitalCasePassedDic, GeneralCasePassedDic, InvestigatingCaseSet, ActiveGeneralCaseList,
           CurrRandomGeneralCasePool, TrialPermissionFree, TrialPermissionAds, IsTrialAppPopActived, VitalCaseSucceed,
           GeneralCaseSucceed)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(VitalCasePassedDic, Range::Known{Table::VitalCase}, Range::Any{});
        in(GeneralCasePassedDic, Range::Any{}, Range::Count);
        in(InvestigatingCaseSet, Range::Known{Table::VitalCase});
        in(ActiveGeneralCaseList, Range::Known{Table::GeneralCase});
        in(CurrRandomGeneralCasePool);
        in(TrialPermissionFree, Range::Between{0, double(MostFreeTrials())});
        in(TrialPermissionAds, Range::Between{-1, double(Range::kMostCounted)});
        in(IsTrialAppPopActived, Range::Any{});
        in(VitalCaseSucceed, Range::Count);
        in(GeneralCaseSucceed, Range::Count);
    }
};

/// The court's counts of one prison.
struct PrisonTrialPart {
    unsigned _vitalTrialSucceed = 0;
    unsigned _generalTrialSucceed = 0;

    FIELDS(_vitalTrialSucceed, _generalTrialSucceed)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(_vitalTrialSucceed, Range::Count);
        in(_generalTrialSucceed, Range::Count);
    }
};

} // namespace Gaolwick
