// Not built yet: the chain of rewards for time spent in the game. The chain is always empty.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class OnlineRewardManager
    : public UnbuiltFeature<OnlineRewardManager, &GameRecord::VaildOnlineSeconds,
                            &GameRecord::OnlineRewardGroupActiveTimeStamp, &GameRecord::CurrOnlineRewardGroup> {
public:
    bool IsRewardGroupFinish() const { return true; }
    /// On a new date.
    void RefreshRewardGroup() {}
};

} // namespace Gaolwick
