// The body of the rank page, which shows one officer level: its title and emblem, its step within its rank, what it
// takes to rise from it, and what that brings.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/fwd.h"
#include "game/ui/main/pages/officer/officer_conditions.h"
#include "game/ui/main/pages/officer/officer_reward_list.h"

namespace Gaolwick {

class OfficerSinglePanel final : public Engine::Component {
public:
    /// `nextLevel` is null for the last level.
    void SetData(const PrisonOfficerLevelInfo& level, const PrisonOfficerLevelInfo* nextLevel);

private:
    void ShowStep(const PrisonOfficerLevelInfo& level);

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _emblem;
    /// Its children are the steps of a rank, as many as the longest rank has.
    Engine::Ref<Engine::SceneObject> _pointLayer;
    Engine::Ref<OfficerRewardList> _rewardList;
    Engine::Ref<OfficerConditionScroller> _conditionList;
    Engine::Ref<Engine::SceneObject> _promotion;
    /// Stands in for the promotion at the last level.
    Engine::Ref<Engine::SceneObject> _summit;
    Engine::Sprite _progressActiveSprite;
    Engine::Sprite _progressUnactiveSprite;

    FIELDS(_titleText, _emblem, _pointLayer, _rewardList, _conditionList, _promotion, _summit, _progressActiveSprite,
           _progressUnactiveSprite)
};

} // namespace Gaolwick
