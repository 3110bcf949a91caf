/*
 * Fills the ticket label from the account when the button appears and again whenever the number of
 * tickets changes.
 */
#include "game/commerce/pages/ad_ticket_button.h"

#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"

namespace Gaolwick {

REGISTER_COMPONENT(AdTicketButton);

void AdTicketButton::OnCreate() {
    Messages::OnAdTicketChanged.AddListener(this, &AdTicketButton::UpdateAdTicketText);
}

void AdTicketButton::OnEnable() {
    const AccountManager& account = *AccountManager::Instance();
    // With no-ads the layer stays hidden even if there are tickets, as none would be spent.
    _mainLayer->SetActive(account.HasAdTicket() && !account.IsNoAds());
    UpdateAdTicketText();
}

void AdTicketButton::UpdateAdTicketText() {
    // A hidden button can skip the message because `OnEnable` writes the text afresh.
    if (Object().IsActiveInHierarchy())
        _adTicketText->SetText("1/" + std::to_string(AccountManager::Instance()->AdTicket()));
}

} // namespace Gaolwick
