/*
 * Keeps the stock, discounts and prices of the shop's rows, and the purchase counts of the store's
 * products and gift packs. Load or SetDefaultData fills the saved state, then Init builds the
 * lists by kind and runs a refresh that is due. Refreshes pass through RefreshRows to RefreshItem,
 * which restores a row's stock and rolls its discount, and end by recomputing the badge. Purchase
 * takes from that stock and hands out the goods. OnUpdate reprices the big cash rows at intervals
 * and runs the midnight countdown that the panes read.
 */
#include "game/commerce/shop/shop_manager.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/shop_config.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/prison/level/economy/reward_utility.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

namespace {

// Stands for "no limit" in the counts left, so that the callers can keep testing for a count above
// zero.
constexpr int kUnlimited = 10000;

// The values go out as plain integers in OnShopTip, so their order is part of that message's
// meaning.
enum ShopTip { kNothingSpecial, kDiscount, kSomethingFree };

// A TimesLimit of -1 in the table means unlimited and must not reach the counts as it is, where it
// would read as sold out.
int LimitOf(const GiftPackData& pack) {
    return pack.TimesLimit == -1 ? kUnlimited : pack.TimesLimit;
}

/// The number in "gold3" or "coin2", or 0.
int ShopKeyNumber(std::string_view key, std::string_view prefix) {
    // A key with another prefix, or with nothing after it, gives 0. Callers test for a range
    // starting at 1, so 0 means no match.
    if (!key.starts_with(prefix) || key.size() == prefix.size())
        return 0;
    int number = 0;
    for (char digit : key.substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            return 0;
        // Builds the number digit by digit: "gold12" gives 1, then 1 * 10 + 2 = 12. A character
        // that is not a digit rejects the whole key, so "gold3x" gives 0.
        number = number * 10 + (digit - '0');
    }
    return number;
}

} // namespace

void ShopManager::SetDefaultData() {
    _saved = {};
    // The -1 marks a save that has never been through Init, which replaces it with the configured
    // count and forces a first refresh.
    _saved.ShopPenaltyRefreshCount = -1;
    _iapBuyTimes.Clear();
    _giftPacksBuyCountLeft.Clear();
}

// The maps are cleared before they are filled, so nothing of a previously loaded record survives.
// A record without the lists loads as empty maps.
void ShopManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const ShopPart&>(record);
    _iapBuyTimes.Clear();
    _giftPacksBuyCountLeft.Clear();
    for (const IapBuyTimesRecordData& entry : record.iapBuyTimes.value_or(std::vector<IapBuyTimesRecordData>{}))
        _iapBuyTimes[entry.iapId] = entry.count;
    for (const auto& entry : record.giftPacksBuyCountLeft.value_or(std::vector<GiftPackBuyTimesLeftRecordData>{}))
        _giftPacksBuyCountLeft[entry.id] = entry.count;
}

void ShopManager::Save(GameRecord& record) const {
    static_cast<ShopPart&>(record) = _saved;
    // The optional lists are written only when there is something to keep; an empty map leaves the
    // record's field untouched.
    if (!_iapBuyTimes.IsEmpty()) {
        auto& list = record.iapBuyTimes.emplace();
        for (const auto& [iapId, count] : _iapBuyTimes)
            list.push_back({iapId, count});
    }
    if (!_giftPacksBuyCountLeft.IsEmpty()) {
        auto& list = record.giftPacksBuyCountLeft.emplace();
        for (const auto& [id, count] : _giftPacksBuyCountLeft)
            list.push_back({id, count});
    }
}

// Needs the loaded state and the tables. The three lists are rebuilt from the table on each call
// and hold pointers to its rows, so the rows must stay in place while the lists are used.
void ShopManager::Init() {
    const bool isFirstRun = _saved.ShopPenaltyRefreshCount == -1;
    if (isFirstRun)
        _saved.ShopPenaltyRefreshCount = ShopConfig::Instance().ShopPenaltyRefreshRewardCount;
    CoinInfoList.clear();
    GoldInfoList.clear();
    PenaltyInfoList.clear();
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        ShopItemRecordData& state = GetShopRecordData(row.Id);
        // A row still marked -1 has no stock yet, such as one added to the table after the save
        // was made. It gets its full count, without a discount.
        if (state.ItemID == -1) {
            state.ItemID = row.Id;
            RefreshItem(row.Id, false, false);
        }
        switch (row.ItemType) {
        case ShopItemType::Cash:
            CoinInfoList.push_back(&row);
            break;
        case ShopItemType::Gem:
            GoldInfoList.push_back(&row);
            break;
        case ShopItemType::Penalty:
            PenaltyInfoList.push_back(&row);
            break;
        }
    }
    // A daily refresh asked for before Init was only noted, and is carried out here, once the
    // lists that the discount roll depends on are filled. Otherwise the badge alone is recomputed
    // from the loaded state.
    if (isFirstRun || _needRefreshAll) {
        RefreshAll();
        _needRefreshAll = false;
    } else {
        CheckTip();
    }
    // Set an hour back so that the interval, 3 minutes by default, has already passed and the
    // first update with a valid level prices the big cash rows.
    _bigMoneyRefreshTime = Time::Now().AddHours(-1);
    _isInit = true;
}

ShopItemRecordData& ShopManager::GetShopRecordData(int itemID) {
    if (ShopItemRecordData* state = _saved.ShopRecordDataDic.Find(itemID))
        return *state;
    return _saved.ShopRecordDataDic[itemID] = ShopItemRecordData{};
}

void ShopManager::RefreshItem(int itemID, bool isSpecial, bool isDiscount) {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(itemID);
    if (!row)
        return;
    ShopItemRecordData& state = GetShopRecordData(itemID);
    // The stock is restored for every kind of row; only instruments go on to the discounts below.
    state.PurchaseCount = row->PurchasesNum;
    if (row->ItemType != ShopItemType::Penalty)
        return;
    // The firework is priced by the special refresh alone. An ordinary refresh sets its discount
    // back to 0, so the offer lasts until the next one.
    if (row->ItemValue == YanhuoID) {
        state.Discount = isSpecial ? ShopConfig::Instance().FirePenaltyDiscount : 0;
        return;
    }
    // Last time's discount is cleared first, so at most the newly chosen instrument keeps one.
    state.Discount = 0;
    if (!isDiscount)
        return;
    // 0 to 100 inclusive, as the weights were tuned for.
    const int roll = CommerceChance::Range(0, 101);
    // The chances are added up until they reach the roll. With rates 50, 30 and 20, a roll of 60
    // passes 50 and stops at 80, taking the second discount. If the rates add up to less than the
    // roll, the discount stays 0.
    int sum = 0;
    for (const ShopRate& rate : ShopConfig::Instance().ShopDiscountRate) {
        sum += rate.Rate;
        if (sum >= roll) {
            state.Discount = rate.Discount;
            break;
        }
    }
}

// The upper bound of the integer Range is exclusive. With 5 instruments, one of them the firework,
// it is Range(0, 4), which draws an index from 0 to 3 among the other four. PenaltyInfoList must
// be filled before this runs.
void ShopManager::RefreshRows(const std::optional<ShopItemType>& itemType, bool isSpecial) {
    // One of the instruments other than the firework is rolled for a discount.
    const int discounted = CommerceChance::Range(0, static_cast<int>(PenaltyInfoList.size()) - 1);
    int instrument = 0;
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        if (itemType && row.ItemType != *itemType)
            continue;
        bool isDiscount = false;
        // The counter moves on only for instruments other than the firework, so it matches the
        // drawn index wherever the firework stands in the table.
        if (row.ItemType == ShopItemType::Penalty && row.ItemValue != YanhuoID)
            isDiscount = instrument++ == discounted;
        RefreshItem(row.Id, isSpecial, isDiscount);
    }
}

void ShopManager::RefreshAll() {
    ScopedTransaction transaction(ETransactionName::Shop);
    // The daily count of gem videos starts over with the full refresh; RefreshCertain leaves it
    // alone.
    _saved.GoldVideoCount = 0;
    RefreshRows(std::nullopt, RefreshCount());
    Messages::OnShopRefresh.Broadcast();
    CheckTip();
}

void ShopManager::RefreshCertain(ShopItemType itemType) {
    ScopedTransaction transaction(ETransactionName::Shop);
    // A refresh of one kind still counts toward the special one, just as the full refresh does.
    RefreshRows(itemType, RefreshCount());
    CheckTip();
}

bool ShopManager::RefreshCount() {
    ScopedTransaction transaction(ETransactionName::Shop);
    // Counts down to the special refresh. Starting from 3, the calls leave 2, then 1, then reach
    // 0, so the third returns true and the count goes back to 3.
    if (--_saved.ShopPenaltyRefreshCount >= 1)
        return false;
    _saved.ShopPenaltyRefreshCount = ShopConfig::Instance().ShopPenaltyRefreshRewardCount;
    return true;
}

void ShopManager::InitRefreshAll() {
    // Before Init the lists are empty and the discount could not be drawn, so the request is kept
    // for Init to carry out.
    if (_isInit)
        RefreshAll();
    else
        _needRefreshAll = true;
}

void ShopManager::CheckTip() {
    int tip = kNothingSpecial;
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList()) {
        const ShopItemRecordData& state = GetShopRecordData(row.Id);
        // A sold out row has nothing to offer and does not light the badge.
        if (state.PurchaseCount == 0)
            continue;
        // Free gems outrank a discount in whichever order the rows come: a discount never replaces
        // them, while they replace a discount.
        if (row.ItemType == ShopItemType::Penalty && state.Discount != 0 && tip != kSomethingFree)
            tip = kDiscount;
        if (row.ItemType == ShopItemType::Gem && row.CostValue == 0)
            tip = kSomethingFree;
    }
    Messages::OnShopTip.Broadcast(tip);
}

int ShopManager::RoundToHundred(int amount) {
    // The integer division drops the last two digits and the remainder decides whether to add a
    // hundred: 1249 gives 1200, and 1250 gives 1200 + 100 = 1300.
    return amount / 100 * 100 + (amount % 100 >= 50 ? 100 : 0);
}

int ShopManager::CalculateExMoney(float para) {
    // The allowance with a random factor of 0.98 to 1.02, drawn from the shop's own chance.
    const float amount =
        static_cast<float>(RewardUtility::CalculateDefiniteAllowanceReward(para)) * CommerceChance::Range(0.98f, 1.02f);
    return RoundToHundred(TruncateToInt(amount));
}

void ShopManager::RefreshBigMoney() {
    // The time is taken first, so the next repricing is counted from this one.
    _bigMoneyRefreshTime = Time::Now();
    // An ItemValue of -1 marks a big cash row, whose amount is worked out from ItemPara and kept
    // in SavedPrice. Purchase pays out that stored amount, so the player gets what was last
    // priced.
    for (const PrisonShopInfo* row : CoinInfoList)
        if (row->ItemValue == -1)
            GetShopRecordData(row->Id).SavedPrice = CalculateExMoney(row->ItemPara);
}

void ShopManager::OnUpdate() {
    // Pricing depends on the level, so it waits until one is valid. The interval is set in minutes
    // and compared in seconds: 3 becomes 180.
    if (!_bigMoneyRefreshTime.IsNone() && GameLinks::IsLevelValid() &&
        (Time::Now() - _bigMoneyRefreshTime).TotalSeconds() > ShopConfig::Instance().ShopBigMoneyRefreshTime * 60) {
        RefreshBigMoney();
        Messages::OnShopRefresh.Broadcast();
    }
    if (needRefreshCountDown)
        UpdateCountDown();
}

void ShopManager::UpdateCountDown() {
    // The flag is true only for the update in which the whole second changed, which spares the
    // panes from rebuilding their text each frame.
    const DateTime now = Time::Now();
    const int seconds = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
    IsTimeCountChanged = seconds != _timeCountHistory;
    if (IsTimeCountChanged) {
        _timeCountHistory = seconds;
        TimeCountString = UIManager::GetTimeString(seconds);
    }
}

int ShopManager::DiscountedPrice(int costValue, int discount) {
    if (discount == 0)
        return costValue;
    // The price is rounded down, in the buyer's favour: 30 percent off 99 is 70 * 99 / 100 = 69.3,
    // which becomes 69.
    return static_cast<int>(std::floor(static_cast<float>((100 - discount) * costValue) / 100.0f));
}

int ShopManager::DiscountedPrice(int itemID) {
    const PrisonShopInfo& row = TableManager::TbShop().GetById(itemID);
    return DiscountedPrice(row.CostValue, GetShopRecordData(itemID).Discount);
}

void ShopManager::Purchase(int itemID, const Callback<>& finishAction) {
    const PrisonShopInfo* row = TableManager::TbShop().GetOrDefault(itemID);
    if (!row)
        return;
    ShopItemRecordData& state = GetShopRecordData(itemID);
    // A row whose PurchasesNum is 0 or less has no limit, so its count is not checked and may fall
    // below zero.
    if (row->PurchasesNum > 0 && state.PurchaseCount <= 0)
        return;
    --state.PurchaseCount;
    state.PurchaseTime = Time::Now();
    state.CumulativeValue = 0;
    AccountManager& account = *AccountManager::Instance();
    switch (row->ItemType) {
    case ShopItemType::Penalty:
        account.AddTortureInstrumentCount(row->ItemValue, 1);
        Messages::OnShopTBought.Broadcast(row->ItemValue);
        break;
    case ShopItemType::Gem:
        account.AddGem(row->ItemValue);
        // Only rows whose key ends in a number within the range are reported; the goods are handed
        // out either way.
        if (const int number = ShopKeyNumber(row->Key, "gold"); number >= 1 && number <= 6)
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao",
                                            "Shop_AddGem" + std::to_string(number), row->ItemValue);
        break;
    case ShopItemType::Cash: {
        const int cash = row->ItemValue == -1 ? state.SavedPrice : row->ItemValue;
        account.AddCurrLevelCash(cash);
        if (const int number = ShopKeyNumber(row->Key, "coin"); number >= 1 && number <= 3) {
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceUse, "yuanbao",
                                            "ShopCash_DecGem" + std::to_string(number), row->CostValue);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin",
                                            "Shop_AddCash" + std::to_string(number), cash);
        }
        break;
    }
    }
    // The caller is told after the goods are in the account, and the badge follows because this
    // may have been the last one in stock.
    finishAction();
    CheckTip();
}

int ShopManager::GetIapBuyCount(IAPId iapId) {
    return _iapBuyTimes[iapId];
}

void ShopManager::OnIapBuySuccess(IAPId iapId, int giftPackTableId) {
    ++_iapBuyTimes[iapId];
    // The pane that sold a pack knows its table id, so only that pack is charged. Several packs
    // may share one product, and without an id each of them loses one.
    if (giftPackTableId > 0)
        return SubGiftPackBuyCount(giftPackTableId);
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        if (pack.IapId == iapId)
            SubGiftPackBuyCount(pack.Id);
}

int ShopManager::GetGiftPackBuyCountLeft(int id) {
    if (const int* left = _giftPacksBuyCountLeft.Find(id))
        return *left;
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(id);
    // A pack seen for the first time starts at its limit and is stored, so later calls work on the
    // same count. An unknown id is stored as 0 and counts as sold out.
    return _giftPacksBuyCountLeft[id] = pack ? LimitOf(*pack) : 0;
}

void ShopManager::SubGiftPackBuyCount(int id) {
    // Called for its side effect: it creates the entry at the pack's limit. Without it the map
    // would start a new entry at 0 and the first purchase would leave -1.
    GetGiftPackBuyCountLeft(id);
    int& left = _giftPacksBuyCountLeft[id];
    --left;
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(id);
    if (left <= 0 && pack && pack->TimesLimit == -1)
        left = kUnlimited;
}

bool ShopManager::IsGiftPackSoldOut(int giftPackId) {
    const GiftPackData* pack = TableManager::TbGiftPack().GetOrDefault(giftPackId);
    // The no-ads pack is sold out once the account has no ads, however that came about, so its
    // count is not consulted.
    if (pack && pack->IapId == IAPId::NoAds)
        return AccountManager::Instance()->IsNoAds();
    return GetGiftPackBuyCountLeft(giftPackId) <= 0;
}

void ShopManager::ResetGiftPackBuyCountLeft() {
    // Packs with another mode keep their count, which makes their limit last beyond the day.
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList())
        if (pack.RefreshMode == 1)
            _giftPacksBuyCountLeft[pack.Id] = LimitOf(pack);
}

} // namespace Gaolwick
