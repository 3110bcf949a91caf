/*
 * Three ways lead to Deliver, which grants a product: the answer to a purchase, a pending order
 * reported after InitIap, and each entry of a restored list. Only one purchase is remembered at a
 * time, in the member callbacks and the gift pack id; the other two ways pass 0 and an empty
 * callback. What is granted follows from the store id in the answer, not from the product that was
 * asked for. The waiting page is opened before the store is asked and closed first thing in the
 * answers to purchases and restores.
 */
#include "game/commerce/shop/iap_manager.h"

#include "engine/core/codec.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/commerce/sdk/sdk_records.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/pages/network_waiting_pop.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/prison/level/economy/reward_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

void Tell(const std::string& text) {
    UiUtilities::CommonPopSingle(text, {}, {});
}

} // namespace

void IAPManager::InitIap() {
    SdkAppManager::InitIAP({this, &IAPManager::OnPurchaseInitCompleted});
}

void IAPManager::ShowWaiting() {
    if (const auto waiting = UIManager::Instance()->OpenPage<NetWorkWaitingPop>(UIPageID::NetWorkWaitingPop))
        waiting->SetMaxTime(kWaitingTime);
}

void IAPManager::CloseWaiting() {
    UIManager::Instance()->ClosePage(UIPageID::NetWorkWaitingPop);
}

void IAPManager::Purchase(IAPId iapId, SuccessCallback succCallback, FailureCallback failCallback,
                          int giftPackTableId) {
    // Counted from the last success: after one at 100.0 a call at 100.6 is ignored, and one at
    // 101.0 goes through. Here and for an unknown product neither callback is called, so callers
    // must not wait for one.
    if (Time::Real() - _timerLastPurchased < kPurchaseGuard)
        return;
    const IapData* product = TableManager::TbIap().GetOrDefault(iapId);
    if (!product)
        return;
    // The page and the members come before the call to the store, because the dummy handler
    // answers at once: a page opened afterwards would miss its CloseWaiting, and the answer would
    // find the previous callbacks.
    ShowWaiting();
    _iapIdNow = iapId;
    _giftPackTableIdNow = giftPackTableId;
    _succCallback = std::move(succCallback);
    _failCallback = std::move(failCallback);
    SdkAppManager::PurchaseInApp(product->Sku, {this, &IAPManager::OnPurchaseSucc},
                                 {this, &IAPManager::OnPurchaseFailed});
}

std::string IAPManager::GetPriceStr(IAPId iapId) const {
    // None is sorted out before the table is asked; it and an unknown id both give an empty text.
    const IapData* product = iapId == IAPId::None ? nullptr : TableManager::TbIap().GetOrDefault(iapId);
    return product ? SdkAppManager::GetPriceById(product->Sku) : std::string();
}

IAPId IAPManager::GetIapIdBySku(std::string_view sku) {
    for (const IapData& product : TableManager::TbIap().DataList())
        if (product.Sku == sku)
            return product.IapId;
    return IAPId::None;
}

// Applies the rewards in table order and collects what is reported for them. The lambda holds a
// reference to the local list, so ApplyReward has to report before this method returns.
std::vector<RewardResult> IAPManager::OnGiftPackReward(IAPId iapId) const {
    std::vector<RewardResult> results;
    for (const CommonRewardData& reward : TableManager::TbIap().GetById(iapId).Rewards)
        RewardManager::Instance()->ApplyReward(
            reward.RewardType, reward.Value,
            Callback<RewardResult>::Unowned([&results](RewardResult result) { results.push_back(result); }));
    return results;
}

// Used where an unknown store id is an error, for purchases and pending orders. Restoring calls
// GetIapIdBySku directly and only warns, since a store may list products that the game does not
// sell.
IAPId IAPManager::KnownProduct(const std::string& sku) {
    const IAPId iapId = GetIapIdBySku(sku);
    if (iapId == IAPId::None)
        Log::Error(" OnPurchaseSucc Error! ");
    return iapId;
}

void IAPManager::OnPurchaseSucc(const std::string& sku) {
    MLog::Log("IAPManager", " IAPManager OnPurchaseSucc : " + sku + " ");
    // Set ahead of the product check, so an answer with an unknown store id starts the guard time
    // as well.
    _timerLastPurchased = Time::Real();
    CloseWaiting();
    // A store id of no product grants nothing, and the purchase keeps its callbacks.
    const IAPId iapId = KnownProduct(sku);
    if (iapId == IAPId::None)
        return;
    // The callbacks belong to this purchase: taken out first, so that the caller may start another one.
    SuccessCallback succCallback = std::exchange(_succCallback, {});
    _failCallback = {};
    // The gift pack id is passed by value, so a purchase started from the callback can overwrite
    // the member without disturbing this delivery.
    Deliver(iapId, _giftPackTableIdNow, std::move(succCallback));
}

// The transaction spans all the steps, and their order matters. Rewards come first because the
// event carries their results; the shop counts the purchase before the caller and the listeners
// hear of it, so they see the new state. The callback is empty for pending and restored products.
void IAPManager::Deliver(IAPId iapId, int giftPackTableId, SuccessCallback succCallback) {
    MLog::Log("IAPManager", " IAPManager OnPurchaseSucc id : " + std::string(EnumName(iapId)) + " ");
    ScopedTransaction transaction(ETransactionName::OnPurchaseSucc);
    OnPurchaseSuccessEvent event{iapId, OnGiftPackReward(iapId)};
    ShopManager::Instance()->OnIapBuySuccess(iapId, giftPackTableId);
    succCallback.CallOnce(event);
    Messages::OnPurchaseSucc.Broadcast(event);
    AnalyticsUtil::OnBuySucc(iapId, event.rewardResults);
}

void IAPManager::OnPurchaseFailed(const std::string& stateStr) {
    CloseWaiting();
    // Taken out before it is called, so the caller may start another purchase from it without
    // losing the new callbacks. The guard time is not touched, so a retry is possible at once.
    FailureCallback failCallback = std::exchange(_failCallback, {});
    _succCallback = {};
    failCallback.CallOnce(stateStr);
    Tell(Loc::GetText("PurchaseOrder_Tips_PurchaseFailed") + " : " + stateStr);
}

void IAPManager::OnPurchaseInitCompleted(const std::string& iapInfo) {
    MLog::Log("IAPManager", "OnPurchaseInitCompleted iapInfo:" + iapInfo);
    std::optional<IapJsonInfo> order;
    // A text that is no valid order is logged and leaves `order` empty, which ends the method
    // below without granting anything.
    try {
        order = FromJson<IapJsonInfo>(Json::Parse(iapInfo), Decoder::Rules::Stored, "the pending order");
    } catch (const Error& error) {
        MLog::LogWarning("IAPManager", error.what());
    }
    if (!order)
        return;
    // The flag is kept by order, not by product: two orders of the same product are both
    // delivered, while one order reported at several starts is delivered once.
    const std::string key = "Supplements_" + order->orderId;
    AccountManager& account = *AccountManager::Instance();
    if (account.GetAnalyticsData(key) != 0)
        return;
    // Marked as delivered only once it has been: an unknown product stays pending for the next start.
    const IAPId iapId = KnownProduct(order->sku);
    if (iapId == IAPId::None)
        return;
    Deliver(iapId, 0, {});
    account.SetAnalyticsData(key, 1);
    Tell(Loc::GetText("PurchaseOrder_Tips_Reshipment"));
}

void IAPManager::RestoredPurchase() {
    const double now = Time::Real();
    // Zero means that nothing was restored yet in this run, so the first request passes. After one
    // at 100 a request at 130 only shows the tip, and one at 160 goes through.
    if (_lastRestoredPurchaseTime > 0 && now - _lastRestoredPurchaseTime < kRestoreCooldown)
        return Tell(Loc::GetText("PurchaseOrder_Tips_Request"));
    // Noted when asking, not when answered, so a restore that fails uses up the cooldown too.
    _lastRestoredPurchaseTime = now;
    ShowWaiting();
    SdkAppManager::RestoredPurchase({this, &IAPManager::OnPurchaseRestoreSucc},
                                    {this, &IAPManager::OnPurchaseRestoreFailed});
}

void IAPManager::OnPurchaseRestoreSucc(const std::vector<std::string>& skus) {
    _succCallback = {};
    CloseWaiting();
    std::string summary;
    {
        // Spans the whole list; the transaction that each Deliver opens is nested in this one.
        ScopedTransaction transaction(ETransactionName::OnPurchaseSucc);
        for (const std::string& sku : skus) {
            MLog::Log("IAPManager", " IAPManager OnPurchaseSucc : " + sku + " ");
            // A restored product is no gift pack's.
            const IAPId iapId = GetIapIdBySku(sku);
            if (iapId == IAPId::None) {
                MLog::LogWarning("IAPManager", "The store restored " + sku + ", which the game does not sell");
                // Skips this entry alone, so the products after it are still granted.
                continue;
            }
            Deliver(iapId, 0, {});
            // Decides only whether the product is named in the message; it has been granted by
            // now.
            if (AppConfig::Instance().GetIAPDataBySKU(sku))
                summary += std::string(EnumName(iapId)) + ",";
        }
    }
    Tell(Loc::GetText("Seting_txt_Recover_Succeed") + " : " + summary);
}

// The player sees a general text; the store's reason is neither shown nor logged here.
void IAPManager::OnPurchaseRestoreFailed(const std::string&) {
    CloseWaiting();
    Tell(Loc::GetText("Seting_txt_Recover_Fail"));
}

} // namespace Gaolwick
