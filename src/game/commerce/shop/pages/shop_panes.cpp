// The panes of the shop's list: the goods of each kind, the gift packs, the ad tickets and the draw.
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/commerce/shop/pages/shop_parts.h"
#include "game/commerce/shop/shop_config.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/economy/reward_manager.h"

namespace Gaolwick {

using namespace Engine;
using ShopParts::NeedsNoVideo;
using ShopParts::SetShown;

// Registering the layer types by name of class lets the scene create them as components; a new
// layer needs its own line here.
REGISTER_COMPONENT(ShopLayerBase);
REGISTER_COMPONENT(ShopCoinLayer);
REGISTER_COMPONENT(ShopGoldLayer);
REGISTER_COMPONENT(ShopPenaltyLayer);
REGISTER_COMPONENT(ShopGiftPackLayer);
REGISTER_COMPONENT(ShopAdTicketLayer);
REGISTER_COMPONENT(ShopGachaLayer);

// Binds the layer's cells to its rows by index. With 6 cells and 4 rows, cells 0 to 3 are filled
// and cells 4 and 5 are hidden; rows beyond the last cell are not shown. The pane data and the
// panel are kept by address for later clicks and redraws, so both must outlive their use here.
void ShopLayerBase::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
    // The lists and the countdown text are fetched on the first draw, before the loop below reads
    // them.
    if (!_isInit)
        Init();
    _paneData = &paneData;
    _shopPanel = &panel;
    for (std::size_t i = 0; i < _shopItemList.size(); ++i) {
        const bool isUsed = i < _infoList.size();
        _shopItemList[i]->Object().SetActive(isUsed);
        if (isUsed)
            _shopItemList[i]->SetDataAndUpdateUI(_infoList[i]->Id, &panel);
    }
}

// Runs after the manager's update has set the flag for the frame, so the text is rebuilt when the
// second changes rather than on each frame. A layer without a countdown text leaves its label
// alone.
void ShopLayerBase::OnLateUpdate() {
    if (ShopManager::Instance()->IsTimeCountChanged && DescribeText && !_desString.empty())
        DescribeText->SetText(Format(_desString, ShopManager::Instance()->TimeCountString));
}

void ShopCoinLayer::Init() {
    _infoList = ShopManager::Instance()->CoinInfoList;
    _desString = Loc::GetText("Shop_Title_Coin_Refresh_Desc");
    _isInit = true;
}

void ShopGoldLayer::Init() {
    _infoList = ShopManager::Instance()->GoldInfoList;
    _desString = Loc::GetText("Shop_Title_Gold_Refresh_Desc");
    _isInit = true;
}

void ShopPenaltyLayer::Init() {
    _infoList = ShopManager::Instance()->PenaltyInfoList;
    _desString = Loc::GetText("Shop_Txt_Instruments_Refresh_Desc1");
    _isInit = true;
}

void ShopPenaltyLayer::OnCreate() {
    // The three buttons are faces of one action, and UpdateAdState decides which of them can be
    // seen. They share a handler, so the availability of a video is checked there and not per
    // button.
    for (const Ref<Button>& button : {_refreshButton, _noRefreshButton, _skipAdButton})
        button->onClick.Add(this, &ShopPenaltyLayer::OnRefreshButtonPressed);
    // Videos can become available or run out while the pane is open, so the buttons follow the
    // message as well as the redraws.
    Messages::OnShopAd.AddListener(this, &ShopPenaltyLayer::UpdateAdState);
}

void ShopPenaltyLayer::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
    if (!_isInit)
        Init();
    ShopLayerBase::UpdateUI(paneData, panel);
    UpdateAdState();
    // The number shown is the count of refreshes left until the special one, so it has to be set
    // again after each refresh.
    _refreshText->SetText(
        Loc::GetModelText("Shop_Txt_Instruments_Refresh_Desc2", ShopManager::Instance()->ShopPenaltyRefreshCount()));
}

void ShopPenaltyLayer::UpdateAdState() {
    // The message may arrive before the first UpdateUI has supplied a panel; until then a video is
    // taken to be available.
    const bool hasAd = _shopPanel ? _shopPanel->HasAd : true;
    const bool skip = NeedsNoVideo();
    SetShown(_skipAdButton, skip);
    SetShown(_refreshButton, !skip && hasAd);
    SetShown(_noRefreshButton, !hasAd);
}

void ShopPenaltyLayer::OnRefreshButtonPressed() {
    UiSounds::Click();
    // Without a video the click makes its sound and does nothing more. The refresh itself waits
    // for the reward callback.
    if (_shopPanel && _shopPanel->HasAd)
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::shopRefresh, {this, &ShopPenaltyLayer::OnVideoReward});
}

// RefreshCertain broadcasts the badge but not OnShopRefresh, so the layer redraws itself to show
// the new counts and discounts.
void ShopPenaltyLayer::OnVideoReward() {
    ShopManager::Instance()->RefreshCertain(ShopItemType::Penalty);
    if (_paneData && _shopPanel)
        UpdateUI(*_paneData, *_shopPanel);
}

// Counts down to the next refresh hour of today, or to midnight when none is left. With hours 12
// and 18, at 13:30:00 the target is 18 and 16200 seconds remain; at 20:00:00 the target stays 24
// and 14400 remain. With no hours set, the shared midnight countdown is used.
void ShopPenaltyLayer::OnLateUpdate() {
    const std::vector<int>& hours = ShopConfig::Instance().ShopPenaltyRefreshHourList;
    if (hours.empty())
        return ShopLayerBase::OnLateUpdate();
    const DateTime now = Time::Now();
    int target = 24;
    for (const int hour : hours)
        if (hour > now.Hour() && hour < target)
            target = hour;
    const int seconds = static_cast<int>((now.Date().AddHours(target) - now).TotalSeconds());
    // This countdown has its own target, so it keeps its own last shown second instead of the
    // manager's change flag.
    if (seconds != _lastShown && DescribeText) {
        _lastShown = seconds;
        DescribeText->SetText(Format(_desString, UIManager::GetTimeString(seconds)));
    }
}

void ShopGiftPackLayer::OnCreate() {
    _buyButton->onClick.Add(this, &ShopGiftPackLayer::OnBuyClicked);
}

void ShopGiftPackLayer::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
    ShopLayerBase::UpdateUI(paneData, panel);
    // The row id is looked up in the gift pack table, so a pane of another kind must stop before
    // its id is read as a pack's. An unknown pack also stops here and leaves the cell as it was.
    if (paneData.PaneId != ShopPaneId::GiftPack)
        return;
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(paneData.DataTableId);
    if (!pack)
        return;
    const IapData& product = TableManager::TbIap().GetById(pack->IapId);
    const int left = ShopManager::Instance()->GetGiftPackBuyCountLeft(pack->Id);
    // A pack with RefreshMode 1 that has run out shows a plain text instead of a count. Otherwise
    // the label is followed by what is left and the limit, such as 2/5, and the mode chooses the
    // label.
    if (pack->RefreshMode == 1 && left <= 0)
        _textTimes->SetText(Loc::GetText("package_icon_text"));
    else
        _textTimes->SetText(Format("{0}{1}/{2}", Loc::GetText(pack->RefreshMode == 1 ? "packageTips3" : "packageTips1"),
                                   left, pack->TimesLimit));
    _buyButton->SetInteractable(left > 0);
    _buyButtonImage->SetSprite(left > 0 ? _sprYellow : _sprGray);
    ShowPrice(pack->IapId, *_buyText, *_buyAnim);
    // The template has a fixed number of reward groups. A product with 2 rewards in a template of
    // 3 groups hides the third, and rewards beyond the groups are not drawn. Icons and texts are
    // bounded separately because their lists may be shorter than the groups.
    for (std::size_t i = 0; i < _rewardGroups.size(); ++i) {
        const bool isShown = i < product.Rewards.size();
        _rewardGroups[i]->SetActive(isShown);
        if (!isShown)
            continue;
        const CommonRewardData& reward = product.Rewards[i];
        if (i < _rewardIcons.size())
            RewardManager::Instance()->SetRewardIcon(_rewardIcons[i], reward.RewardType);
        if (i < _rewardTexts.size())
            _rewardTexts[i]->SetText(
                RewardManager::Instance()->GetRewardStringFormatValue(reward.RewardType, reward.Value, ""));
    }
}

void ShopGiftPackLayer::OnBuyClicked() {
    UiSounds::Click();
    if (!_paneData)
        return;
    const int id = _paneData->DataTableId;
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(id);
    // Sold out is asked again at the click, since the count may have changed after the last draw.
    // It also covers the no-ads pack, which is judged by ownership and not by the count that
    // drives the button.
    if (!pack || ShopManager::Instance()->IsGiftPackSoldOut(id))
        return;
    IAPManager::Instance()->Purchase(pack->IapId, {this, &ShopGiftPackLayer::OnBuySucc}, {}, id);
}

// The purchased goods fly from the middle of the buy button.
void ShopGiftPackLayer::OnBuySucc(const OnPurchaseSuccessEvent& event) {
    FlyPurchase(event, _buyButton->Rectangle().ScreenCenter());
}

void ShopAdTicketLayer::OnCreate() {
    Messages::OnAdTicketChanged.AddListener(this, &ShopAdTicketLayer::RefreshLabel);
}

// Shared by the redraw and the ticket message, so the held amount stays right while the pane is
// open.
void ShopAdTicketLayer::RefreshLabel() {
    DesText->SetText(Loc::GetText("AdTicket_Hold") + ToText(AccountManager::Instance()->AdTicket()));
}

void ShopAdTicketLayer::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
    ShopLayerBase::UpdateUI(paneData, panel);
    RefreshLabel();
    for (const Ref<CommonIapItem>& item : Items)
        item->UpdateUI();
}

void ShopGachaLayer::OnCreate() {
    _gachaButton->onClick.Add(this, [] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(UIPageID::GachaPage);
    });
    _tipButton->onClick.Add(this, [] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(UIPageID::GachaInfoPage);
    });
}

} // namespace Gaolwick
