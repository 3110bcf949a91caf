/*
 * Loads scenes through one routine that the main scene and the prison scene share. Each entry
 * point writes the path into its own `SceneInfo` and starts `LoadSceneAsync`, which waits a frame,
 * loads, records the outcome in that same struct and runs the completion callback.
 */
#include "game/framework/scenes_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/util/type_name.h"

namespace Gaolwick {

REGISTER_COMPONENT(ScenesManager);

std::string SceneInfo::SceneName() const {
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path is kept.
    // Without a dot the whole name is kept: "scenes/Boot" gives "Boot".
    const std::string fileName = ScenePath.substr(ScenePath.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

void ScenesManager::LoadScene(const std::string& scenePath, bool isAutoActive) {
    ScenesManager& self = *Instance();
    self._mainScene.ScenePath = scenePath;
    auto announce = [] { Messages::OnLoadMainSceneCompleted.Broadcast(); };
    self.Start(self.LoadSceneAsync(&self._mainScene, isAutoActive, Engine::LoadSceneMode::Single, announce));
}

void ScenesManager::LoadSubLevel(const std::string& scenePath, Engine::Callback<> onCompleted, bool isAutoActive) {
    ScenesManager& self = *Instance();
    Messages::OnLoadSubLevel.Broadcast();
    // A waiting load reads its path from `_subLevel` only after its frame has passed. Left
    // running, it would load the new scene a second time.
    self._subLevelLoad.Stop();
    if (!self._subLevel.ScenePath.empty())
        Engine::Scenes::Unload(self._subLevel.ScenePath);

    self._subLevel.ScenePath = scenePath;
    // If `onCompleted` throws, the broadcast is skipped and the error ends up in the catch of
    // `LoadSceneAsync`.
    auto finish = Engine::Callback<>::Unowned([onCompleted] {
        onCompleted();
        Messages::OnLoadSubLevelCompleted.Broadcast();
    });
    self._subLevelLoad =
        self.Start(self.LoadSceneAsync(&self._subLevel, isAutoActive, Engine::LoadSceneMode::Additive, finish));
}

Engine::Routine ScenesManager::LoadSceneAsync(SceneInfo* info, bool isAutoActive, Engine::LoadSceneMode mode,
                                              Engine::Callback<> onCompleted) {
    info->Status = SceneLoadStatus::Loading;
    info->Progress = 0;
    info->Failure.clear();
    co_await Engine::NextFrame();

    try {
        Engine::Scenes::Load(info->ScenePath, mode);
        // The status was set to Loading above, so Activating here means that someone asked for
        // activation since.
        if (isAutoActive || info->Status == SceneLoadStatus::Activating)
            Engine::Scenes::SetActive(info->SceneName());
        info->Progress = 1;
        info->Status = SceneLoadStatus::Activated;
        onCompleted();
    } catch (const std::exception& error) {
        // A failed load never reaches Activated, whereas a failing callback leaves the status
        // there, so `Failure` is what tells them apart.
        info->Failure = Engine::Format("The scene {0} cannot be loaded: {1}", info->ScenePath, error.what());
        Engine::Log::Error(info->Failure);
    }
}

void ScenesManager::LogWhereabouts(const Engine::Component& component) {
    Engine::Log::Info(Engine::Format("{0} on {1} in the scene {2}", ShortTypeName(typeid(component)),
                                     component.Object().Name(), Engine::Scenes::NameOf(component.Object())));
}

} // namespace Gaolwick
