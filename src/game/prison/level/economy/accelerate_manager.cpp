/*
 * Moves the speed-up between its states and keeps the saved timers and counters beside it.
 * OnUpdate drains or refills the bar and makes the automatic changes, while the start and end
 * calls make the others; each change passes through ChangeAccelerationState, which sets the time
 * scale. Super time and double gain are stored as end times on the clock, so they run down without
 * any work per frame.
 */
#include "game/prison/level/economy/accelerate_manager.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/economy/economy_config.h"

namespace Gaolwick {

using Engine::TimeSpan;
namespace Time = Engine::Time;

REGISTER_COMPONENT(AccelerateManager);

// Uses unscaled time because the boost changes the time scale: at 2.1 a scaled delta would drain
// the bar 2.1 times too fast. With the default rates an empty bar fills in 1 / 0.025 = 40 seconds
// and a full one lasts 1 / 0.05 = 20.
void AccelerateManager::OnUpdate() {
    const EconomyConfig& config = EconomyConfig::Instance();
    switch (_state) {
    case AccelerationState::Recovering:
        _saved.accelerationPower =
            Engine::Clamp01(_saved.accelerationPower + config.AccelerationPowerIPS * Time::UnscaledDelta());
        if (_saved.accelerationPower >= 1)
            ChangeAccelerationState(AccelerationState::Full);
        break;
    case AccelerationState::Full:
        break;
    case AccelerationState::NormalAcc:
        _saved.accelerationPower =
            Engine::Clamp01(_saved.accelerationPower - config.AccelerationPowerCPS * Time::UnscaledDelta());
        if (_saved.accelerationPower <= 0) {
            ChangeAccelerationState(AccelerationState::Recovering);
            Messages::OnAccelerationPowerRunOut.Broadcast();
        }
        break;
    // The bar is left alone here. When super time ends during a hold, the boost goes on as a
    // normal one and starts to use the bar.
    case AccelerationState::SuperAcc:
        if (GetSuperAccelerationTimeLeft() <= TimeSpan{})
            ChangeAccelerationState(AccelerationState::NormalAcc);
        break;
    }
}

bool AccelerateManager::IsAccelerating() const {
    return _state == AccelerationState::NormalAcc || _state == AccelerationState::SuperAcc;
}

void AccelerateManager::ChangeAccelerationState(AccelerationState target) {
    if (target == _state)
        return;
    // Leaving a boost puts the scale back first, so Recovering and Full need no step of their own
    // for it.
    if (IsAccelerating())
        AppUtil::ScaleTime(1);
    _state = target;
    if (target == AccelerationState::Full)
        Messages::OnAccelerationPowerFull.Broadcast();
    else if (target == AccelerationState::NormalAcc)
        AppUtil::ScaleTime(EconomyConfig::Instance().AccelerationScale);
    else if (target == AccelerationState::SuperAcc)
        AppUtil::ScaleTime(EconomyConfig::Instance().SuperAccelerationScale);
}

void AccelerateManager::StartGameAccelerate() {
    if (_saved.accelerationPower <= 0)
        return;
    AudioManager::PlaySound(AudioConfig::Instance().SpeedUp);
    const bool isSuper = GetSuperAccelerationTimeLeft() > TimeSpan{};
    AnalyticsUtil::OnUIButtonClick(isSuper ? "mainpage_superspeed" : "mainpage_doublespeed", true);
    ChangeAccelerationState(isSuper ? AccelerationState::SuperAcc : AccelerationState::NormalAcc);
    Messages::OnAccelerationStart.Broadcast();
}

// The guard keeps a release without a boost from sending Full back to Recovering, which would
// broadcast the full message again.
void AccelerateManager::EndGameAccelerate() {
    if (IsAccelerating())
        ChangeAccelerationState(AccelerationState::Recovering);
}

void AccelerateManager::ActiveSuperAcceleration() {
    const ScopedTransaction transaction(ETransactionName::SuperAcceleration);
    _saved.accelerationPower = 1;
    // Counts from the later of the old end and now: with 10 seconds left the default 30 make 40,
    // and after the end they make 30.
    _saved.superAccelerationEndTime = std::max(_saved.superAccelerationEndTime, Time::Now())
                                          .AddSeconds(EconomyConfig::Instance().SuperAccelerationDuration);
}

TimeSpan AccelerateManager::GetSuperAccelerationTimeLeft() const {
    return std::max(_saved.superAccelerationEndTime - Time::Now(), TimeSpan{});
}

TimeSpan AccelerateManager::GetDoubleGainTimeLeft() const {
    return _saved.DoubleGainEndTime.IsNone() ? TimeSpan{} : _saved.DoubleGainEndTime - Time::Now();
}

int AccelerateManager::GetIntDoubleGainTimeLeft() const {
    // Rounded up, so 0.2 seconds left still reads 1.
    return Engine::CeilToInt(GetDoubleGainTimeLeft().TotalSeconds());
}

float AccelerateManager::GetDoubleGainAddition() const {
    return GetDoubleGainTimeLeft() > TimeSpan{} ? 1 : 0;
}

void AccelerateManager::AddDoubleGainTime() {
    const EconomyConfig& config = EconomyConfig::Instance();
    const Engine::DateTime extended =
        std::max(_saved.DoubleGainEndTime, Time::Now()).AddSeconds(config.DoubleGainSecondIncrease);
    _saved.DoubleGainEndTime = std::min(extended, Time::Now().AddSeconds(config.DoubleGainSecondMax));
}

void AccelerateManager::AddDoubleGainProgressCount() {
    // At 5 the smaller value is 4 and the result 5 again, so the count stays at the top but is
    // still broadcast.
    _saved.DoubleGainProgressCount = std::min(_saved.DoubleGainProgressCount, kDoubleGainProgressMax - 1) + 1;
    Messages::OnDoubleGainProgressChange.Broadcast(_saved.DoubleGainProgressCount);
}

int AccelerateManager::DoubleGainGoldRewardDailyCountLeft() const {
    return EconomyConfig::Instance().DoubleGainGoldRewardDailyMaxCount - _saved.DoubleGainGoldRewardDailyCount;
}

void AccelerateManager::StartCountingHint() {
    if (_hintState == DoubleGainHintState::Counting)
        return;
    _doubleGainHintCoolDown = EconomyConfig::Instance().DoubleGainEntryHintCoolDown;
    _hintState = DoubleGainHintState::Counting;
    // A countdown still running picks up the new value. A second one would take two off each
    // second.
    if (!_hintCountdown.IsRunning())
        _hintCountdown = Start(CountDownHint());
}

void AccelerateManager::ResetCountingHint() {
    Messages::OnMainPageDoubleGainHintHide.Broadcast();
    _doubleGainHintCoolDown = EconomyConfig::Instance().DoubleGainEntryHintCoolDown;
    _hintState = DoubleGainHintState::Disable;
}

Engine::Routine AccelerateManager::CountDownHint() {
    while (_doubleGainHintCoolDown > 0) {
        co_await Engine::RealSeconds(1);
        if (--_doubleGainHintCoolDown <= 0) {
            Messages::OnMainPageDoubleGainHintShow.Broadcast();
            _hintState = DoubleGainHintState::Showing;
        }
    }
}

void AccelerateManager::AddAllowanceParameter() {
    const EconomyConfig& config = EconomyConfig::Instance();
    // From 1 the defaults give 1.33, 1.66 and 1.99, then stay there. The floor of 1 keeps the
    // parameter from shrinking the allowance.
    _saved.AllowanceParameter = std::max(
        1.0f, std::min(_saved.AllowanceParameter + config.AllowanceParameterIncrease, config.AllowanceParameterMax));
}

void AccelerateManager::SetDefaultData() {
    GameRecord defaults;
    // Load calls back here for a new game, so this record must not count as one, or the two would
    // call each other without end.
    defaults.version = GameRecordVersion::InitialVersion;
    defaults.accelerationPower = 1;
    defaults.AllowanceParameter = 1;
    Load(defaults);
}

void AccelerateManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const AcceleratePart&>(record);
    // A negative count would allow more rewards than the daily maximum.
    _saved.DoubleGainGoldRewardDailyCount = std::max(_saved.DoubleGainGoldRewardDailyCount, 0);
}

void AccelerateManager::Save(GameRecord& record) const {
    static_cast<AcceleratePart&>(record) = _saved;
}

} // namespace Gaolwick
