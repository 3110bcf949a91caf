#include "game/commerce/shop/pages/shop_panel.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/pages/get_hint.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/shop_config.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/prison/level/economy/reward_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/fly_item_manager.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(CommonIapItem);
REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(ShopLayerBase);
REGISTER_COMPONENT(ShopCoinLayer);
REGISTER_COMPONENT(ShopGoldLayer);
REGISTER_COMPONENT(ShopPenaltyLayer);
REGISTER_COMPONENT(ShopGiftPackLayer);
REGISTER_COMPONENT(ShopAdTicketLayer);
REGISTER_COMPONENT(ShopGachaLayer);
REGISTER_COMPONENT(ShopPanel);

namespace {

bool NeedsNoVideo() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

VideoSceneId GemPlacement(std::string_view key) {
    if (key == "gold3")
        return VideoSceneId::shopGem2;
    if (key == "gold4")
        return VideoSceneId::shopGem4;
    if (key == "gold5")
        return VideoSceneId::shopGem8;
    if (key == "gold6")
        return VideoSceneId::shopGem16;
    return VideoSceneId::shopGem1;
}

void SetShown(const Ref<SceneObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

template <class T>
void SetShown(const Ref<T>& component, bool isShown) {
    if (component)
        component->Object().SetActive(isShown);
}

int KeyNumber(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix) || key.size() == prefix.size())
        return 0;
    return std::atoi(std::string(key.substr(prefix.size())).c_str());
}

} // namespace

void ShowPrice(IAPId iapId, Text& buyText, SceneObject& buyAnim) {
    const std::string price = IAPManager::Instance()->GetPriceStr(iapId);
    buyText.Object().SetActive(!price.empty());
    buyAnim.SetActive(price.empty());
    buyText.SetText(price);
}

void FlyPurchase(const OnPurchaseSuccessEvent& event, Vec2 from) {
    for (const RewardResult& result : event.rewardResults) {
        if (result.rewardType == CommonRewardType::Gem)
            FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, result.resultValue,
                                                           &FlyItemManager::AnnounceGems);
        else if (result.rewardType == CommonRewardType::CashMin)
            FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, result.resultValue,
                                                           &FlyItemManager::AnnounceCash);
    }
}

// ---- A store product in a cell ----

void CommonIapItem::OnCreate() {
    _buyButton->onClick.Add(this, &CommonIapItem::OnBuyClicked);
}

void CommonIapItem::UpdateUI() {
    _giftPackData = nullptr;
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        if (pack.IapId == _iapId) {
            _giftPackData = &pack;
            break;
        }
    if (const IapData* product = TableManager::TbIap().GetOrDefault(_iapId); product && !product->Rewards.empty())
        _itemNumText->SetText(ToText(product->Rewards.front().Value));
    ShowPrice(_iapId, *_buyText, *_buyAnim);
}

void CommonIapItem::OnBuyClicked() {
    UiSounds::Click();
    const int giftPackId = _giftPackData ? _giftPackData->Id : 0;
    if (_iapId == IAPId::None || (_giftPackData && ShopManager::Instance()->IsGiftPackSoldOut(giftPackId)))
        return;
    IAPManager::Instance()->Purchase(_iapId, {this, &CommonIapItem::OnBuySucc}, {}, giftPackId);
}

void CommonIapItem::OnBuySucc(const OnPurchaseSuccessEvent& event) {
    FlyPurchase(event, _buyButton->Rectangle().ScreenCenter());
}

// ---- A goods cell ----

void ShopItem::OnCreate() {
    _mainButton->onClick.Add(this, &ShopItem::OnMainButtonPressed);
    _buyButton->onClick.Add(this, &ShopItem::OnBuyButtonPressed);
    Messages::OnShopAd.AddListener(this, &ShopItem::UpdateAdState);
    Messages::OnGemUpdate.AddListener(this, [this](int) { UpdateIsResourceEnough(); });
}

void ShopItem::SetDataAndUpdateUI(int id, ShopPanel* panel) {
    _itemID = id;
    _shopPanel = panel;
    UpdateUI();
}

void ShopItem::ShowLayer(SceneObject* layer) {
    _normalLayer->SetActive(layer == _normalLayer.Get());
    _buttonPureText->Object().SetActive(layer == &_buttonPureText->Object());
    _discountLayer->SetActive(layer == _discountLayer.Get());
}

void ShopItem::ShowPriceLayer(const std::string& price) {
    ShowLayer(_normalLayer.Get());
    _priceText->SetText(price);
}

void ShopItem::ShowTextLayer(const char* textKey) {
    ShowLayer(&_buttonPureText->Object());
    _buttonPureText->SetText(Loc::GetText(textKey));
}

void ShopItem::UpdateUI() {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    const ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    const bool isStore = row->CostType == ShopCostType::IAP;
    _iapId = isStore ? static_cast<IAPId>(row->CostValue) : IAPId::None;
    SetShown(_mainButton, !isStore);
    SetShown(_buyButton, isStore);
    if (isStore)
        ShowPrice(_iapId, *_buyText, *_buyAnim);
    SetShown(_priceGemIcon, row->CostType == ShopCostType::Gold);
    SetShown(_priceVideoIcon, row->CostType == ShopCostType::AD && !AccountManager::Instance()->IsNoAds());
    SetShown(_shineEffect, false);
    SetShown(_blinkEffect, false);
    SetShown(_discountImage, false);
    SetShown(_preDiscountPane, false);
    SetShown(_topText, false);
    SetShown(_propertyImage, false);
    _breathAnim->Pause();
    _breathAnim->ResetToInitialState();
    if (row->ItemType == ShopItemType::Penalty)
        ShowInstrumentParts(*row, state);
    else
        ShowRowParts(*row, state);
    UpdateIsResourceEnough();
    UpdateAdState();
}

void ShopItem::ShowRowParts(const PrisonShopInfo& row, const ShopItemRecordData& state) {
    const bool isGem = row.ItemType == ShopItemType::Gem;
    const AccountManager& account = *AccountManager::Instance();
    _mainImageBG->SetSprite(isGem ? SprShineYellow : SprShineBlue);
    _mainImage->SetSprite(isGem ? SprGem : SprCash);
    SetShown(_blinkEffect, row.Key == "gold6");
    _goodsAmountText->SetText(ToText(row.ItemValue == -1 ? state.SavedPrice : row.ItemValue));
    _goodsIconImage->SetSprite(isGem ? SprGem : SprCash);
    // The line under the goods.
    SetShown(_mainText1, true);
    SetShown(_mainText2, false);
    if (row.CostType == ShopCostType::IAP) {
        _mainText1->SetText("");
    } else if (row.CostValue == 0 || (row.CostType == ShopCostType::AD && account.IsNoAds())) {
        _mainText1->SetText(Loc::GetText("Shop_Txt_Free_Item_Desc"));
    } else if (row.CostType == ShopCostType::AD) {
        _mainText1->SetText(Loc::GetModelText("Shop_Txt_AD_Item_Desc", row.CostValue));
    } else {
        SetShown(_mainText1, false);
        SetShown(_mainText2, true);
        _mainText2_1->SetText(Loc::GetText("Shop_Txt_AD_Coin_Desc"));
        _mainText2_2->SetText(ToText(state.PurchaseCount));
    }
    if (state.PurchaseCount > 0 || row.PurchasesNum <= 0) {
        if (row.CostType != ShopCostType::Gold && !account.IsNoAds() &&
            ShopManager::Instance()->GoldVideoCount() < row.CostValue) {
            ShowPriceLayer(Format("{0} / {1}", ShopManager::Instance()->GoldVideoCount(), row.CostValue));
            SetShown(_shineEffect, true);
            _stateType = ShopItemStateType::NeedVideo;
        } else if (row.CostType != ShopCostType::Gold) {
            ShowTextLayer("Common_Button_Receive");
            SetShown(_shineEffect, true);
            _stateType = ShopItemStateType::Available;
        } else {
            ShowPriceLayer(ToText(row.CostValue));
            _stateType = ShopItemStateType::Available;
        }
    } else {
        ShowTextLayer(isGem ? "Shop_Button_Completed1" : "Shop_Button_Completed2");
        _stateType = ShopItemStateType::OutOfStack;
    }
}

void ShopItem::ShowInstrumentParts(const PrisonShopInfo& row, const ShopItemRecordData& state) {
    const TortureInstrumentInfo* instrument = TableManager::TbPrisonTortureInstrument().GetOrDefault(row.ItemValue);
    const bool isFirework = row.ItemValue == ShopManager::YanhuoID;
    SetShown(_topText, true);
    _topText->SetText(instrument ? Loc::GetText(instrument->Name) : std::string());
    if (state.Discount != 0) {
        SetShown(_discountImage, true);
        _discountText->SetText(Format("{0}", 100 - state.Discount));
    }
    SetShown(_blinkEffect, isFirework);
    const Quality quality = instrument ? instrument->Quality : Quality::N;
    _mainImageBG->SetSprite(quality == Quality::N    ? SprShineGreen
                            : quality == Quality::R  ? SprShineBlue
                            : quality == Quality::SR ? SprShinePurple
                                                     : SprShineGolden);
    // The attribute that the instrument helps first.
    int attribute = isFirework ? 0 : -1;
    if (instrument && !isFirework) {
        const float values[] = {instrument->Cleanliness.Single, instrument->Satiety.Single, instrument->Safety.Single,
                                instrument->Mood.Single,        instrument->Health.Single,  instrument->Comfort.Single};
        for (int i = 0; i < 6 && attribute < 0; ++i)
            if (values[i] > 0)
                attribute = i + 1;
    }
    if (attribute >= 0 && attribute < static_cast<int>(SprAttributes.size())) {
        SetShown(_propertyImage, true);
        _propertyImage->SetSprite(SprAttributes[attribute]);
    }
    if (state.PurchaseCount > 0) {
        if (state.Discount != 0) {
            ShowLayer(_discountLayer.Get());
            _priceFullText->SetText(ToText(row.CostValue));
            _priceDiscountText->SetText(ToText(ShopManager::DiscountedPrice(row.CostValue, state.Discount)));
            _breathAnim->PlayForward();
        } else {
            ShowPriceLayer(ToText(row.CostValue));
        }
        _stateType = ShopItemStateType::Available;
    } else {
        ShowTextLayer("Shop_Button_Completed1");
        _stateType = ShopItemStateType::OutOfStack;
    }
    if (isFirework && ShopManager::Instance()->ShopPenaltyRefreshCount() == 1) {
        SetShown(_preDiscountPane, true);
        SetShown(_discountImage, false);
        _breathAnim->Pause();
        _breathAnim->ResetToInitialState();
    }
    SetShown(_mainText1, false);
    SetShown(_mainText2, true);
    _mainText2_1->SetText(Loc::GetText("Shop_Txt_Instruments_Held_Num"));
    const int held = AccountManager::Instance()->GetTortureInstrumentState(row.ItemValue).Count;
    _mainText2_2->SetText(held == 0 ? std::string("<color=red>0</color>") : ToText(held));
    if (instrument)
        _mainImage->SetSprite(Sprite::Load(instrument->ShopIcon));
    _goodsAmountText->SetText("1");
}

void ShopItem::UpdateIsResourceEnough() {
    if (!Object().IsActiveInHierarchy())
        return;
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row || row->CostType == ShopCostType::IAP)
        return;
    const ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    const bool hasLeft = state.PurchaseCount > 0 || row->PurchasesNum <= 0;
    bool ok = hasLeft;
    if (row->CostType == ShopCostType::Gold)
        ok = _stateType == ShopItemStateType::Available &&
             AccountManager::Instance()->Gem() >= ShopManager::Instance()->DiscountedPrice(_itemID);
    const Sprite* look = ok ? &SprButtonYellow : &SprButtonGray;
    if (row->CostType == ShopCostType::AD) {
        const bool isNoAds = AccountManager::Instance()->IsNoAds();
        if (!isNoAds && hasLeft && ShopManager::Instance()->GoldVideoCount() >= row->CostValue)
            look = &SprButtonGreen;
        else if (isNoAds && ok)
            look = &SprButtonPurple;
    }
    _mainButtonImage->SetSprite(*look);
    _mainButton->SetInteractable(ok);
}

void ShopItem::UpdateAdState() {
    if (_stateType == ShopItemStateType::NeedVideo)
        _mainButtonImage->SetSprite(_shopPanel && _shopPanel->HasAd ? SprButtonYellow : SprButtonGray);
}

void ShopItem::FlyGoods(const PrisonShopInfo& row, int amount) {
    const Vec2 from = _goodsIconImage->Rectangle().ScreenCenter();
    if (row.ItemType == ShopItemType::Gem)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, amount, &FlyItemManager::AnnounceGems);
    else if (row.ItemType == ShopItemType::Cash)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, amount, &FlyItemManager::AnnounceCash);
}

void ShopItem::OnMainButtonPressed() {
    UiSounds::Click();
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    if (_stateType == ShopItemStateType::NeedVideo) {
        if (_shopPanel && _shopPanel->HasAd)
            AdMgr::Instance()->ShowRewardVideo(GemPlacement(row->Key), {this, &ShopItem::OnVideoReward});
        return;
    }
    if (_stateType == ShopItemStateType::OutOfStack)
        return;
    ShopManager& shop = *ShopManager::Instance();
    AccountManager& account = *AccountManager::Instance();
    if (row->CostType == ShopCostType::Gold) {
        const int discount = shop.GetShopRecordData(_itemID).Discount;
        const int price = shop.DiscountedPrice(_itemID);
        if (account.Gem() < price)
            return;
        const int heldBefore =
            row->ItemType == ShopItemType::Penalty ? account.GetTortureInstrumentState(row->ItemValue).Count : 0;
        account.SetGem(account.Gem() - price);
        Messages::OnGemUpdate.Broadcast(account.Gem());
        if (const int k = KeyNumber(row->Key, "instruments"); k >= 1 && k <= 6) {
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceUse, "yuanbao",
                                            "ShopItem_DecGem" + std::to_string(discount != 0 ? 2 * k : 2 * k - 1),
                                            price);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "item", "Shop_AddItem" + std::to_string(k), 1,
                                            heldBefore);
        }
    }
    shop.Purchase(_itemID);
    if (row->ItemType == ShopItemType::Gem)
        FlyGoods(*row, row->ItemValue);
    else if (row->ItemType == ShopItemType::Cash)
        FlyGoods(*row, shop.GetShopRecordData(_itemID).SavedPrice);
    UpdateUI();
}

void ShopItem::OnBuyButtonPressed() {
    UiSounds::Click();
    if (_iapId != IAPId::None)
        IAPManager::Instance()->Purchase(_iapId, {this, &ShopItem::OnBuySucc}, {}, 0);
}

void ShopItem::OnBuySucc(const OnPurchaseSuccessEvent&) {
    if (const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
        row && row->ItemType == ShopItemType::Gem)
        FlyGoods(*row, row->ItemValue);
    UpdateUI();
}

void ShopItem::OnVideoReward() {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    ScopedTransaction transaction(ETransactionName::Shop);
    if (row->ItemType == ShopItemType::Gem) {
        ShopManager::Instance()->AddGoldVideoCount();
        Messages::OnShopRefresh.Broadcast();
        return;
    }
    ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    if (++state.CumulativeValue < row->CostValue)
        _priceText->SetText(Format("{0} / {1}", state.CumulativeValue, row->CostValue));
    else
        UpdateUI();
}

// ---- The panes ----

void ShopLayerBase::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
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
    for (const Ref<Button>& button : {_refreshButton, _noRefreshButton, _skipAdButton})
        button->onClick.Add(this, &ShopPenaltyLayer::OnRefreshButtonPressed);
    Messages::OnShopAd.AddListener(this, &ShopPenaltyLayer::UpdateAdState);
}

void ShopPenaltyLayer::UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) {
    if (!_isInit)
        Init();
    ShopLayerBase::UpdateUI(paneData, panel);
    UpdateAdState();
    _refreshText->SetText(
        Loc::GetModelText("Shop_Txt_Instruments_Refresh_Desc2", ShopManager::Instance()->ShopPenaltyRefreshCount()));
}

void ShopPenaltyLayer::UpdateAdState() {
    const bool hasAd = _shopPanel ? _shopPanel->HasAd : true;
    const bool skip = NeedsNoVideo();
    SetShown(_skipAdButton, skip);
    SetShown(_refreshButton, !skip && hasAd);
    SetShown(_noRefreshButton, !hasAd);
}

void ShopPenaltyLayer::OnRefreshButtonPressed() {
    UiSounds::Click();
    if (_shopPanel && _shopPanel->HasAd)
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::shopRefresh, {this, &ShopPenaltyLayer::OnVideoReward});
}

void ShopPenaltyLayer::OnVideoReward() {
    ShopManager::Instance()->RefreshCertain(ShopItemType::Penalty);
    if (_paneData && _shopPanel)
        UpdateUI(*_paneData, *_shopPanel);
}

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
    if (paneData.PaneId != ShopPaneId::GiftPack)
        return;
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(paneData.DataTableId);
    if (!pack)
        return;
    const IapData& product = TableManager::TbIap().GetById(pack->IapId);
    const int left = ShopManager::Instance()->GetGiftPackBuyCountLeft(pack->Id);
    if (pack->RefreshMode == 1 && left <= 0)
        _textTimes->SetText(Loc::GetText("package_icon_text"));
    else
        _textTimes->SetText(Format("{0}{1}/{2}", Loc::GetText(pack->RefreshMode == 1 ? "packageTips3" : "packageTips1"),
                                   left, pack->TimesLimit));
    _buyButton->SetInteractable(left > 0);
    _buyButtonImage->SetSprite(left > 0 ? _sprYellow : _sprGray);
    ShowPrice(pack->IapId, *_buyText, *_buyAnim);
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
    if (!pack || ShopManager::Instance()->IsGiftPackSoldOut(id))
        return;
    IAPManager::Instance()->Purchase(pack->IapId, {this, &ShopGiftPackLayer::OnBuySucc}, {}, id);
}

void ShopGiftPackLayer::OnBuySucc(const OnPurchaseSuccessEvent& event) {
    FlyPurchase(event, _buyButton->Rectangle().ScreenCenter());
}

void ShopAdTicketLayer::OnCreate() {
    Messages::OnAdTicketChanged.AddListener(this, &ShopAdTicketLayer::RefreshLabel);
}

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

// ---- The page ----

void ShopPanel::OnLoad() {
    CloseOnClick(_exitButton);
    CloseOnClick(_bgExitButton);
    _scroller->SetSource(this);
    Messages::OnShopRefresh.AddListener(this, &ShopPanel::OnShopRefresh);
    Messages::OnShopTBought.AddListener(this, &ShopPanel::OnInstrumentBought);
    _adRefresh->SetCallback({this, &ShopPanel::UpdateAd});
    _adRefresh->SetRefreshing(false);
    HasAd = true;
    _objHintGetTI->SetActive(false);
    // On a tall screen the panel comes down below the top bar, and the list shrinks to fit.
    const Vec2 screen = Screen::Size();
    if (HubRules::IsLongScreen(screen.x, screen.y)) {
        const float drop = GameConfig::Instance().LongScreenDropDownValue;
        AddLocalPositionY(*_mainPanel, -drop);
        AddLocalPositionY(_scroller->Object(), drop / 2);
        RectTransform& list = _scroller->Rectangle();
        list.SetSizeDelta(list.SizeDelta() - Vec2{0, drop});
    }
}

void ShopPanel::OnEnable() {
    UIPage::OnEnable();
    Messages::OnPurchaseSucc.AddListener(this, &ShopPanel::OnPurchaseSuccess);
}

void ShopPanel::OnDisable() {
    Messages::OnPurchaseSucc.RemoveListener(this, &ShopPanel::OnPurchaseSuccess);
    UIPage::OnDisable();
}

void ShopPanel::OnOpenBefore() {
    UiSounds::Popup();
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
    _adRefresh->SetRefreshing(false);
    ShopManager::Instance()->needRefreshCountDown = false;
}

void ShopPanel::AddPane(bool isTitleBar, ShopPaneId paneId, const Template& cellTemplate, int dataTableId,
                        bool isJumpTarget) {
    if (isJumpTarget)
        _jumpPosMap[paneId] = static_cast<int>(_datas.size());
    _datas.push_back({isTitleBar, paneId, cellTemplate, dataTableId, _scroller->SizeOf(cellTemplate)});
}

void ShopPanel::ReloadData() {
    _datas.clear();
    _jumpPosMap.Clear();
    AddPane(true, ShopPaneId::GiftPackHead, _shopGiftPackHeadLayer, -1, true);
    ShopManager& shop = *ShopManager::Instance();
    for (std::size_t i = 0; i < _giftPackIds.size() && i < _shopGiftPackLayers.size(); ++i) {
        const int id = _giftPackIds[i];
        const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(id);
        if (pack && (pack->RefreshMode != 0 || !shop.IsGiftPackSoldOut(id)))
            AddPane(false, ShopPaneId::GiftPack, _shopGiftPackLayers[i], id, false);
    }
    if (DispatchConfig::Instance().GachaEnable && (TutorialManager::IsGuideCompleted(GuideId::HoldJailer) ||
                                                   TutorialManager::IsGuideRunning(GuideId::HoldJailer)))
        AddPane(false, ShopPaneId::Gacha, _shopGachaLayer, -1, true);
    AddPane(false, ShopPaneId::Penalty, _shopPenaltyLayer, -1, true);
    AddPane(false, ShopPaneId::Gold, _shopGoldLayer, -1, true);
    if (!AccountManager::Instance()->IsNoAds())
        AddPane(false, ShopPaneId::AdTicket, _shopAdTicketLayer, -1, true);
    AddPane(false, ShopPaneId::Coin, _shopCoinLayer, -1, true);
    _scroller->ReloadData(0);
}

Ref<ListCell> ShopPanel::GetCellView(int index) {
    const ShopPagePaneData& pane = _datas[index];
    const Ref<ShopLayerBase> cell = _scroller->TakeCell<ShopLayerBase>(pane.CellTemplate);
    cell->UpdateUI(pane, *this);
    return cell;
}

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
    return _jumpPosMap.GetOr(paneId, 0);
}

void ShopPanel::SetChildPos(ShopPaneId paneId) {
    _scroller->JumpToDataIndex(GetJumpPos(paneId), 0.1f, Ease::OutSine);
}

Ref<Button> ShopPanel::GachaButton() const {
    for (const Ref<ListCell>& cell : _scroller->ActiveCells())
        if (const auto gacha = cell.As<ShopGachaLayer>())
            return gacha->GachaButton();
    return {};
}

} // namespace Gaolwick
