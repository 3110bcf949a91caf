// The day's chain of rewards for time spent in the game. While the game runs it counts a valid second for every real
// second; each reward unlocks at a number of minutes counted from the start of the chain, and must be claimed, plainly
// or doubled by a video, before counting goes on. The chain is built again every day.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/message.h"
#include "engine/tasks/routine.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/save/parts/timed_reward_part.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameRecord;

namespace Messages {
inline constexpr Engine::Message<> On_OnlineReward_CurrRewardReady{"On_OnlineReward_CurrRewardReady"};
/// The reward claimed, and the amount granted.
inline constexpr Engine::Message<const OnlineRewardData&, int> On_OnlineReward_ApplyReward{
    "On_OnlineReward_ApplyReward"};
} // namespace Messages

enum class RewardCountingState { Close, Counting, Ready };

class OnlineRewardManager : public Singleton<OnlineRewardManager> {
public:
    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    void Init();

    /// Builds a new chain; also on a new device date.
    void RefreshRewardGroup();
    bool IsRewardGroupFinish() const;
    /// The first reward not yet claimed, or none.
    OnlineRewardData* GetCurrTargetReward();
    OnlineRewardData* CurrTargetReward() const { return _currTargetReward; }
    bool IsCurrRewardReady() const;
    int VaildOnlineSeconds() const { return _saved.VaildOnlineSeconds; }
    const std::vector<OnlineRewardData>& RewardGroup() const { return _saved.CurrOnlineRewardGroup; }
    /// The index is clamped into the chain.
    const OnlineRewardData* GetRewardData(int index) const;
    RewardCountingState CountingState() const { return _state; }
    /// Claims the current reward; the page offers it only once it is ready.
    void ApplyCurrReward(bool isDouble);
    /// Rounds half to even, as the amounts were tuned for: 2.5 gives 2, 3.5 gives 4.
    static int RoundedNumber(float number);

    void AddOnlineTimeListener(Engine::Callback<int> onChange);
    void RemoveOnlineTimeListener(const Engine::Callback<int>& onChange);

    void RecalculateCoinReward();

private:
    Engine::Routine Tick();
    void ZeroTimeCheck();
    void RewardTimeCheck();

    OnlineRewardPart _saved;
    RewardCountingState _state = RewardCountingState::Close;
    OnlineRewardData* _currTargetReward = nullptr;
    Engine::DateTime _tomorrowZeroTime;
    Engine::Event<int> _onlineTimeChangeEvt;
    bool _isTicking = false;
};

} // namespace Gaolwick
