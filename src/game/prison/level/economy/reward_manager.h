// Grants, names and pictures the common rewards of the tables.
#pragma once

#include "game/framework/account/reward_result.h"
#include "game/framework/singleton.h"

namespace Engine {
class Image;
}

namespace Gaolwick {

class RewardManager : public Singleton<RewardManager> {
public:
    /// Grants the reward and then calls `callback`. Announcing the new cash or gems is left to the caller.
    void ApplyReward(CommonRewardType type, int value, const Engine::Callback<RewardResult>& callback = {});
    /// The amount as a page shows it, after `frontAdd`.
    std::string GetRewardStringFormatValue(CommonRewardType type, int value, const std::string& frontAdd = {}) const;
    void SetRewardIcon(Engine::Ref<Engine::Image> image, CommonRewardType type) const;
};

} // namespace Gaolwick
