// Offers cash for a video after a lost rebellion. The rebels escape when it has closed, with or without the cash.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class RebellionFailureWindow final : public UIPage {
private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;
    void OnCloseAfter() override;

    void UpdateADBtn();
    void WatchVideo();
    void Compensate();

    Engine::Ref<Engine::Button> _closeButton;
    // One of these three is shown: a video is ready, none is, or the player needs none.
    Engine::Ref<Engine::Button> _absButton;
    Engine::Ref<Engine::Button> _noAbsButton;
    Engine::Ref<Engine::Button> _skipAdButton;
    Engine::Ref<Engine::Text> _rewardText;

    int _reward = 0;

    DERIVED_FIELDS(UIPage, _closeButton, _absButton, _noAbsButton, _skipAdButton, _rewardText)
};

} // namespace Gaolwick
