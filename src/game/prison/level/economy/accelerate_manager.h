// The boosts of the main page: the speed-up that runs while its button is held, the super speed-up, double gain, and
// the size of the next allowance. All of them count real time.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameRecord;

enum class AccelerationState { Recovering, Full, NormalAcc, SuperAcc };
enum class DoubleGainHintState { Showing, Counting, Disable };

class AccelerateManager : public Singleton<AccelerateManager> {
public:
    /// How many purchases of double gain earn the extra reward.
    static constexpr int kDoubleGainProgressMax = 5;

    /// Multiplies the allowance's cash. It grows with each offer that is dismissed.
    float AllowanceParameter = 1;

    AccelerationState CurrAccelerationState() const { return _state; }
    /// The fill of the speed-up's bar, 0..1.
    float AccelerationPower() const { return _accelerationPower; }
    void StartGameAccelerate();
    void EndGameAccelerate();
    /// Fills the bar and banks super time, which runs down whether or not the button is held.
    void ActiveSuperAcceleration();
    /// Never negative.
    Engine::TimeSpan GetSuperAccelerationTimeLeft() const;

    /// Negative once it has run out.
    Engine::TimeSpan GetDoubleGainTimeLeft() const;
    int GetIntDoubleGainTimeLeft() const;
    /// 1 while double gain runs, else 0.
    float GetDoubleGainAddition() const;
    void AddDoubleGainTime();
    int DoubleGainProgressCount() const { return _doubleGainProgressCount; }
    void AddDoubleGainProgressCount();
    void ResetDoubleGainProgressCount() { _doubleGainProgressCount = 0; }
    int DoubleGainGoldRewardDailyCountLeft() const;
    void OnGetDoubleGainGoldReward() { ++_doubleGainGoldRewardDailyCount; }
    void ResetDailyCount() { _doubleGainGoldRewardDailyCount = 0; }

    DoubleGainHintState CurrDoubleHintState() const { return _hintState; }
    void StartCountingHint();
    void ResetCountingHint();

    void AddAllowanceParameter();

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;

private:
    void OnUpdate() override;
    void ChangeAccelerationState(AccelerationState target);
    bool IsAccelerating() const;
    Engine::Routine CountDownHint();

    AccelerationState _state = AccelerationState::Recovering;
    float _accelerationPower = 1;
    Engine::DateTime _superAccelerationEndTime;
    Engine::DateTime _doubleGainEndTime;
    int _doubleGainProgressCount = 0;
    int _doubleGainGoldRewardDailyCount = 0;
    int _doubleGainHintCoolDown = 0;
    DoubleGainHintState _hintState = DoubleGainHintState::Showing;
    Engine::TaskHandle _hintCountdown;

    // Part of the save format, which nothing changes.
    Engine::OrderedMap<int, Engine::DateTime> _lastAccBuildAdTimes;
    Engine::OrderedMap<int, int> _accBuildAdCounts;
    Engine::DateTime _quickPassAdWatchTime;
};

} // namespace Gaolwick
