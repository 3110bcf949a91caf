/*
 * Checks balances through CanPay and takes payment through InternalCost. Cost joins the two: it
 * checks the whole list before the first deduction, which is what keeps a refused list from being
 * paid in part.
 */
#include "game/prison/level/economy/cost_utility.h"

#include "engine/core/error.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"

namespace Gaolwick::CostUtility {
namespace {

// Checks nothing itself, so Cost must have agreed first. Nil matches neither branch and takes
// nothing.
void InternalCost(const CostInfo& cost) {
    AccountManager& account = *AccountManager::Instance();
    if (cost.Type == CostType::Gem) {
        account.AddGem(-std::int64_t{cost.Value});
        Messages::OnGemUpdate.Broadcast(account.Gem());
        AnalyticsUtil::OnResourceChange(0, "yuanbao", "Up_DecGem", cost.Value);
    } else if (cost.Type == CostType::Cash) {
        account.AddCurrLevelCash(-std::int64_t{cost.Value});
        Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
        AnalyticsUtil::OnResourceChange(0, "coin", "Up_DecCash", cost.Value);
    }
}

bool CanPay(CostType type, std::int64_t amount) {
    switch (type) {
    case CostType::Nil:
        return true;
    case CostType::Cash:
        return AccountManager::Instance()->CurrLevelCash() >= amount;
    case CostType::Gem:
        return AccountManager::Instance()->Gem() >= amount;
    }
    // Reached when the value matches no case above.
    throw Engine::Error("There is no kind of cost " + std::to_string(static_cast<int>(type)));
}

} // namespace

bool CheckCost(const CostInfo& cost) {
    return CanPay(cost.Type, cost.Value);
}

bool CheckCost(const std::vector<CostInfo>& costs, std::vector<CostInfo>* outCostFailedList) {
    // A list may name one kind twice, and it is the sum that must be in hand.
    Engine::OrderedMap<CostType, std::int64_t> sums;
    bool isMet = true;
    for (const CostInfo& cost : costs) {
        // The sum grows even when an entry fails. With 100 cash, entries of 60, 50 and 10 give
        // sums of 60, 110 and 120, so the last two are both listed although 10 would fit beside
        // the 60.
        if (CanPay(cost.Type, sums[cost.Type] += cost.Value))
            continue;
        isMet = false;
        if (outCostFailedList)
            outCostFailedList->push_back(cost);
    }
    return isMet;
}

bool Cost(const std::vector<CostInfo>& costs) {
    if (!CheckCost(costs))
        return false;
    for (const CostInfo& cost : costs)
        InternalCost(cost);
    return true;
}

bool MeetCost(const std::vector<CostInfo>& costFailedList, CostType costType) {
    return std::ranges::find(costFailedList, costType, &CostInfo::Type) == costFailedList.end();
}

} // namespace Gaolwick::CostUtility
