#include "game/prison/level/pages/cloud_load_overlay.h"

#include "engine/core/frame.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/framework/scenes_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(CloudLoadOverlay);

void CloudLoadOverlay::SetTargetLevel(std::string levelAssetName, Engine::Callback<> onLeveCompletedFun) {
    _levelAssetName = std::move(levelAssetName);
    _onLeveCompletedFun = std::move(onLeveCompletedFun);
}

void CloudLoadOverlay::OnUpdate() {
    const SceneInfo& scene = ScenesManager::SubLevelInfo();
    if (!_onLeveCompletedFun || scene.SceneName() != _levelAssetName)
        return;
    if (!scene.Failure.empty()) {
        // The prison that was left is gone and this one will never come: the run ends with the reason, as at the
        // start. Saves are on hold until a prison stands, so the files keep the prison that was left.
        _onLeveCompletedFun = {};
        return Engine::Fail(scene.Failure);
    }
    if (scene.Status == SceneLoadStatus::Activated)
        _onLeveCompletedFun.CallOnce();
}

void CloudLoadOverlay::StartClose() {
    if (!_levelAssetName.empty())
        Start(CloseNextFrame());
}

Engine::Routine CloudLoadOverlay::CloseNextFrame() {
    co_await Engine::NextFrame();
    SetTargetLevel({}, {});
    Close();
}

} // namespace Gaolwick
