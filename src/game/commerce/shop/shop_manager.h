// The shop's goods: what each row has left until its next refresh, the discounts of the instruments, the price of the
// big cash rows and the gem videos watched today. It also counts the purchases of the store's products and what each
// gift pack has left.
//
// The goods are refreshed on each new date, the instruments again at the hours of `ShopPenaltyRefreshHourList` and by
// video; every `ShopPenaltyRefreshRewardCount`-th refresh takes `FirePenaltyDiscount` percent off the firework.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/save/parts/shop_part.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameRecord;

class ShopManager : public Singleton<ShopManager> {
public:
    /// The firework, which is never rolled for a discount.
    static constexpr int YanhuoID = 3001;

    std::vector<const PrisonShopInfo*> CoinInfoList;
    std::vector<const PrisonShopInfo*> GoldInfoList;
    std::vector<const PrisonShopInfo*> PenaltyInfoList;

    /// The shop page sets it while it is open, for the countdown to midnight.
    bool needRefreshCountDown = false;
    std::string TimeCountString;
    bool IsTimeCountChanged = false;

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    void Init();

    int GoldVideoCount() const { return _saved.GoldVideoCount; }
    void AddGoldVideoCount() { ++_saved.GoldVideoCount; }
    int ShopPenaltyRefreshCount() const { return _saved.ShopPenaltyRefreshCount; }

    /// Made, and kept, on first use.
    ShopItemRecordData& GetShopRecordData(int itemID);
    void RefreshItem(int itemID, bool isSpecial, bool isDiscount);
    void RefreshAll();
    void RefreshCertain(ShopItemType itemType);
    /// Counts one refresh; true when it is the special one.
    bool RefreshCount();
    void RefreshBigMoney();
    /// Broadcasts the badge: 0 none, 1 a discounted instrument, 2 free gems.
    void CheckTip();
    /// The calendar's daily refresh; waits for `Init` when it comes first.
    void InitRefreshAll();
    void SwitchRefreshCountDown(bool isCountDown) { needRefreshCountDown = isCountDown; }

    /// Buys a row whose price has been paid. Does nothing for an unknown row or one with none left.
    void Purchase(int itemID, const Engine::Callback<>& finishAction = {});
    /// The gem price after the row's discount.
    int DiscountedPrice(int itemID);
    static int DiscountedPrice(int costValue, int discount);
    /// The big cash amount for an allowance factor, rounded to the nearest hundred.
    static int CalculateExMoney(float para);
    static int RoundToHundred(int amount);

    // The store's products.
    int GetIapBuyCount(IAPId iapId);
    /// A gift pack id of 0 counts the purchase against every pack that sells the product.
    void OnIapBuySuccess(IAPId iapId, int giftPackTableId);
    int GetGiftPackBuyCountLeft(int id);
    void SubGiftPackBuyCount(int id);
    bool IsGiftPackSoldOut(int giftPackId);
    /// Daily: the packs whose `RefreshMode` is 1 may be bought again.
    void ResetGiftPackBuyCountLeft();

private:
    void OnUpdate() override;
    void RefreshRows(const std::optional<ShopItemType>& itemType, bool isSpecial);
    void UpdateCountDown();

    ShopPart _saved;
    Engine::OrderedMap<IAPId, int> _iapBuyTimes;
    Engine::OrderedMap<int, int> _giftPacksBuyCountLeft;
    bool _isInit = false;
    bool _needRefreshAll = false;
    Engine::DateTime _bigMoneyRefreshTime;
    int _timeCountHistory = std::numeric_limits<int>::min();
};

} // namespace Gaolwick
