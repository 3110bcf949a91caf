// The rewards for time online, and for signing in on seven days.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/commerce_records.h"

#include <optional>
#include <vector>

namespace Gaolwick {

struct OnlineRewardPart {
    int VaildOnlineSeconds = 0; ///< Today's.
    Engine::DateTime OnlineRewardGroupActiveTimeStamp;
    std::vector<OnlineRewardData> CurrOnlineRewardGroup;

    FIELDS(VaildOnlineSeconds, OnlineRewardGroupActiveTimeStamp, CurrOnlineRewardGroup)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(VaildOnlineSeconds, Range::DaySeconds);
        in(OnlineRewardGroupActiveTimeStamp, Range::Any{});
        in(CurrOnlineRewardGroup);
    }
};

struct SevenDaysBonusPart {
    /// The days of the sign-in, and one more for every day after the seventh.
    static constexpr int kDays = 8;

    int SevenDaysSignInCount = 0;
    Engine::OrderedMap<int, SevenDaysBonusRecord> AcquiredSevenDaysBonus; ///< By day.
    std::optional<SevenDaysBonusRecord> BonusAfterSevenDays;

    FIELDS(SevenDaysSignInCount, AcquiredSevenDaysBonus, BonusAfterSevenDays)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(SevenDaysSignInCount, Range::Between{0, kDays});
        in(AcquiredSevenDaysBonus, Range::Between{1, kDays});
        in(BonusAfterSevenDays);
    }
};

} // namespace Gaolwick
