// Loads the main scene, once, and the scene of each prison that the player enters.
// A load takes place in the frame after it is asked for. One that fails is logged, and is never reported as done.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/tasks/routine.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

enum class SceneLoadStatus { Loading, WaitForActivation, Activating, Activated };

struct SceneInfo {
    /// The file name of `ScenePath`, without folders and extension.
    std::string SceneName() const;

    std::string ScenePath;
    float Progress = 0;
    /// Setting it to Activating during a load makes the scene the active one, as `isAutoActive` does.
    SceneLoadStatus Status = SceneLoadStatus::Loading;
    /// Why the last load, or the callback that starts its scene, failed; empty when neither has.
    std::string Failure;
};

class ScenesManager : public Singleton<ScenesManager> {
public:
    static SceneInfo& MainSceneInfo() { return Instance()->_mainScene; }
    static SceneInfo& SubLevelInfo() { return Instance()->_subLevel; }

    /// Replaces all scenes, then broadcasts OnLoadMainSceneCompleted.
    static void LoadScene(const std::string& scenePath, bool isAutoActive);

    /// Broadcasts OnLoadSubLevel and unloads the previous prison inside this call. When the new one is there, calls
    /// `onCompleted` and then broadcasts OnLoadSubLevelCompleted.
    static void LoadSubLevel(const std::string& scenePath, Engine::Callback<> onCompleted, bool isAutoActive);

    /// For debugging: every loaded `T`, active or not, with a line in the log for each.
    template <class T>
    static std::vector<Engine::Ref<T>> FindAllComponentsInScene() {
        std::vector<Engine::Ref<T>> all = Engine::Scenes::FindComponents<T>(Engine::Search::IncludeInactive);
        for (const Engine::Ref<T>& component : all)
            LogWhereabouts(*component);
        return all;
    }

private:
    Engine::Routine LoadSceneAsync(SceneInfo* info, bool isAutoActive, Engine::LoadSceneMode mode,
                                   Engine::Callback<> onCompleted);
    static void LogWhereabouts(const Engine::Component& component);

    SceneInfo _mainScene;
    SceneInfo _subLevel;
    Engine::TaskHandle _subLevelLoad;
};

} // namespace Gaolwick
