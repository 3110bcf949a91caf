// Not built yet: the seven-day sign-in. No bonus is ever due.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class SevenDaysBonusManager
    : public UnbuiltFeature<SevenDaysBonusManager, &GameRecord::SevenDaysSignInCount,
                            &GameRecord::AcquiredSevenDaysBonus, &GameRecord::BonusAfterSevenDays> {
public:
    void EnterSevenDaysBonus() {}
    void RegisterAutoPop_SevenDaysReward() {}
    /// On a new date.
    void DayPassRefresh() {}
    void DebugSimulateDayPass() {}
};

} // namespace Gaolwick
