/*
 * Turns a reward type and an amount into a credit to the account, a text or an icon. Timed cash is
 * the special case: its amount is in minutes, which `CashForMinutes` turns into money by way of
 * the allowance, for the grant and the text alike. The table of instruments ties the penalty
 * rewards to their ids and serves both the grant and the icon.
 */
#include "game/prison/level/economy/reward_manager.h"

#include "engine/assets/sprite.h"

#include "engine/ui/image.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/prison/level/economy/reward_utility.h"

namespace Gaolwick {
namespace {

constexpr std::pair<CommonRewardType, int> kInstruments[] = {
    {CommonRewardType::PenaltyFire, 3001},   {CommonRewardType::PenaltyChili, 3101},
    {CommonRewardType::PenaltyFrozen, 3102}, {CommonRewardType::PenaltyAcupuncture, 3103},
    {CommonRewardType::PenaltyLaugh, 3104},  {CommonRewardType::PenaltyRun, 3201},
};

// 30 minutes ask for 0.5 of the allowance; without the cast the integer division would make that
// 0. The allowance has a random part, so two calls with the same minutes can differ.
int CashForMinutes(int minutes) {
    return RewardUtility::CalculateAllowanceRewardHundred(static_cast<float>(minutes) / 60);
}

} // namespace

void RewardManager::ApplyReward(CommonRewardType type, int value, const Engine::Callback<RewardResult>& callback) {
    AccountManager& account = *AccountManager::Instance();
    RewardResult result{type, value, value};
    if (type == CommonRewardType::NoAds) {
        account.SetNoAds(true);
    } else if (type == CommonRewardType::Gem) {
        account.AddGem(value);
    } else if (type == CommonRewardType::CashMin) {
        // Kept in the result because a second conversion could give another amount than the one
        // credited.
        result.resultValue = CashForMinutes(value);
        account.AddCurrLevelCash(result.resultValue);
    } else if (type == CommonRewardType::AdTicket) {
        account.AddAdTicket(value);
    }
    // `PenaltyGroup1` has no row of its own but matches all six: a value of 2 adds two of each
    // instrument.
    for (const auto& [kind, instrument] : kInstruments)
        if (type == kind || type == CommonRewardType::PenaltyGroup1)
            account.AddTortureInstrumentCount(instrument, value);
    callback(result);
}

std::string RewardManager::GetRewardStringFormatValue(CommonRewardType type, int value,
                                                      const std::string& frontAdd) const {
    if (type == CommonRewardType::NoAds)
        return Loc::GetText("Shop_VIP_Txt_Noads");
    return frontAdd + std::to_string(type == CommonRewardType::CashMin ? CashForMinutes(value) : value);
}

void RewardManager::SetRewardIcon(Engine::Ref<Engine::Image> image, CommonRewardType type) const {
    const UIConfig& config = UIConfig::Instance();
    const UIConfig::SpriteCallback show{image, [image](Engine::Sprite sprite) { image->SetSprite(sprite); }};
    // `PenaltyGroup1` matches no row here and goes on to its own picture below.
    for (const auto& [kind, instrument] : kInstruments)
        if (type == kind)
            return config.GetDispatchSpecialRewardIcon(DispatchSpecialRewardType::Penalty, instrument, show);
    if (type == CommonRewardType::Gem)
        config.GetGoldIngotSprite(show);
    else if (type == CommonRewardType::PenaltyGroup1)
        config.GetPenalty6Sprite(show);
    else if (type == CommonRewardType::AdTicket)
        image->SetSprite(Engine::Sprite::Load("icons/ticket"));
    else if (type == CommonRewardType::NoAds)
        image->SetSprite(Engine::Sprite::Load("icons/video"));
    else
        config.GetCoinSprite(show);
}

} // namespace Gaolwick
