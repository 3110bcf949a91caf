/*
 * Spends and refills the two stocks of permissions, free and ads, which live in TrialManager's
 * saved part. The maximums are read afresh at each use. A maximum of -1 for ads means unlimited,
 * and then that stock is neither spent nor filled. Stock changes happen inside a transaction
 * scope, and the matching message goes out after that scope has ended.
 */
#include "game/features/trial/trial_permission_handler.h"

#include "game/config/records/officer_records.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

#include <algorithm>

namespace Gaolwick {

int TrialPermissionHandler::MaxFreePermission() {
    return AccountManager::Instance()->CurrentLevelInfo().JudgmentDailyFreeTimes;
}

int TrialPermissionHandler::MaxAdsPermission() {
    return TrialConfig::Instance().MaxTrialAdsPermissionCount;
}

bool TrialPermissionHandler::CheckPermission() const {
    const TrialManager& trials = *TrialManager::Instance();
    return MaxAdsPermission() == -1 || trials.TrialPermissionFree + trials.TrialPermissionAds > 0;
}

bool TrialPermissionHandler::ConsumePermission(TrialCasePermissionType type, int consumeCount) {
    // Unlimited ads cost nothing, yet listeners still hear of the use.
    if (type == TrialCasePermissionType::Ads && MaxAdsPermission() == -1) {
        Messages::OnTrialPermissionConsume.Broadcast();
        return true;
    }
    if (type != TrialCasePermissionType::Free && type != TrialCasePermissionType::Ads)
        return false;
    // A negative count becomes 0, so consuming can never raise the stock. A stock that is too
    // small stays untouched and sends no message.
    consumeCount = std::max(consumeCount, 0);
    TrialManager& trials = *TrialManager::Instance();
    int& stock = type == TrialCasePermissionType::Free ? trials.TrialPermissionFree : trials.TrialPermissionAds;
    if (stock < consumeCount)
        return false;
    {
        ScopedTransaction transaction(ETransactionName::TrialPermissionChange);
        stock -= consumeCount;
    }
    Messages::OnTrialPermissionConsume.Broadcast();
    return true;
}

bool TrialPermissionHandler::AutoConsumePermission() {
    const TrialManager& trials = *TrialManager::Instance();
    const int ads = trials.TrialPermissionAds == -1 ? 999 : trials.TrialPermissionAds;
    if (trials.TrialPermissionFree + ads < 1)
        return false;
    // Free permissions go first: with 1 free and 2 limited ads, this call leaves 0 free, and the
    // next one leaves 1 ad.
    const bool isAds = trials.TrialPermissionFree < 1 && ads > 0;
    return ConsumePermission(isAds ? TrialCasePermissionType::Ads : TrialCasePermissionType::Free, 1);
}

void TrialPermissionHandler::AddPermission(TrialCasePermissionType type, int addCount) {
    if (addCount < 1)
        return;
    {
        ScopedTransaction transaction(ETransactionName::TrialPermissionChange);
        TrialManager& trials = *TrialManager::Instance();
        // The sum is capped: with a maximum of 3, a stock of 2 and 5 added, the stock becomes 3.
        if (type == TrialCasePermissionType::Free)
            trials.TrialPermissionFree = std::min(MaxFreePermission(), trials.TrialPermissionFree + addCount);
        else if (type == TrialCasePermissionType::Ads && MaxAdsPermission() != -1)
            trials.TrialPermissionAds = std::min(MaxAdsPermission(), trials.TrialPermissionAds + addCount);
    }
    Messages::OnTrialPermissionGet.Broadcast();
}

void TrialPermissionHandler::RecoverAllPermission() {
    const TrialManager& trials = *TrialManager::Instance();
    // A full or overfull stock gives a difference of 0 or less, which AddPermission ignores, so
    // nothing is taken away and no message is sent. Unlimited ads with a saved -1 also give 0.
    AddPermission(TrialCasePermissionType::Free, MaxFreePermission() - trials.TrialPermissionFree);
    AddPermission(TrialCasePermissionType::Ads, MaxAdsPermission() - trials.TrialPermissionAds);
}

void TrialPermissionHandler::RecoveFreePermission() {
    AddPermission(TrialCasePermissionType::Free, MaxFreePermission() - TrialManager::Instance()->TrialPermissionFree);
}

} // namespace Gaolwick
