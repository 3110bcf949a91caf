/*
 * Builds the shop as a list of pane records and serves them to a recycling list, which asks for
 * the count, height and cell of each index. ReloadData decides which panes exist and notes where
 * to jump for each kind; OnShopRefresh only redraws the panes now on screen. Purchases choose
 * between the two, and UpdateAd tells the goods cells when ad availability changes. The page must
 * have been loaded once before opening, since OnLoad connects the list and the listeners.
 */
#include "game/commerce/shop/pages/shop_panel.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/pages/get_hint.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/pages/shop_parts.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using namespace Engine;
using ShopParts::NeedsNoVideo;

REGISTER_COMPONENT(ShopPanel);

void ShopPanel::OnLoad() {
    CloseOnClick(_exitButton);
    CloseOnClick(_bgExitButton);
    _scroller->SetSource(this);
    Messages::OnShopRefresh.AddListener(this, &ShopPanel::OnShopRefresh);
    Messages::OnShopTBought.AddListener(this, &ShopPanel::OnInstrumentBought);
    _adRefresh->SetCallback({this, &ShopPanel::UpdateAd});
    _adRefresh->SetRefreshing(false);
    // Matches the state the cells assume at first, so the first UpdateAd sends a message only if
    // there is no ad.
    HasAd = true;
    _objHintGetTI->SetActive(false);
    // On a tall screen the panel comes down below the top bar, and the list shrinks to fit.
    const Vec2 screen = Screen::Size();
    if (HubRules::IsLongScreen(screen.x, screen.y)) {
        const float drop = GameConfig::Instance().LongScreenDropDownValue;
        AddLocalPositionY(*_mainPanel, -drop);
        AddLocalPositionY(_scroller->Object(), drop / 2);
        // Moving up by half the drop offsets the shrinking. With a drop of 100 and a centred
        // pivot, the top edge moves +50 - 50 and stays at its local height, while the bottom edge
        // rises by 100, which makes up for the lowered panel.
        RectTransform& list = _scroller->Rectangle();
        list.SetSizeDelta(list.SizeDelta() - Vec2{0, drop});
    }
}

void ShopPanel::OnEnable() {
    UIPage::OnEnable();
    // Purchase messages are heard only while the page is enabled; OnDisable must remove this same
    // listener, or enabling again would add it twice.
    Messages::OnPurchaseSucc.AddListener(this, &ShopPanel::OnPurchaseSuccess);
}

void ShopPanel::OnDisable() {
    Messages::OnPurchaseSucc.RemoveListener(this, &ShopPanel::OnPurchaseSuccess);
    UIPage::OnDisable();
}

void ShopPanel::OnOpenBefore() {
    UiSounds::Popup();
    // Comes before ReloadData so that the new cells read an up-to-date HasAd.
    UpdateAd();
    _adRefresh->SetRefreshing(true);
    ShopManager::Instance()->needRefreshCountDown = true;
    ReloadData();
    AnalyticsUtil::QorVideo(VideoSceneId::shopRefresh, "show_button", "", 0);
}

void ShopPanel::OnCloseBefore() {
    UiSounds::Close();
}

void ShopPanel::OnCloseAfter() {
    // Undoes what OnOpenBefore switched on, so the ad check and the countdown flag are active only
    // while the shop is open.
    _adRefresh->SetRefreshing(false);
    ShopManager::Instance()->needRefreshCountDown = false;
}

void ShopPanel::AddPane(bool isTitleBar, ShopPaneId paneId, const Template& cellTemplate, int dataTableId,
                        bool isJumpTarget) {
    // Stored before the push, so the size is the index the new pane is about to get.
    if (isJumpTarget)
        _jumpPosMap[paneId] = static_cast<int>(_datas.size());
    _datas.push_back({isTitleBar, paneId, cellTemplate, dataTableId, _scroller->SizeOf(cellTemplate)});
}

// Rebuilds the pane list in display order. With three packs, the gacha and ads all present, the
// head is 0, the packs 1 to 3, gacha 4, instruments 5, gems 6, tickets 7 and cash 8. Leaving a
// pane out moves the later ones up, so the jump map is rebuilt too.
void ShopPanel::ReloadData() {
    _datas.clear();
    _jumpPosMap.Clear();
    AddPane(true, ShopPaneId::GiftPackHead, _shopGiftPackHeadLayer, -1, true);
    ShopManager& shop = *ShopManager::Instance();
    // Pack i uses template i, and the shorter of the two lists sets the limit.
    for (std::size_t i = 0; i < _giftPackIds.size() && i < _shopGiftPackLayers.size(); ++i) {
        const int id = _giftPackIds[i];
        const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(id);
        // A sold-out pack leaves the list only if its RefreshMode is 0; the others stay, sold out
        // or not.
        if (pack && (pack->RefreshMode != 0 || !shop.IsGiftPackSoldOut(id)))
            AddPane(false, ShopPaneId::GiftPack, _shopGiftPackLayers[i], id, false);
    }
    if (DispatchConfig::Instance().GachaEnable && (Progress::HasSeenDispatch() || Progress::IsDispatchGuideRunning()))
        AddPane(false, ShopPaneId::Gacha, _shopGachaLayer, -1, true);
    AddPane(false, ShopPaneId::Penalty, _shopPenaltyLayer, -1, true);
    AddPane(false, ShopPaneId::Gold, _shopGoldLayer, -1, true);
    if (!AccountManager::Instance()->IsNoAds())
        AddPane(false, ShopPaneId::AdTicket, _shopAdTicketLayer, -1, true);
    AddPane(false, ShopPaneId::Coin, _shopCoinLayer, -1, true);
    // Must come last, because the list takes its count and heights from _datas.
    _scroller->ReloadData(0);
}

Ref<ListCell> ShopPanel::GetCellView(int index) {
    const ShopPagePaneData& pane = _datas[index];
    const Ref<ShopLayerBase> cell = _scroller->TakeCell<ShopLayerBase>(pane.CellTemplate);
    // The pane is an element of _datas, so a reference or pointer to it holds only until
    // ReloadData clears the vector.
    cell->UpdateUI(pane, *this);
    return cell;
}

// Redraws in place, without changing which panes exist. Panes off screen need nothing, as
// GetCellView fills them when they come into view.
void ShopPanel::OnShopRefresh() {
    if (!Object().IsActiveInHierarchy())
        return;
    for (const Ref<ListCell>& cell : _scroller->ActiveCells())
        if (const auto pane = cell.As<ShopLayerBase>();
            pane && cell->DataIndex() >= 0 && cell->DataIndex() < static_cast<int>(_datas.size()))
            pane->UpdateUI(_datas[cell->DataIndex()], *this);
}

void ShopPanel::OnPurchaseSuccess(const OnPurchaseSuccessEvent& event) {
    const auto id = static_cast<int>(event.iapId);
    // These purchases change amounts but not the set of panes. Others, such as a gift pack or
    // no-ads, may remove a pane and need a full reload. The ranges rely on the numeric order of
    // IAPId.
    const bool isGemsOrTickets = (id >= static_cast<int>(IAPId::Gem100) && id <= static_cast<int>(IAPId::Gem12000)) ||
                                 (id >= static_cast<int>(IAPId::AdTicker1) && id <= static_cast<int>(IAPId::AdTicker3));
    if (isGemsOrTickets)
        OnShopRefresh();
    else
        ReloadData();
}

void ShopPanel::UpdateAd() {
    const bool hasAd = NeedsNoVideo() || AdMgr::Instance()->HasRewardVideo();
    if (hasAd == HasAd)
        return;
    // Set before the broadcast, because the listening cells read HasAd from the panel.
    HasAd = hasAd;
    Messages::OnShopAd.Broadcast();
}

void ShopPanel::OnInstrumentBought(int instrumentId) {
    ShowItemGetHint(InstrumentGain(instrumentId, 1));
}

void ShopPanel::ShowItemGetHint(const std::string& text) {
    ShowGetHint(*_objHintGetTI, *_textHintGetTI, *_animHintGet, text);
}

int ShopPanel::GetJumpPos(ShopPaneId paneId) const {
    // A pane that is not listed gives 0, the gift pack head. GiftPack itself is never recorded, so
    // it also leads there.
    return _jumpPosMap.GetOr(paneId, 0);
}

void ShopPanel::SetChildPos(ShopPaneId paneId) {
    _scroller->JumpToDataIndex(GetJumpPos(paneId), 0.1f, Ease::OutSine);
}

// Finds the button only while the gacha pane is among the active cells, so scroll to it first;
// otherwise the result is empty.
Ref<Button> ShopPanel::GachaButton() const {
    for (const Ref<ListCell>& cell : _scroller->ActiveCells())
        if (const auto gacha = cell.As<ShopGachaLayer>())
            return gacha->GachaButton();
    return {};
}

} // namespace Gaolwick
