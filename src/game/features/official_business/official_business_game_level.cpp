/*
 * Gives a mini-game level its defaults, keeps the routines it starts, and turns the result of a
 * game into an order for the host. InitLevel, StartGame and SetPause throw here, so a concrete
 * level has to override all three. ReportToHost chooses between restart and exit and settles the
 * prison event if one led to the game.
 */
#include "game/features/official_business/official_business_game_level.h"

#include "engine/core/error.h"
#include "engine/render/virtual_camera.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/presentation/camera/camera_manager.h"

namespace Gaolwick {

void OfficialBusinessGameLevel::InitLevel(int /*levelId*/) {
    throw Engine::Error(Object().Name() + " does not say how its level is prepared");
}

// Not a coroutine itself, so it throws at the call and not when a routine is first resumed.
Engine::Routine OfficialBusinessGameLevel::StartGame() {
    throw Engine::Error(Object().Name() + " does not say how its game is played");
}

void OfficialBusinessGameLevel::SetPause(bool /*pause*/) {
    throw Engine::Error(Object().Name() + " does not say how its game is paused");
}

void OfficialBusinessGameLevel::ReportToHost(bool isWon, bool isRetry) {
    OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    PrisonEventManager& events = *PrisonEventManager::Instance();
    // A retry counts only after a loss; a won game is always settled.
    if (!isWon && isRetry) {
        host.StartRestartGame();
        return;
    }
    Messages::OnMiniGameSettled.Broadcast(isWon);
    // The host leaves at the next frame, so that this level is not destroyed under the routine that asks.
    host.StartExitGame();
    if (!events.IsEventGamePlayed())
        return;
    if (isWon)
        events.GetEventReward(true);
    events.EndEvent(true);
}

void OfficialBusinessGameLevel::StartCoroutine(Engine::Routine routine) {
    // Finished handles are dropped first, which keeps the list from growing over a long game.
    std::erase_if(_allCoroutines, [](const CoroutineHandle& handle) { return !handle.IsRunning(); });
    _allCoroutines.push_back(CoroutineEx::Start(std::move(routine), CoroutinePausedType::OfficialBusiness));
}

void OfficialBusinessGameLevel::StopAllCoroutines() {
    for (CoroutineHandle& handle : _allCoroutines)
        handle.Release();
    _allCoroutines.clear();
}

void OfficialBusinessGameLevel::OnCreate() {
    // It takes over only when the host raises it.
    Camera->priority = -1000;
}

} // namespace Gaolwick
