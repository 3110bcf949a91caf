// The cells of the shop: a store product, and one row of the shop's goods.
#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/commerce/shop/pages/shop_parts.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/economy/reward_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

using namespace Engine;
using ShopParts::SetShown;

REGISTER_COMPONENT(CommonIapItem);
REGISTER_COMPONENT(ShopItem);

namespace {

// Picks the ad placement reported for a gem row's video. Keys are matched whole, so "gold3" gives
// shopGem2, while "gold1", "gold2" and unknown keys fall through to shopGem1.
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

// Reads the number after a prefix: "instruments4" with the prefix "instruments" gives 4. A key
// with another prefix, with nothing after it or with no digits there gives 0, so 0 has to mean "no
// number" to the caller.
int KeyNumber(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix) || key.size() == prefix.size())
        return 0;
    // The view need not end in a zero byte, which atoi requires, so the tail is copied into a
    // string first.
    return std::atoi(std::string(key.substr(prefix.size())).c_str());
}

} // namespace

// Asks for the price once. A price that becomes known later appears only when this is called
// again, so the cells call it from every UpdateUI.
void ShowPrice(IAPId iapId, Text& buyText, SceneObject& buyAnim) {
    const std::string price = IAPManager::Instance()->GetPriceStr(iapId);
    // Exactly one of the two objects is active: the text when there is a price, the animation when
    // the string is empty.
    buyText.Object().SetActive(!price.empty());
    buyAnim.SetActive(price.empty());
    buyText.SetText(price);
}

// Walks through the rewards the event reports, starting one flight for each gem or CashMin entry.
// Other reward types are passed over without any animation.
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

// Looks up the gift pack that sells this product, then fills in the amount and the price.
// OnBuyClicked depends on the pack found here.
void CommonIapItem::UpdateUI() {
    // Cleared first, so a product that belongs to no pack does not keep the one from an earlier
    // call.
    _giftPackData = nullptr;
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        if (pack.IapId == _iapId) {
            // The first pack with this product wins; later ones with the same IapId are ignored.
            _giftPackData = &pack;
            break;
        }
    // Only the first reward is shown as the amount. A product with no record or no rewards leaves
    // the text as it was.
    if (const IapData* product = TableManager::TbIap().GetOrDefault(_iapId); product && !product->Rewards.empty())
        _itemNumText->SetText(ToText(product->Rewards.front().Value));
    ShowPrice(_iapId, *_buyText, *_buyAnim);
}

void CommonIapItem::OnBuyClicked() {
    UiSounds::Click();
    // 0 stands for a product outside the gift packs, and is passed to Purchase as such.
    const int giftPackId = _giftPackData ? _giftPackData->Id : 0;
    // The sold-out test applies only when a pack was found; a plain product is stopped only by
    // IAPId::None.
    if (_iapId == IAPId::None || (_giftPackData && ShopManager::Instance()->IsGiftPackSoldOut(giftPackId)))
        return;
    IAPManager::Instance()->Purchase(_iapId, {this, &CommonIapItem::OnBuySucc}, {}, giftPackId);
}

void CommonIapItem::OnBuySucc(const OnPurchaseSuccessEvent& event) {
    // The amounts come from the event's rewards, unlike ShopItem::OnBuySucc, which takes them from
    // the table row.
    FlyPurchase(event, _buyButton->Rectangle().ScreenCenter());
}

// ---- A goods cell ----

void ShopItem::OnCreate() {
    _mainButton->onClick.Add(this, &ShopItem::OnMainButtonPressed);
    _buyButton->onClick.Add(this, &ShopItem::OnBuyButtonPressed);
    // ShopPanel::UpdateAd sends this when HasAd changes, so a cell waiting for a video can
    // recolour its button without a full update.
    Messages::OnShopAd.AddListener(this, &ShopItem::UpdateAdState);
    // The new gem count in the message is dropped, because UpdateIsResourceEnough reads the
    // account itself.
    Messages::OnGemUpdate.AddListener(this, [this](int) { UpdateIsResourceEnough(); });
}

// Binds the cell to a table row. The id must be stored before UpdateUI, which looks everything up
// by it. The panel is kept as a plain pointer and may be null; the cell then behaves as if there
// were no ad.
void ShopItem::SetDataAndUpdateUI(int id, ShopPanel* panel) {
    _itemID = id;
    _shopPanel = panel;
    UpdateUI();
}

// Shows the given one of the button's three layers and hides the other two by comparing pointers.
// The plain text has no separate layer object, so its own scene object serves as one.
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

// Redraws the whole cell from its table row and saved record. Effects and optional parts are
// switched off first, then the method for the row's kind switches on what it needs. The last two
// calls colour the button and depend on the _stateType set before them. An id without a row leaves
// the old contents in place.
void ShopItem::UpdateUI() {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    const ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    const bool isStore = row->CostType == ShopCostType::IAP;
    // For a store row CostValue holds the product id rather than a price. Other rows get None,
    // which makes OnBuyButtonPressed do nothing.
    _iapId = isStore ? static_cast<IAPId>(row->CostValue) : IAPId::None;
    // The two buttons exclude each other: store rows use _buyButton, gem and ad rows use
    // _mainButton.
    SetShown(_mainButton, !isStore);
    SetShown(_buyButton, isStore);
    if (isStore)
        ShowPrice(_iapId, *_buyText, *_buyAnim);
    SetShown(_priceGemIcon, row->CostType == ShopCostType::Gold);
    SetShown(_priceVideoIcon, row->CostType == ShopCostType::AD && !AccountManager::Instance()->IsNoAds());
    // A cell can be drawn again with another row or state, so each optional part starts hidden
    // here; otherwise the last row's discount or effect would stay on.
    SetShown(_shineEffect, false);
    SetShown(_blinkEffect, false);
    SetShown(_discountImage, false);
    SetShown(_preDiscountPane, false);
    SetShown(_topText, false);
    SetShown(_propertyImage, false);
    // The pulse is stopped and put back to its start before the parts are shown, because
    // ShowInstrumentParts may start it again for a discounted item.
    _breathAnim->Pause();
    _breathAnim->ResetToInitialState();
    if (row->ItemType == ShopItemType::Penalty)
        ShowInstrumentParts(*row, state);
    else
        ShowRowParts(*row, state);
    UpdateIsResourceEnough();
    // Has to follow UpdateIsResourceEnough, since for a NeedVideo cell it replaces the button
    // sprite chosen there with one that depends on HasAd.
    UpdateAdState();
}

// Fills a gem or cash row: pictures, amount, the line below the goods, and the button with its
// state.
void ShopItem::ShowRowParts(const PrisonShopInfo& row, const ShopItemRecordData& state) {
    const bool isGem = row.ItemType == ShopItemType::Gem;
    const AccountManager& account = *AccountManager::Instance();
    _mainImageBG->SetSprite(isGem ? SprShineYellow : SprShineBlue);
    _mainImage->SetSprite(isGem ? SprGem : SprCash);
    SetShown(_blinkEffect, row.Key == "gold6");
    // An ItemValue of -1 marks an amount kept in the saved record. A row with 500 shows 500, while
    // a row with -1 and a SavedPrice of 320 shows 320.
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
        // Rows priced in gems show how many purchases are left.
        _mainText2_2->SetText(ToText(state.PurchaseCount));
    }
    // PurchasesNum of 0 or less means no limit, so such a row stays in stock whatever its
    // PurchaseCount is.
    if (state.PurchaseCount > 0 || row.PurchasesNum <= 0) {
        // With ads on, a count of 1 and a cost of 4, the button reads "1 / 4" and the state is
        // NeedVideo. At 4 of 4 this test fails and the next branch offers the goods. A no-ads
        // account skips the counting altogether.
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

// Fills a row that sells an instrument, whose id is the row's ItemValue. The instrument's record
// may be missing: the name is then empty, the quality counts as N and the main picture is left
// unchanged.
void ShopItem::ShowInstrumentParts(const PrisonShopInfo& row, const ShopItemRecordData& state) {
    const TortureInstrumentInfo* instrument = TableManager::TbPrisonTortureInstrument().GetOrDefault(row.ItemValue);
    const bool isFirework = row.ItemValue == ShopManager::YanhuoID;
    SetShown(_topText, true);
    _topText->SetText(instrument ? Loc::GetText(instrument->Name) : std::string());
    if (state.Discount != 0) {
        SetShown(_discountImage, true);
        // Discount is turned round for display: a stored 70 is shown as 30. A stored 0 means there
        // is no discount, so it must not reach this line.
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
    // Finds the first positive value in a fixed order. With cleanliness 0, satiety 0 and safety 5
    // the loop stops at i = 2 and gives 3. The extra one is needed because entry 0 of
    // SprAttributes stands for all attributes, which the firework uses directly.
    if (instrument && !isFirework) {
        const float values[] = {instrument->Cleanliness.Single, instrument->Satiety.Single, instrument->Safety.Single,
                                instrument->Mood.Single,        instrument->Health.Single,  instrument->Comfort.Single};
        for (int i = 0; i < 6 && attribute < 0; ++i)
            if (values[i] > 0)
                attribute = i + 1;
    }
    // With no positive value the attribute stays -1 and the icon stays hidden. The upper bound
    // guards against a sprite list shorter than seven entries.
    if (attribute >= 0 && attribute < static_cast<int>(SprAttributes.size())) {
        SetShown(_propertyImage, true);
        _propertyImage->SetSprite(SprAttributes[attribute]);
    }
    if (state.PurchaseCount > 0) {
        if (state.Discount != 0) {
            ShowLayer(_discountLayer.Get());
            _priceFullText->SetText(ToText(row.CostValue));
            // The static form of DiscountedPrice works from the row's cost and the record's
            // discount, so the full and the reduced price on this layer share one source.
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
    // When the refresh count is exactly 1, the firework shows the pre-discount pane instead of the
    // badge. This comes after the discount branch because it has to undo the badge and the pulse
    // started there.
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
    // A count of zero is drawn in red through a rich-text tag.
    _mainText2_2->SetText(held == 0 ? std::string("<color=red>0</color>") : ToText(held));
    if (instrument)
        _mainImage->SetSprite(Sprite::Load(instrument->ShopIcon));
    _goodsAmountText->SetText("1");
}

// Sets the main button's colour and whether it can be pressed. It also runs on each gem update, so
// it reads the record and account afresh, and it leaves inactive cells and store rows alone.
void ShopItem::UpdateIsResourceEnough() {
    if (!Object().IsActiveInHierarchy())
        return;
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row || row->CostType == ShopCostType::IAP)
        return;
    const ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    const bool hasLeft = state.PurchaseCount > 0 || row->PurchasesNum <= 0;
    // For ad rows, stock alone decides: the button stays pressable while videos are still owed,
    // because that tap is what starts a video.
    bool ok = hasLeft;
    // A gem row needs stock, through the Available state, and enough gems for the discounted
    // price. With 80 gems and a price of 100 the button turns gray and cannot be pressed.
    if (row->CostType == ShopCostType::Gold)
        ok = _stateType == ShopItemStateType::Available &&
             AccountManager::Instance()->Gem() >= ShopManager::Instance()->DiscountedPrice(_itemID);
    const Sprite* look = ok ? &SprButtonYellow : &SprButtonGray;
    if (row->CostType == ShopCostType::AD) {
        const bool isNoAds = AccountManager::Instance()->IsNoAds();
        // Green means enough videos have been watched to collect, purple that a no-ads account may
        // collect straight away. Other ad rows keep yellow while in stock and gray when not.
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

// Flies the goods from the cell's icon. Instrument rows match neither branch, so nothing flies for
// them.
void ShopItem::FlyGoods(const PrisonShopInfo& row, int amount) {
    const Vec2 from = _goodsIconImage->Rectangle().ScreenCenter();
    if (row.ItemType == ShopItemType::Gem)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, amount, &FlyItemManager::AnnounceGems);
    else if (row.ItemType == ShopItemType::Cash)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, amount, &FlyItemManager::AnnounceCash);
}

// Handles a tap by the state last drawn: NeedVideo plays an ad, OutOfStack ends, and Available
// pays if the row costs gems, then buys through ShopManager and redraws.
void ShopItem::OnMainButtonPressed() {
    UiSounds::Click();
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    if (_stateType == ShopItemStateType::NeedVideo) {
        // Without a panel or a ready ad the tap only clicks. The reward comes back later through
        // OnVideoReward, so nothing is granted here.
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
        // The balance is tested again at the moment of payment, so the subtraction below cannot
        // take it under zero even if the button was drawn with an older count.
        if (account.Gem() < price)
            return;
        // Read before shop.Purchase, so the analytics get the count from before this buy.
        const int heldBefore =
            row->ItemType == ShopItemType::Penalty ? account.GetTortureInstrumentState(row->ItemValue).Count : 0;
        account.SetGem(account.Gem() - price);
        Messages::OnGemUpdate.Broadcast(account.Gem());
        // Only the keys "instruments1" to "instruments6" are reported. Each slot has two names for
        // spending: for k = 3, full price gives "ShopItem_DecGem5" and a discount gives
        // "ShopItem_DecGem6".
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
    // The purchase may have used up stock, so the text, state and button are all worked out again.
    UpdateUI();
}

void ShopItem::OnBuyButtonPressed() {
    UiSounds::Click();
    if (_iapId != IAPId::None)
        IAPManager::Instance()->Purchase(_iapId, {this, &ShopItem::OnBuySucc}, {}, 0);
}

// Flies the amount in the table row, and only for gems; the event's reward list is not used.
void ShopItem::OnBuySucc(const OnPurchaseSuccessEvent&) {
    if (const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
        row && row->ItemType == ShopItemType::Gem)
        FlyGoods(*row, row->ItemValue);
    UpdateUI();
}

// Runs when an ad's reward arrives. Gem rows add to the count shared by the shop, while other rows
// count views in their own record.
void ShopItem::OnVideoReward() {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(_itemID);
    if (!row)
        return;
    // Opened before either counter changes and held to the end of the method, so both branches and
    // the redraw run inside it.
    ScopedTransaction transaction(ETransactionName::Shop);
    if (row->ItemType == ShopItemType::Gem) {
        ShopManager::Instance()->AddGoldVideoCount();
        // The count is shared by the gem rows, so the panel's visible panes are all refreshed, not
        // just this cell.
        Messages::OnShopRefresh.Broadcast();
        return;
    }
    ShopItemRecordData& state = ShopManager::Instance()->GetShopRecordData(_itemID);
    // The record is held by reference, so the increment changes the stored value. With a cost of
    // 3, the first two views only change the text, to "1 / 3" and "2 / 3"; the third redraws the
    // cell.
    if (++state.CumulativeValue < row->CostValue)
        _priceText->SetText(Format("{0} / {1}", state.CumulativeValue, row->CostValue));
    else
        UpdateUI();
}

} // namespace Gaolwick
