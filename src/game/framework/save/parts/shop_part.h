// The shop: its goods, and what has been bought.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/commerce_records.h"

#include <optional>
#include <vector>

namespace Gaolwick {

struct ShopPart {
    Engine::OrderedMap<int, ShopItemRecordData> ShopRecordDataDic; ///< By row of the shop's table.
    int GoldVideoCount = 0;
    int ShopPenaltyRefreshCount = 0; ///< -1 before the first refresh.

    FIELDS(ShopRecordDataDic, GoldVideoCount, ShopPenaltyRefreshCount)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(ShopRecordDataDic, Range::Known{Table::Shop});
        in(GoldVideoCount, Range::Count);
        in(ShopPenaltyRefreshCount, Range::Between{-1, double(Range::kMostCounted)});
    }
};

/// The purchases counted, which the shop keeps in maps of its own.
struct PurchasePart {
    std::optional<std::vector<IapBuyTimesRecordData>> iapBuyTimes;
    std::optional<std::vector<GiftPackBuyTimesLeftRecordData>> giftPacksBuyCountLeft;

    FIELDS(iapBuyTimes, giftPacksBuyCountLeft)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(iapBuyTimes);
        in(giftPacksBuyCountLeft);
    }
};

} // namespace Gaolwick
