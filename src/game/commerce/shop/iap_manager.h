// Purchases from the store. A purchase covers the screen with the waiting page, asks the store through the platform,
// and on the store's word grants the product's rewards in one save, counts it, and tells its caller and everybody else.
// It also delivers an order that the store reports unfinished at start-up, once per order, and restores purchases.
//
// Without a host the store is the dummy handler: every purchase succeeds at once and costs nothing.
#pragma once

#include "engine/core/callback.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/account/reward_result.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class IAPManager : public Singleton<IAPManager> {
public:
    using SuccessCallback = Engine::Callback<const OnPurchaseSuccessEvent&>;
    using FailureCallback = Engine::Callback<const std::string&>;

    /// Seconds after a success during which another purchase is ignored.
    static constexpr double kPurchaseGuard = 1;
    /// Seconds between two restores.
    static constexpr double kRestoreCooldown = 60;
    /// Seconds that the waiting page waits for the store at most.
    static constexpr float kWaitingTime = 25;

    void InitIap();
    /// `giftPackTableId` is the gift pack being bought, or 0.
    void Purchase(IAPId iapId, SuccessCallback succCallback, FailureCallback failCallback, int giftPackTableId);
    /// The store's price text; empty until the store has told it.
    std::string GetPriceStr(IAPId iapId) const;
    void RestoredPurchase();

    /// The first product with that store id, or None.
    static IAPId GetIapIdBySku(std::string_view sku);
    std::vector<RewardResult> OnGiftPackReward(IAPId iapId) const;

    // The store's answers.
    void OnPurchaseInitCompleted(const std::string& iapInfo);
    void OnPurchaseSucc(const std::string& sku);
    void OnPurchaseFailed(const std::string& stateStr);
    void OnPurchaseRestoreSucc(const std::vector<std::string>& skus);
    void OnPurchaseRestoreFailed(const std::string& stateStr);

private:
    /// The product of a store id that the store confirmed; None, with an error, for one that no product has.
    static IAPId KnownProduct(const std::string& sku);
    /// Grants a product that the store confirmed.
    void Deliver(IAPId iapId, int giftPackTableId, SuccessCallback succCallback);
    static void ShowWaiting();
    static void CloseWaiting();

    SuccessCallback _succCallback;
    FailureCallback _failCallback;
    IAPId _iapIdNow = IAPId::None;
    int _giftPackTableIdNow = 0;
    double _timerLastPurchased = 0;
    double _lastRestoredPurchaseTime = 0;
};

} // namespace Gaolwick
