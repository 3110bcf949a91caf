// Celebrates a promotion. The account has paid its rewards already; collecting only flies them to the top bar.
#pragma once

#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/framework/ui/ui_page.h"
#include "game/ui/main/pages/officer/officer_reward_list.h"

namespace Gaolwick {

class OfficerLevelUpPage final : public UIPage {
public:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnOpenAfter() override;

private:
    void OnGetButtonPrssed();
    void FlyRewards() const;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _emblem;
    Engine::Ref<OfficerRewardList> _rewardList;
    Engine::Ref<Engine::Button> _getButton;
    /// Holds the particle effects.
    Engine::Ref<Engine::SceneObject> _fireworks;

    DERIVED_FIELDS(UIPage, _titleText, _emblem, _rewardList, _getButton, _fireworks)
};

} // namespace Gaolwick
