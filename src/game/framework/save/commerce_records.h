// The saved state of the shop, the timed rewards and the seasonal event.
#pragma once

#include "engine/core/date_time.h"
#include "game/config/enums/commerce_enums.h"

#include <cstdint>

namespace Gaolwick {

struct ShopItemRecordData {
    int ItemID = -1;
    int PurchaseCount = 0; ///< Purchases left until the next refresh.
    int Discount = 0;      ///< Percent off.
    Engine::DateTime PurchaseTime;
    int CumulativeValue = 0; ///< Videos watched towards this item.
    int SavedPrice = 0;

    FIELDS(ItemID, PurchaseCount, Discount, PurchaseTime, CumulativeValue, SavedPrice)
};

struct IapBuyTimesRecordData {
    IAPId iapId{};
    int count = 0; ///< Purchases made.

    FIELDS(iapId, count)
};

struct GiftPackBuyTimesLeftRecordData {
    int id = 0;
    int count = 0; ///< Purchases left.

    FIELDS(id, count)
};

struct SevenDaysBonusRecord {
    SevenDaysBonusType BonusType{};
    int BonusID = 0;
    int BonusNumber = 0;
    bool IsDoubleBonusAcquired = false;

    FIELDS(BonusType, BonusID, BonusNumber, IsDoubleBonusAcquired)
};

enum class OnlineRewardGrantState { AlreadyGrant, Ready, NotReady };

struct OnlineRewardData {
    int DataID = 0;
    OnlineRewardType RewardType{};
    int RewardId = 0;
    float RewardNumber = 0;
    int UnlockRewardMinutes = 0; ///< Counted from the start of the chain.
    OnlineRewardGrantState GrantState{};

    /// Wide enough for any minutes that a damaged save may hold.
    std::int64_t UnlockSeconds() const { return std::int64_t{UnlockRewardMinutes} * 60; }

    FIELDS(DataID, RewardType, RewardId, RewardNumber, UnlockRewardMinutes, GrantState)
};

struct NewYearQuestRecord {
    int ID = 0;
    int Progress = 0;

    FIELDS(ID, Progress)
};

} // namespace Gaolwick
