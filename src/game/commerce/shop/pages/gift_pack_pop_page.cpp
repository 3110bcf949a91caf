/*
 * Sells one store product in a pop-up: opening shows its price, the buy button starts the
 * purchase, and both a successful purchase and the close button end in OnCloseButtonPressed.
 */
#include "game/commerce/shop/pages/gift_pack_pop_page.h"

#include "engine/scene/registry.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(GiftPackPopPage);

void GiftPackPopPage::OnLoad() {
    OnClick(_buyButton, this, &GiftPackPopPage::OnBuyButtonPressed);
    _closeButton->onClick.Add(this, &GiftPackPopPage::OnCloseButtonPressed);
}

void GiftPackPopPage::OnOpenBefore() {
    UiSounds::Popup();
    ShowPrice(_iapId, *_buyText, *_buyAnim);
}

void GiftPackPopPage::OnBuyButtonPressed() {
    // The last argument, 0, names no gift pack.
    IAPManager::Instance()->Purchase(_iapId, {this, &GiftPackPopPage::BuySucc}, {}, 0);
}

void GiftPackPopPage::BuySucc(const OnPurchaseSuccessEvent&) {
    OnCloseButtonPressed();
}

void GiftPackPopPage::OnCloseButtonPressed() {
    UiSounds::Close();
    Close();
    // Runs after Close, so the callback finds the page already told to close.
    _onClose.CallOnce();
}

} // namespace Gaolwick
