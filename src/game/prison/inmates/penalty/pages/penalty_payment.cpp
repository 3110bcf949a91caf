// How the penalty page is paid: from stock, or without any by a video after a fight and in ingots for a lesson.
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/prison/inmates/penalty/pages/penalty_choice_list.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/penalty/penalty_config.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

using AnalyticsUtil::kResourceGain;
using AnalyticsUtil::kResourceUse;

bool CanAfford(const TortureInstrumentInfo& instrument) {
    return AccountManager::Instance()->Gem() >= TableManager::GetPenaltyPrice(instrument.Id);
}

} // namespace

int PenaltyWindow::OwnedCount() const {
    return AccountManager::Instance()->GetTortureInstrumentState(_selectedInfo->Id).Count;
}

// Stock goes first, so a video or gems come into play only at a count of 0. The answer is worked
// out on each call and can change as soon as the stock does.
PenaltyWindow::Payment PenaltyWindow::CurrentPayment() const {
    if (OwnedCount() > 0)
        return Payment::Stock;
    return IsSingle() ? Payment::Video : Payment::Purchase;
}

void PenaltyWindow::UpdateUI() {
    const Payment payment = CurrentPayment();
    SetButtonTextLayer(payment);
    if (payment == Payment::Video)
        AnalyticsUtil::QorVideo(VideoSceneId::penaltyVideo, "show_button");
    if (payment == Payment::Purchase) {
        ShowPrice();
        OfferGems();
    }
    UpdateADBtn();
    // Comes after OfferGems, so that an offer opened there is taken into account.
    _adRefresh->SetRefreshing(payment == Payment::Video || _offer->IsActive());
}

// For a result of CurrentPayment exactly one of the five layers is active. Among the three for a
// video, having no ads beats a ticket, and a ticket beats the plain video layer.
void PenaltyWindow::SetButtonTextLayer(Payment payment) {
    const AccountManager& account = *AccountManager::Instance();
    const bool isVideo = payment == Payment::Video;
    _btnUseLayer->SetActive(payment == Payment::Stock);
    _btnPurchaseLayer->SetActive(payment == Payment::Purchase);
    _btnSkipAdLayer->SetActive(isVideo && account.IsNoAds());
    _btnAdTicketLayer->SetActive(isVideo && !account.IsNoAds() && account.HasAdTicket());
    _btnVideoLayer->SetActive(isVideo && !account.IsNoAds() && !account.HasAdTicket());
    _shinyEffectBtn->SetShining(isVideo);
}

void PenaltyWindow::UpdateADBtn() {
    // Their own refresher stands still when a guide stops the game's time.
    _offerButtons->UpdateADBtn();
    // Only a missing video swaps the buttons. A purchase the player cannot afford keeps the main
    // one, and OnMainButtonPressed turns the press down.
    const bool canUse = CurrentPayment() != Payment::Video || AdMgr::Instance()->HasRewardVideo();
    _mainButton->Object().SetActive(canUse);
    _mainNoAdButton->Object().SetActive(!canUse);
}

void PenaltyWindow::ShowPrice() {
    _priceText->SetText(Engine::Format("{0}{1}", CanAfford(*_selectedInfo) ? "" : "<color=red>",
                                       TableManager::GetPenaltyPrice(_selectedInfo->Id)));
}

void PenaltyWindow::OfferGems() {
    // UpdateUI may call this repeatedly, so an open offer is not shown or logged again. If
    // PostponeOffer sets a wait of 5 minutes at minute 10, the offer can return only after minute
    // 15.
    if (CanAfford(*_selectedInfo) || _offer->IsActive() || _adShowTime >= Engine::Time::Now())
        return;
    _offer->ShowUp();
    AnalyticsUtil::QorVideo(VideoSceneId::penaltyGoldIngot, "show_button");
}

void PenaltyWindow::PostponeOffer() {
    _adShowTime = Engine::Time::Now() + Engine::TimeSpan::FromMinutes(PenaltyConfig::Instance().PenaltyAdLayerShowCD);
}

void PenaltyWindow::GetReward() {
    const int reward = PenaltyConfig::Instance().PenaltyPageGoldReward;
    _offer->ShowDown();
    PostponeOffer();
    AccountManager::Instance()->AddGem(reward);
    AnalyticsUtil::OnResourceChange(kResourceGain, "yuanbao", "PunishAD_AddGem", reward);
    // Has to follow AddGem: with 80 gems, a price of 100 and a reward of 30, the price loses its
    // red at the new balance of 110.
    ShowPrice();
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, _goldImageTrans->ScreenCenter(), reward,
                                                   &FlyItemManager::AnnounceGems);
}

void PenaltyWindow::OnMainButtonPressed() {
    // Once this is set a press does nothing, so it cannot take a second payment.
    if (_isUsed)
        return;
    const Payment payment = CurrentPayment();
    // Neither stock nor gems are touched on this path. The penalty is handed over as the video's
    // callback, and the method returns before the transaction is opened.
    if (payment == Payment::Video)
        return AdMgr::Instance()->ShowRewardVideo(VideoSceneId::penaltyVideo,
                                                  {this, &PenaltyWindow::UseCurrentPenalty});
    // PayWithGems subtracts the price without looking at the balance, so the check has to be made
    // here.
    if (payment == Payment::Purchase && !CanAfford(*_selectedInfo))
        return;

    // The price and what it buys reach the save together.
    const ScopedTransaction transaction(ETransactionName::Penalty);
    if (payment == Payment::Stock)
        PayFromStock();
    else
        PayWithGems();
    UseCurrentPenalty();
}

void PenaltyWindow::PayFromStock() {
    AccountManager::Instance()->AddTortureInstrumentCount(_selectedInfo->Id, -1);
    // The count has already dropped, so the record carries what is left: with 3 owned it reports 1
    // used and 2 remaining.
    AnalyticsUtil::OnResourceChange(kResourceUse, "item", IsSingle() ? "Riot_DecItem" : "Punish_DecItem", 1,
                                    OwnedCount(), 0, _selectedInfo->Id);
    _choiceList->UpdateUi();
}

void PenaltyWindow::PayWithGems() {
    const int id = _selectedInfo->Id;
    AccountManager::Instance()->AddGem(-TableManager::GetPenaltyPrice(id));
    Messages::OnGemUpdate.Broadcast(AccountManager::Instance()->Gem());
    // The bought instrument is used at once and is not added to the stock, so the 1 is added by
    // hand. With none owned the two records carry 1 after the gain and 0 after the use.
    AnalyticsUtil::OnResourceChange(kResourceGain, "item", "Punish_AddItem", 1, OwnedCount() + 1, 0, id);
    AnalyticsUtil::OnResourceChange(kResourceUse, "item", "Punish_DecItem", 1, OwnedCount(), 0, id);
}

} // namespace Gaolwick
