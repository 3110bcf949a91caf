#include "game/prison/level/pages/cloud_load_overlay.h"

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
    if (_onLeveCompletedFun && scene.SceneName() == _levelAssetName && scene.Status == SceneLoadStatus::Activated)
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
