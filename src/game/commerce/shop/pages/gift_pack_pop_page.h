// A pop-up that offers one product of the store, such as the no-ads purchase.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/account/reward_result.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// The product comes from _iapId, which is listed in DERIVED_FIELDS; no method here assigns it.
class GiftPackPopPage : public UIPage {
public:
    // Set this for each opening that needs it, since closing uses it through CallOnce. A second
    // call replaces the first callback.
    void SetCallBack(Engine::Callback<> onClose) { _onClose = std::move(onClose); }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnBuyButtonPressed();
    void BuySucc(const OnPurchaseSuccessEvent& event);
    void OnCloseButtonPressed();

    // None until the field is filled in.
    IAPId _iapId = IAPId::None;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Text> _buyText;
    Engine::Ref<Engine::SceneObject> _buyAnim;
    Engine::Callback<> _onClose;

    DERIVED_FIELDS(UIPage, _iapId, _closeButton, _buyButton, _buyText, _buyAnim)
};

} // namespace Gaolwick
