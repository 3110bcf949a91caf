// Tells how a rebellion has ended, and how many jailers it has cost. The rebellion goes on when it has closed.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class RebellionSettlementWindow final : public UIPage {
public:
    /// `onClose` runs once, however the window is closed.
    void Init(int lossesCount, bool isSuccess, Engine::Callback<> onClose);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;
    void OnCloseAfter() override { _onClose.CallOnce(); }
    void OnCloseClick();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _jailerLossesCountText;
    std::vector<Engine::Ref<Engine::SceneObject>> SuccessUi;
    std::vector<Engine::Ref<Engine::SceneObject>> FailureUi;

    Engine::Callback<> _onClose;
    bool _isSuccess = false;

    DERIVED_FIELDS(UIPage, _closeButton, _jailerLossesCountText, SuccessUi, FailureUi)
};

} // namespace Gaolwick
