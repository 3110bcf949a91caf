// Not built yet: the shop. It has no goods, so there is nothing to refresh and no badge to show.
#pragma once

#include "game/framework/messages/commerce_messages.h"
#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class ShopManager : public UnbuiltFeature<ShopManager, &GameRecord::ShopRecordDataDic, &GameRecord::GoldVideoCount,
                                          &GameRecord::ShopPenaltyRefreshCount, &GameRecord::iapBuyTimes,
                                          &GameRecord::giftPacksBuyCountLeft> {
public:
    /// Broadcasts the badge of the shop's button.
    void CheckTip() { Messages::OnShopTip.Broadcast(0); }

    // The calendar calls these.
    void RefreshCertain(ShopItemType) {}
    void InitRefreshAll() {}
    void ResetGiftPackBuyCountLeft() {}
};

} // namespace Gaolwick
