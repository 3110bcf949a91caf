// The boosts of the main page: the speed-up that runs while its button is held, the super speed-up, double gain, and
// the size of the next allowance. All of them count real time.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/framework/save/parts/accelerate_part.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameRecord;

enum class AccelerationState { Recovering, Full, NormalAcc, SuperAcc };
enum class DoubleGainHintState { Showing, Counting, Disable };

class AccelerateManager : public Singleton<AccelerateManager> {
public:
    /// How many purchases of double gain earn the extra reward.
    static constexpr int kDoubleGainProgressMax = 5;

    AccelerationState CurrAccelerationState() const { return _state; }
    /// The fill of the speed-up's bar, 0..1.
    float AccelerationPower() const { return _saved.accelerationPower; }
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
    int DoubleGainProgressCount() const { return _saved.DoubleGainProgressCount; }
    void AddDoubleGainProgressCount();
    void ResetDoubleGainProgressCount() { _saved.DoubleGainProgressCount = 0; }
    int DoubleGainGoldRewardDailyCountLeft() const;
    void OnGetDoubleGainGoldReward() { ++_saved.DoubleGainGoldRewardDailyCount; }
    void ResetDailyCount() { _saved.DoubleGainGoldRewardDailyCount = 0; }

    DoubleGainHintState CurrDoubleHintState() const { return _hintState; }
    void StartCountingHint();
    void ResetCountingHint();

    /// Multiplies the allowance's cash. It grows with each offer that is dismissed.
    float AllowanceParameter() const { return _saved.AllowanceParameter; }
    void AddAllowanceParameter();
    void ResetAllowanceParameter() { _saved.AllowanceParameter = 1; }

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;

private:
    void OnUpdate() override;
    void ChangeAccelerationState(AccelerationState target);
    bool IsAccelerating() const;
    Engine::Routine CountDownHint();

    AccelerationState _state = AccelerationState::Recovering;
    int _doubleGainHintCoolDown = 0;
    DoubleGainHintState _hintState = DoubleGainHintState::Showing;
    Engine::TaskHandle _hintCountdown;

    AcceleratePart _saved;
};

} // namespace Gaolwick
