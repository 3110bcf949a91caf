// The saved state of the shop, the timed rewards and the seasonal event.
#pragma once

#include "game/framework/save/saved_range.h"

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

    template <class Ranges>
    void Limit(Ranges& in) {
        in(ItemID, Range::Any{});
        in(PurchaseCount, Range::Count);
        in(Discount, Range::Between{0, 100});
        in(PurchaseTime, Range::Any{});
        in(CumulativeValue, Range::Count);
        in(SavedPrice, Range::Count);
    }
};

struct IapBuyTimesRecordData {
    IAPId iapId{};
    int count = 0; ///< Purchases made.

    FIELDS(iapId, count)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(iapId, Range::Enumerator{});
        in(count, Range::Count);
    }
};

struct GiftPackBuyTimesLeftRecordData {
    int id = 0;
    int count = 0; ///< Purchases left.

    FIELDS(id, count)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(id, Range::Any{});
        in(count, Range::Count);
    }
};

struct SevenDaysBonusRecord {
    SevenDaysBonusType BonusType{};
    int BonusID = 0;
    int BonusNumber = 0;
    bool IsDoubleBonusAcquired = false;

    FIELDS(BonusType, BonusID, BonusNumber, IsDoubleBonusAcquired)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(BonusType, Range::Enumerator{});
        in(BonusID, Range::Any{});
        in(BonusNumber, Range::Count);
        in(IsDoubleBonusAcquired, Range::Any{});
    }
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

    template <class Ranges>
    void Limit(Ranges& in) {
        in(DataID, Range::Any{});
        in(RewardType, Range::Enumerator{});
        in(RewardId, Range::Any{});
        in(RewardNumber, Range::Count);
        in(UnlockRewardMinutes, Range::Between{0, 24 * 60});
        in(GrantState, Range::UpTo{OnlineRewardGrantState::NotReady});
    }
};

struct NewYearQuestRecord {
    int ID = 0;
    int Progress = 0;

    FIELDS(ID, Progress)

    template <class Ranges>
    void Limit(Ranges& in) {
        // A quest that the festival's table no longer has keeps its record.
        in(ID, Range::Any{});
        in(Progress, Range::Count);
    }
};

} // namespace Gaolwick
