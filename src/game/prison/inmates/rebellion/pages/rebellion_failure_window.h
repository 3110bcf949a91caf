// Offers cash for a video after a lost rebellion. The rebels escape when it has closed, with or without the cash.
#pragma once

#include "game/commerce/pages/video_buttons.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class RebellionFailureWindow final : public UIPage {
private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;
    void OnCloseAfter() override;

    void WatchVideo();
    void Compensate();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<VideoButtons> _videoButtons;
    Engine::Ref<Engine::Text> _rewardText;

    int _reward = 0;

    DERIVED_FIELDS(UIPage, _closeButton, _videoButtons, _rewardText)
};

} // namespace Gaolwick
