/*
 * Shows the toll and outcome handed to Init, then gives control back through the stored callback
 * once the window has closed.
 */
#include "game/prison/inmates/rebellion/pages/rebellion_settlement_window.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(RebellionSettlementWindow);

void RebellionSettlementWindow::Init(int lossesCount, bool isSuccess, Engine::Callback<> onClose) {
    _jailerLossesCountText->SetColor(UIConfig::Instance().commonRed);
    _jailerLossesCountText->SetText(std::to_string(lossesCount));
    // Both lists are switched by the same flag, so a window that is used again keeps nothing of
    // the other outcome.
    for (const auto& object : SuccessUi)
        object->SetActive(isSuccess);
    for (const auto& object : FailureUi)
        object->SetActive(!isSuccess);
    _onClose = std::move(onClose);
    _isSuccess = isSuccess;
}

void RebellionSettlementWindow::OnLoad() {
    OnClick(_closeButton, this, &RebellionSettlementWindow::OnCloseClick);
}

void RebellionSettlementWindow::OnOpenBefore() {
    UiSounds::Popup();
}

void RebellionSettlementWindow::OnCloseBefore() {
    UiSounds::Close();
}

void RebellionSettlementWindow::OnCloseClick() {
    // This event comes from the button alone; a close by another route runs _onClose without it.
    AnalyticsUtil::OnUIButtonClick(_isSuccess ? "riot_winexit" : "riot_loseexit", false);
    Close();
}

} // namespace Gaolwick
