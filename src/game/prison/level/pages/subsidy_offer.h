// The offer of cash or gems for a video, made to a player who cannot pay for what he is looking at. Taking or
// dismissing it starts a cooldown that all pages share.
#pragma once

#include "game/commerce/pages/video_buttons.h"
#include "game/config/enums/prison_enums.h"
#include "game/prison/level/pages/panel_pop_video_part.h"

namespace Gaolwick {

class SubsidyOffer : public Engine::Component {
public:
    /// Once, from the page. `onGranted` is called when the reward is in the account, even if the page has closed.
    void Init(Engine::Callback<> onGranted);

    bool IsShown() const { return _panelPopVideoPart->IsActive(); }
    /// Brings it up, or changes what it offers. False during the cooldown.
    bool TryShow(CostType lacking);
    /// Takes it away without a cooldown.
    void Hide() { _panelPopVideoPart->ShowDown(); }
    /// The page is closing.
    void Dismiss();

private:
    void Accept();
    void Grant(bool isCash, int amount);

    Engine::Ref<Engine::RectTransform> _videoNpcTrans;
    Engine::Ref<Engine::CanvasGroup> _videoPopLayer;
    Engine::Ref<Engine::Text> _absSubsidiesGoldCountText;
    Engine::Ref<Engine::Image> _absGoldImage;
    Engine::Ref<VideoButtons> _absSubsidiesButton;
    /// Whether the reward is reported to analytics.
    bool _reportsGain = false;

    std::optional<PanelPopVideoPart> _panelPopVideoPart;
    Engine::Callback<> _onGranted;
    bool _isAdCash = false;
    int _amount = 0;

    FIELDS(_videoNpcTrans, _videoPopLayer, _absSubsidiesGoldCountText, _absGoldImage, _absSubsidiesButton, _reportsGain)
};

} // namespace Gaolwick
