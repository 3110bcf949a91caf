// Not built yet: the New Year event. It is always closed.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class NewYearActivityManager
    : public UnbuiltFeature<NewYearActivityManager, &GameRecord::redEnvelopeAmount, &GameRecord::fuAmount,
                            &GameRecord::questPassed, &GameRecord::questRecordList, &GameRecord::rewardPassed,
                            &GameRecord::adSlotToday, &GameRecord::bigCashRecord> {
public:
    bool IsActivityEnable() const { return false; }
    bool IsMainPageBtnShowed() const { return false; }
    bool IsShowRedPoint() const { return false; }

    void UpdateQuestProgress(NewYearQuestType) {}
    void OnEnterGameLevelPost() {}
    void OnExitGameLevel() {}
    /// On a new date.
    void RefreshEveryDay() {}
};

} // namespace Gaolwick
