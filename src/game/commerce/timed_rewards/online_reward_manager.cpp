/*
 * Runs the day's reward chain from a loop that wakes once a second. Init settles the state after a
 * load and starts the loop; each turn first looks for a new day and then counts or unlocks. The
 * state goes from Counting to Ready at the unlock time, back to Counting on a claim, and to Close
 * when everything is claimed. The current target is a pointer into the saved group, so whatever
 * replaces that group must find the target again.
 */
#include "game/commerce/timed_rewards/online_reward_manager.h"

#include "engine/core/time.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/economy/reward_utility.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

void OnlineRewardManager::SetDefaultData() {
    _saved = {};
    RefreshRewardGroup();
}

void OnlineRewardManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const OnlineRewardPart&>(record);
    // The pointer led into the group just replaced; Init finds the new target.
    _currTargetReward = nullptr;
}

void OnlineRewardManager::Save(GameRecord& record) const {
    static_cast<OnlineRewardPart&>(record) = _saved;
}

void OnlineRewardManager::RefreshRewardGroup() {
    _saved.VaildOnlineSeconds = 0;
    _saved.CurrOnlineRewardGroup.clear();
    for (const OnlineRewardInfo& row : TableManager::TbOnlineReward().DataList()) {
        const RewardContentData& content = row.RewardContent;
        _saved.CurrOnlineRewardGroup.push_back({row.Id, content.RewardType, CommerceChance::Pick(content.RewardIdGroup),
                                                content.RewardNumber, row.UnlockRewardTime,
                                                OnlineRewardGrantState::NotReady});
    }
    _currTargetReward = GetCurrTargetReward();
    _saved.OnlineRewardGroupActiveTimeStamp = Time::Now();
    _state = _currTargetReward ? RewardCountingState::Counting : RewardCountingState::Close;
}

void OnlineRewardManager::Init() {
    if (!TimedRewardConfig::Instance().OnlineRewardEnable)
        return;
    if (_saved.CurrOnlineRewardGroup.empty())
        RefreshRewardGroup();
    _currTargetReward = GetCurrTargetReward();
    if (IsRewardGroupFinish())
        _state = RewardCountingState::Close;
    else
        _state = IsCurrRewardReady() ? RewardCountingState::Ready : RewardCountingState::Counting;
    _tomorrowZeroTime = Time::Now().Date().AddDays(1);
    // A second call must not start a second loop, which would count two seconds for each real one.
    if (!_isTicking) {
        _isTicking = true;
        Start(Tick());
    }
}

Routine OnlineRewardManager::Tick() {
    for (;;) {
        co_await RealSeconds(1);
        ZeroTimeCheck();
        RewardTimeCheck();
    }
}

void OnlineRewardManager::ZeroTimeCheck() {
    if ((_tomorrowZeroTime - Time::Now()).ticks > 0)
        return;
    const DateTime today = Time::Now().Date();
    _tomorrowZeroTime = today.AddDays(1);
    // A clock that was set back reaches a day again whose chain was built already, on an earlier run: it stays.
    if (_saved.OnlineRewardGroupActiveTimeStamp.Date() < today) {
        RefreshRewardGroup();
        _state = RewardCountingState::Counting;
    }
    // Listeners hear of the passed midnight even when the chain was kept.
    Messages::On_OnlineReward_ZeroTimeReset.Broadcast();
}

void OnlineRewardManager::RewardTimeCheck() {
    if (_state != RewardCountingState::Counting || !_currTargetReward)
        return;
    // The limit is tested before the count goes up. With an unlock at 300 seconds, one tick brings
    // the count to 300 and tells the listeners, and the next turns the state to Ready and
    // announces it. The count then rests at 300 until the claim.
    if (_saved.VaildOnlineSeconds >= _currTargetReward->UnlockSeconds()) {
        _state = RewardCountingState::Ready;
        _currTargetReward->GrantState = OnlineRewardGrantState::Ready;
        Messages::On_OnlineReward_CurrRewardReady.Broadcast();
        return;
    }
    ++_saved.VaildOnlineSeconds;
    _onlineTimeChangeEvt(_saved.VaildOnlineSeconds);
}

OnlineRewardData* OnlineRewardManager::GetCurrTargetReward() {
    for (OnlineRewardData& reward : _saved.CurrOnlineRewardGroup)
        if (reward.GrantState != OnlineRewardGrantState::AlreadyGrant)
            return &reward;
    return nullptr;
}

// An empty group also counts as finished, since all_of is true of nothing, and so Init ends in
// Close.
bool OnlineRewardManager::IsRewardGroupFinish() const {
    return std::ranges::all_of(_saved.CurrOnlineRewardGroup, [](const OnlineRewardData& reward) {
        return reward.GrantState == OnlineRewardGrantState::AlreadyGrant;
    });
}

bool OnlineRewardManager::IsCurrRewardReady() const {
    return _currTargetReward && _saved.VaildOnlineSeconds >= _currTargetReward->UnlockSeconds();
}

const OnlineRewardData* OnlineRewardManager::GetRewardData(int index) const {
    const auto& group = _saved.CurrOnlineRewardGroup;
    // clamp needs a lower bound not above the upper one; for an empty group the upper would be -1.
    if (group.empty())
        return nullptr;
    return &group[std::clamp(index, 0, static_cast<int>(group.size()) - 1)];
}

int OnlineRewardManager::RoundedNumber(float number) {
    return static_cast<int>(std::nearbyint(number));
}

// Takes the target as it stands, without testing that it is ready. The claim is marked and the
// reward paid inside one transaction; the next target is looked up only afterwards.
void OnlineRewardManager::ApplyCurrReward(bool isDouble) {
    OnlineRewardData* reward = _currTargetReward;
    if (!reward)
        return;
    {
        ScopedTransaction transaction(ETransactionName::OnlineReward);
        reward->GrantState = OnlineRewardGrantState::AlreadyGrant;
        // Rounding comes before doubling: 2.5 becomes 2 and doubles to 4, not 5.
        const int amount = RoundedNumber(reward->RewardNumber) * (isDouble ? 2 : 1);
        AccountManager& account = *AccountManager::Instance();
        switch (reward->RewardType) {
        case OnlineRewardType::Cash:
            account.AddCurrLevelCash(amount);
            break;
        case OnlineRewardType::Gem:
            account.AddGem(amount);
            break;
        case OnlineRewardType::TortureInstrument:
            account.AddTortureInstrumentCount(reward->RewardId, amount);
            break;
        }
        Messages::On_OnlineReward_ApplyReward.Broadcast(*reward, amount);
    }
    AnalyticsUtil::OnGetOnlineReward();
    _currTargetReward = GetCurrTargetReward();
    if (IsRewardGroupFinish()) {
        _state = RewardCountingState::Close;
        Messages::On_OnlineReward_RewardGroupFinish.Broadcast();
    } else {
        // The count is kept, since unlock times run from the start of the chain: after a claim at
        // 300 seconds, a reward at 600 needs 300 more.
        _state = RewardCountingState::Counting;
    }
}

void OnlineRewardManager::AddOnlineTimeListener(Callback<int> onChange) {
    _onlineTimeChangeEvt.Add(std::move(onChange));
}

void OnlineRewardManager::RemoveOnlineTimeListener(const Callback<int>& onChange) {
    _onlineTimeChangeEvt.Remove(onChange);
}

// Starts from the table's number and not from the stored one, so a repeated call does not
// compound. An entry whose row is missing from the table keeps the amount it has.
void OnlineRewardManager::RecalculateCoinReward() {
    for (OnlineRewardData& reward : _saved.CurrOnlineRewardGroup)
        if (reward.RewardType == OnlineRewardType::Cash)
            if (const OnlineRewardInfo* row = TableManager::TbOnlineReward().GetOrDefault(reward.DataID))
                reward.RewardNumber = static_cast<float>(
                    RewardUtility::CalculateDefiniteAllowanceReward(row->RewardContent.RewardNumber));
}

} // namespace Gaolwick
