// The saved state of court trials, besides plain numbers and lists.
#pragma once

#include "game/framework/save/saved_range.h"

#include "game/config/enums/trial_enums.h"

namespace Gaolwick {

/// A general case that has not been drawn yet.
struct RandomGeneralCaseData {
    int CaseID = 0;
    CaseMethod Method{};

    bool operator==(const RandomGeneralCaseData&) const = default;

    FIELDS(CaseID, Method)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(CaseID, Range::Known{Table::GeneralCase});
        in(Method, Range::Enumerator{});
    }
};

} // namespace Gaolwick
