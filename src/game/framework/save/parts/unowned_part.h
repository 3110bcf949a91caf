// The members of the record that no manager of this build owns: the player's name, and the jailer cards and draw
// permissions of a scheme that is not built. They pass from the loaded save to every later one, as they are.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "game/framework/save/saved_range.h"

#include <string>

namespace Gaolwick {

struct UnownedPart {
    std::string UserName = "用户名";
    Engine::Json ConstableCharaOwnedData;
    Engine::Json GachaPermissionFreeDic;
    int GachaPermissionAds = 0;
    Engine::DateTime GachaPermissionAdsStartRecoverTime;

    FIELDS(UserName, ConstableCharaOwnedData, GachaPermissionFreeDic, GachaPermissionAds,
           GachaPermissionAdsStartRecoverTime)

    /// Kept untouched for the build that has the scheme.
    template <class Ranges>
    void Limit(Ranges& in) {
        in(UserName, Range::Any{});
        in(ConstableCharaOwnedData, Range::Any{});
        in(GachaPermissionFreeDic, Range::Any{});
        in(GachaPermissionAds, Range::Any{});
        in(GachaPermissionAdsStartRecoverTime, Range::Any{});
    }
};

} // namespace Gaolwick
