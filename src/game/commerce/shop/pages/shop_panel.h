// The shop: one scrolling list of panes, from the gift packs down to the instruments, the gems, the ad tickets and the
// cash. The goods cells buy through ShopManager, the store's products through IAPManager.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/account/reward_result.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/framework/ui/ui_page.h"

namespace Engine {
class AnimationSequence;
}

namespace Gaolwick {

class ShopPanel;

// The order here is not the display order, which ReloadData sets: AdTicket is last here but is
// listed before Coin.
DESCRIBED_ENUM(ShopPaneId, GiftPackHead, GiftPack, Gacha, Penalty, Gold, Coin, AdTicket);

// Decides what a tap on a goods cell does: buy or collect, nothing, or play a video. Store rows do
// not go through it, since they use the separate buy button.
enum class ShopItemStateType { Available, OutOfStack, NeedVideo };

// One entry of the shop's list, made by ShopPanel::AddPane and handed to the layer that draws it.
struct ShopPagePaneData {
    bool IsTitleBar = false;
    ShopPaneId PaneId{};
    Engine::Template CellTemplate;
    // -1 for panes of any other kind.
    int DataTableId = -1; ///< The gift pack of a GiftPack pane.
    // Taken from the template when the entry is made, so the list can lay out panes that have no
    // cell yet.
    float CellHeight = 0;
};

/// A store product in a cell: its price, and a purchase on a tap.
class CommonIapItem : public Engine::Component {
public:
    void OnCreate() override;
    void UpdateUI();

private:
    void OnBuyClicked();
    void OnBuySucc(const OnPurchaseSuccessEvent& event);

    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Text> _buyText;
    Engine::Ref<Engine::SceneObject> _buyAnim;
    Engine::Ref<Engine::Text> _itemNumText;
    // Set through FIELDS rather than from a table row, unlike the member of the same name in
    // ShopItem.
    IAPId _iapId = IAPId::None;
    // Found again by each UpdateUI; null when no gift pack sells the product. Not owned.
    const GiftPackData* _giftPackData = nullptr;

    FIELDS(_buyButton, _buyText, _buyAnim, _itemNumText, _iapId)
};

/// Shows the store's price of a product on its buy button, or a spinner while the store has not told it.
void ShowPrice(IAPId iapId, Engine::Text& buyText, Engine::SceneObject& buyAnim);
/// Flies the gems and cash of a purchase from a point of the screen.
void FlyPurchase(const OnPurchaseSuccessEvent& event, Engine::Vec2 from);

/// One row of the shop's table.
class ShopItem : public Engine::Component {
public:
    // The button sprites carry meaning: yellow can be pressed, green has its videos watched,
    // purple is free through no-ads, and gray is unavailable or has no ad ready.
    Engine::Sprite SprGem, SprCash, SprButtonPurple, SprButtonYellow, SprButtonGreen, SprButtonGray;
    // Backgrounds: gem rows use yellow and cash rows blue. Instruments go by quality, with green
    // for N, blue for R, purple for SR and golden for anything else.
    Engine::Sprite SprShineGreen, SprShineBlue, SprShinePurple, SprShineYellow, SprShineGolden;
    std::vector<Engine::Sprite> SprAttributes; ///< All, then cleanliness, satiety, safety, mood, health, comfort.

    void OnCreate() override;
    // Call this before relying on the cell, since it supplies the row id that the other methods
    // look up.
    void SetDataAndUpdateUI(int id, ShopPanel* panel);
    int ItemID() const { return _itemID; }
    Engine::Ref<Engine::Button> MainButton() const { return _mainButton; }
    Engine::Ref<Engine::Button> BuyButton() const { return _buyButton; }
    void UpdateUI();
    // Changes only cells in the NeedVideo state, so it can be called on any cell.
    void UpdateAdState();

private:
    void ShowRowParts(const PrisonShopInfo& row, const ShopItemRecordData& state);
    void ShowInstrumentParts(const PrisonShopInfo& row, const ShopItemRecordData& state);
    void ShowLayer(Engine::SceneObject* layer);
    void ShowPriceLayer(const std::string& price); ///< The price layer, with this price.
    void ShowTextLayer(const char* textKey);       ///< The plain button, with this text.
    // Reads _stateType, so the state must have been set by one of the Show...Parts methods first.
    void UpdateIsResourceEnough();
    void OnMainButtonPressed();
    void OnBuyButtonPressed();
    void OnBuySucc(const OnPurchaseSuccessEvent& event);
    void OnVideoReward();
    void FlyGoods(const PrisonShopInfo& row, int amount);

    int _itemID = 0;
    // Not owned; may be null, in which case videos are never started.
    ShopPanel* _shopPanel = nullptr;
    // Derived from the row in each UpdateUI; None unless the row is sold by the store.
    IAPId _iapId = IAPId::None;
    // Written while drawing and read again on a tap, so the tap acts on what the player last saw.
    ShopItemStateType _stateType = ShopItemStateType::Available;

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Engine::Image> _mainButtonImage;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Text> _buyText;
    Engine::Ref<Engine::SceneObject> _buyAnim;
    // One of three alternatives on the main button, along with _buttonPureText and _discountLayer.
    // Switch them through ShowLayer so that only one is visible.
    Engine::Ref<Engine::SceneObject> _normalLayer;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::SceneObject> _priceGemIcon;
    // Shown for ad rows only while the account still has ads.
    Engine::Ref<Engine::SceneObject> _priceVideoIcon;
    Engine::Ref<Engine::Text> _buttonPureText;
    Engine::Ref<Engine::SceneObject> _discountLayer;
    Engine::Ref<Engine::Text> _priceFullText;
    Engine::Ref<Engine::Text> _priceDiscountText;
    Engine::Ref<Engine::Text> _mainText1;
    // Replaces _mainText1 for gem-priced and instrument rows; it holds a label in _mainText2_1 and
    // a number in _mainText2_2.
    Engine::Ref<Engine::SceneObject> _mainText2;
    Engine::Ref<Engine::Text> _mainText2_1;
    Engine::Ref<Engine::Text> _mainText2_2;
    Engine::Ref<Engine::Text> _goodsAmountText;
    Engine::Ref<Engine::Image> _goodsIconImage;
    Engine::Ref<Engine::Image> _mainImage;
    Engine::Ref<Engine::Image> _mainImageBG;
    Engine::Ref<Engine::Text> _topText;
    Engine::Ref<Engine::Image> _propertyImage;
    Engine::Ref<Engine::SceneObject> _discountImage;
    Engine::Ref<Engine::Text> _discountText;
    // Used for the firework alone, when the instrument refresh count is 1.
    Engine::Ref<Engine::SceneObject> _preDiscountPane;
    Engine::Ref<Engine::SceneObject> _shineEffect;
    Engine::Ref<Engine::SceneObject> _blinkEffect;
    // Runs only for a discounted instrument in stock, and is reset at each UpdateUI.
    Engine::Ref<Engine::AnimationSequence> _breathAnim;

    // Members worked out at run time, namely _itemID, _shopPanel, _iapId and _stateType, are left
    // out of this list.
    FIELDS(SprGem, SprCash, SprButtonPurple, SprButtonYellow, SprButtonGreen, SprButtonGray, SprShineGreen,
           SprShineBlue, SprShinePurple, SprShineYellow, SprShineGolden, SprAttributes, _mainButton, _mainButtonImage,
           _buyButton, _buyText, _buyAnim, _normalLayer, _priceText, _priceGemIcon, _priceVideoIcon, _buttonPureText,
           _discountLayer, _priceFullText, _priceDiscountText, _mainText1, _mainText2, _mainText2_1, _mainText2_2,
           _goodsAmountText, _goodsIconImage, _mainImage, _mainImageBG, _topText, _propertyImage, _discountImage,
           _discountText, _preDiscountPane, _shineEffect, _blinkEffect, _breathAnim)
};

/// A pane of the list. The panes of goods hold a row of ShopItem cells, one for each row of their kind.
class ShopLayerBase : public Engine::ListCell {
public:
    // Called both when a cell enters the list and on each refresh of a visible one, so an override
    // must cope with repeated calls and with a cell that showed other data before.
    virtual void UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel);

protected:
    /// Once per pane: fills the rows and the format of the description.
    virtual void Init() { _isInit = true; }
    void OnLateUpdate() override;

    std::vector<Engine::Ref<ShopItem>> _shopItemList;
    Engine::Ref<Engine::Text> DescribeText;
    std::string _desString;
    // Pointers to table rows, not copies; the layer does not own them.
    std::vector<const PrisonShopInfo*> _infoList;
    // The base Init sets this, so an override has to call the base or set the flag itself to keep
    // the work to once per pane.
    bool _isInit = false;
    // Not owned. The panel passes elements of a vector that ReloadData clears, so a pointer to one
    // is good only until the next reload.
    const ShopPagePaneData* _paneData = nullptr;
    ShopPanel* _shopPanel = nullptr;

public:
    FIELDS(_shopItemList, DescribeText)
};

// Differs from the base only in Init, which is private here but still reached by a virtual call
// through ShopLayerBase.
class ShopCoinLayer : public ShopLayerBase {
    void Init() override;
};

class ShopGoldLayer : public ShopLayerBase {
    void Init() override;
};

// The only goods pane that adds its own buttons, so it overrides creation, drawing and the late
// update as well as Init.
class ShopPenaltyLayer : public ShopLayerBase {
public:
    void OnCreate() override;
    void UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) override;
    void UpdateAdState();

private:
    void Init() override;
    void OnLateUpdate() override;
    void OnRefreshButtonPressed();
    void OnVideoReward();

    Engine::Ref<Engine::Button> _refreshButton;
    Engine::Ref<Engine::Button> _noRefreshButton;
    Engine::Ref<Engine::Button> _skipAdButton;
    Engine::Ref<Engine::Text> _refreshText;
    int _lastShown = -1;

    DERIVED_FIELDS(ShopLayerBase, _refreshButton, _noRefreshButton, _skipAdButton, _refreshText)
};

// Its pane entry carries the pack's id in DataTableId, and the panel picks a separate template for
// each position in the pack list.
class ShopGiftPackLayer : public ShopLayerBase {
public:
    void OnCreate() override;
    void UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) override;

private:
    void OnBuyClicked();
    void OnBuySucc(const OnPurchaseSuccessEvent& event);

    Engine::Ref<Engine::Text> _textTimes;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Image> _buyButtonImage;
    Engine::Ref<Engine::Text> _buyText;
    Engine::Ref<Engine::SceneObject> _buyAnim;
    std::vector<Engine::Ref<Engine::SceneObject>> _rewardGroups;
    std::vector<Engine::Ref<Engine::Image>> _rewardIcons;
    std::vector<Engine::Ref<Engine::Text>> _rewardTexts;
    Engine::Sprite _sprYellow, _sprGray;

    DERIVED_FIELDS(ShopLayerBase, _textTimes, _buyButton, _buyButtonImage, _buyText, _buyAnim, _rewardGroups,
                   _rewardIcons, _rewardTexts, _sprYellow, _sprGray)
};

// Sells through CommonIapItem cells instead of ShopItem cells. ReloadData lists this pane only for
// accounts that still have ads.
class ShopAdTicketLayer : public ShopLayerBase {
public:
    void OnCreate() override;
    void UpdateUI(const ShopPagePaneData& paneData, ShopPanel& panel) override;

private:
    // Left empty on purpose of overriding: the base's late update does not run for this pane.
    void OnLateUpdate() override {}
    void RefreshLabel();

    Engine::Ref<Engine::Text> DesText;
    std::vector<Engine::Ref<CommonIapItem>> Items;

    DERIVED_FIELDS(ShopLayerBase, DesText, Items)
};

// Keeps the base UpdateUI. ShopPanel::GachaButton finds this pane by its type among the active
// cells.
class ShopGachaLayer : public ShopLayerBase {
public:
    void OnCreate() override;
    Engine::Ref<Engine::Button> GachaButton() const { return _gachaButton; }

private:
    Engine::Ref<Engine::Button> _gachaButton;
    Engine::Ref<Engine::Button> _tipButton;

    DERIVED_FIELDS(ShopLayerBase, _gachaButton, _tipButton)
};

// Both the page and the source of its own list: the scroller calls the three ListSource methods
// below, and they answer from _datas.
class ShopPanel : public UIPage, public Engine::ListSource {
public:
    // The cells read this directly. Change it through UpdateAd, which also sends the message that
    // makes them recolour.
    bool HasAd = true;

    // Needed whenever a pane may appear or vanish; for changed amounts alone, OnShopRefresh is
    // enough.
    void ReloadData();
    void OnShopRefresh();
    void UpdateAd();
    void ShowItemGetHint(const std::string& text);
    /// Scrolls to the pane; to the top when it is not listed.
    void SetChildPos(ShopPaneId paneId);
    // Meaningful only after ReloadData, because the map is empty until then and every pane gives
    // 0.
    int GetJumpPos(ShopPaneId paneId) const;
    Engine::Ref<Engine::Button> GachaButton() const;

    int GetNumberOfCells() override { return static_cast<int>(_datas.size()); }
    // The index is not checked, so it must be below GetNumberOfCells.
    float GetCellViewSize(int index) override { return _datas[index].CellHeight; }
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;
    void OnCloseAfter() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSuccess(const OnPurchaseSuccessEvent& event);
    void OnInstrumentBought(int instrumentId);
    void AddPane(bool isTitleBar, ShopPaneId paneId, const Engine::Template& cellTemplate, int dataTableId,
                 bool isJumpTarget);

    Engine::Ref<Engine::Button> _bgExitButton;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::RecyclingList> _scroller;
    Engine::Template _shopGiftPackHeadLayer;
    // Matched by position with _giftPackIds; a pack without a template at its position is not
    // listed.
    std::vector<Engine::Template> _shopGiftPackLayers;
    Engine::Template _shopGachaLayer;
    Engine::Template _shopPenaltyLayer;
    Engine::Template _shopGoldLayer;
    Engine::Template _shopAdTicketLayer;
    Engine::Template _shopCoinLayer;
    // Fixed in code and absent from DERIVED_FIELDS. The order here is the order in the shop.
    std::vector<int> _giftPackIds{1, 2, 3};
    Engine::Ref<Engine::SceneObject> _objHintGetTI;
    Engine::Ref<Engine::Text> _textHintGetTI;
    Engine::Ref<Engine::AnimationSequence> _animHintGet;
    Engine::Ref<UIRefresh> _adRefresh;
    Engine::Ref<Engine::SceneObject> _mainPanel;

    // An index here is the list's data index, so each change must be followed by a reload of the
    // scroller.
    std::vector<ShopPagePaneData> _datas;
    // First index of each jump target. It goes stale when _datas changes, so ReloadData clears and
    // fills both together.
    Engine::OrderedMap<ShopPaneId, int> _jumpPosMap;

    DERIVED_FIELDS(UIPage, _bgExitButton, _exitButton, _scroller, _shopGiftPackHeadLayer, _shopGiftPackLayers,
                   _shopGachaLayer, _shopPenaltyLayer, _shopGoldLayer, _shopAdTicketLayer, _shopCoinLayer,
                   _objHintGetTI, _textHintGetTI, _animHintGet, _adRefresh, _mainPanel)
};

} // namespace Gaolwick
