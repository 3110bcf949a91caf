#include "game/features/official_business/official_business_game_level.h"

#include "engine/core/error.h"
#include "engine/render/virtual_camera.h"
#include "game/presentation/camera/camera_manager.h"

namespace Gaolwick {

void OfficialBusinessGameLevel::InitLevel(int /*levelId*/) {
    throw Engine::Error(Object().Name() + " does not say how its level is prepared");
}

Engine::Routine OfficialBusinessGameLevel::StartGame() {
    throw Engine::Error(Object().Name() + " does not say how its game is played");
}

void OfficialBusinessGameLevel::SetPause(bool /*pause*/) {
    throw Engine::Error(Object().Name() + " does not say how its game is paused");
}

void OfficialBusinessGameLevel::StartCoroutine(Engine::Routine routine) {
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
