/*
 * Runs the carriage's visits from the alarm to the drive home. Entering a level sets the alarms,
 * and each arrival alarm tries to start the Visit routine, which takes the state from Enter
 * through PrisonerSpawn and Leave back to Null. The state doubles as a lock, since a visit starts
 * only from Null. Apart from the routine, each late update measures how far the carriage has moved
 * and passes its speed to the animator and the particle effects.
 */
#include "game/prison/inmates/prisoner_spawn_manager.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/motion/path_mover.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/config/records/level_records.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {
namespace {

constexpr float kSecondsPerMinute = 60;

bool DoesTutorialAllowCarriage() {
    return Progress::MayPrisonersArrive();
}

float SecondsAfterPrisoner(int count) {
    // The count is that of prisoners let out so far in this visit, so this is the wait between the
    // first and the second.
    if (count == 1 && Progress::IsOpeningRunning())
        return Progress::SecondPrisonerDelay();
    return GameLevelManager::GetLevelTable().PrisonerSpawnInterval;
}

} // namespace

REGISTER_COMPONENT(PrisonerSpawnManager);

void PrisonerSpawnManager::OnCreate() {
    if (BuildConfig::Instance().Debug)
        GMManager::OnDrawInstruct().Add(this, &PrisonerSpawnManager::DrawDebug);
}

void PrisonerSpawnManager::OnEnterGameLevelPost() {
    const PrisonLevelInfo& level = GameLevelManager::GetLevelTable();
    // The drive is timed in real seconds but the alarm's lead is in game minutes. A drive of 10
    // seconds at a scale of 60 takes 600 game seconds, so the carriage sets out 10 minutes ahead
    // and arrives at the set time.
    const int driveMinutes =
        Engine::TruncateToInt(_enterPathTime * GameConfig::Instance().GameTimeScale / kSecondsPerMinute);
    const Engine::Ref<SimGameTimer> clock = SimGameTimer::Instance();
    for (const ScheduleStageTime& time : level.PrisonerSpawnTime) {
        clock->AddAlarm(time.Hours, time.Minutes, driveMinutes, {this, &PrisonerSpawnManager::StartPrisonerSpawn});
        clock->AddAlarm(time.Hours, time.Minutes, level.PrisonerSpawnCountdown,
                        {this, &PrisonerSpawnManager::AnnounceArrival});
    }
}

void PrisonerSpawnManager::AnnounceArrival() {
    if (Progress::HasSeenOpening())
        Messages::OnMainPageInfo.Broadcast(
            std::make_shared<MainPagePrisonInData>(GameLevelManager::GetLevelTable().PrisonerSpawnCountdown));
}

void PrisonerSpawnManager::StartPrisonerSpawn() {
    // An arrival that falls due during a visit is dropped, not queued.
    if (DoesTutorialAllowCarriage() && _currentCarriageState == CarriageState::Null)
        Start(Visit());
}

Engine::Routine PrisonerSpawnManager::Visit() {
    _currentCarriageState = CarriageState::Enter;
    co_await Drive(_enterPath, _enterPathTime);

    _currentCarriageState = CarriageState::PrisonerSpawn;
    co_await Engine::Seconds(_carriageStartStopTime);
    co_await LetPrisonersOut();
    co_await Engine::Seconds(_carriageStartStopTime);

    _currentCarriageState = CarriageState::Leave;
    co_await Drive(_leavePath, _leavePathTime);

    _currentCarriageState = CarriageState::Null;
    // Cleared only at the end, so that a debug request holds for the whole of one visit and not
    // for the next.
    _isDebug = false;
}

Engine::Routine PrisonerSpawnManager::Drive(Engine::Ref<Engine::WaypointPath> path, float seconds) {
    Carriage->duration = seconds;
    Carriage->StartMove(*path);
    // Measuring starts afresh on each path. Otherwise a jump from the end of the last path to the
    // start of this one would count as distance driven and give one frame a far too high speed.
    _lastPosition = Carriage->Object().Position();
    co_await Engine::Until([this] { return !Carriage->IsMoving(); });
}

// The limit is tested after a prisoner has stepped out, so a visit brings one more than the table's number.
Engine::Routine PrisonerSpawnManager::LetPrisonersOut() {
    const int limit = GameLevelManager::GetLevelTable().CarriagePrisonersNum;
    // While a prison is being left, its clouds are still closing and its characters have gone back to their pools.
    const auto letOneOut = [this] {
        // The level is tested first, so no spawn is tried while it is not valid.
        return GameLevelManager::GameLevelValid() && PrisonerManager::Current()->TrySpawn(*_prisonerSpawnPoint);
    };
    // The condition itself lets the prisoner out, so it must run before the count is tested. With
    // a limit of 2, the first and second are each followed by a wait, and the third ends the loop
    // without one. A failed spawn ends it too, and in a debug visit nothing else in the condition
    // does.
    for (int count = 1; letOneOut() && (_isDebug || count <= limit); ++count)
        co_await Engine::Seconds(SecondsAfterPrisoner(count));
}

void PrisonerSpawnManager::OnLateUpdate() {
    const float seconds = Engine::Time::Delta();
    // With no time passed, the division below would have no meaning. The last position is left
    // alone, so any movement counts in the next frame that has a duration.
    if (seconds <= 0)
        return;
    const Engine::Vec3 position = Carriage->Object().Position();
    // The position is stored even while no visit runs, though the speed is then taken as 0.
    const float distance = glm::distance(position, std::exchange(_lastPosition, position));
    const float speed = _currentCarriageState == CarriageState::Null ? 0 : distance / seconds;
    _carriageAnimator->SetFloat("Speed", speed);
    ShowRunEffect(speed >= _startPlayRunEffectSpeed);
}

void PrisonerSpawnManager::ShowRunEffect(bool isShown) {
    for (const Engine::Ref<Engine::ParticleSystem>& effect : _runEffect) {
        if (isShown)
            effect->Play();
        else
            effect->Stop();
    }
}

void PrisonerSpawnManager::DrawDebug() {
    // The first two buttons only show why no carriage can be sent, and a click on them does
    // nothing. They cover both conditions of StartPrisonerSpawn, so the flag below is set only
    // when a visit can start and later clear it.
    if (!DoesTutorialAllowCarriage()) {
        DebugGui::Button("不满足囚车出发的条件");
    } else if (_currentCarriageState != CarriageState::Null) {
        DebugGui::Button("囚车已在路上");
    } else if (DebugGui::Button("立刻来一辆囚车")) {
        _isDebug = true;
        StartPrisonerSpawn();
    }
}

} // namespace Gaolwick
