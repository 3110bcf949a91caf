// The run's scenes and the lists of components that the frame loop calls. Only the engine includes this.
#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace Engine::Detail {

class World {
public:
    World();
    static World& Get() { return RunState<World>(); }

    /// A new scene, whose objects stay inactive until `OpenScene`.
    SceneObject& AddScene(std::string name);
    void OpenScene(SceneObject& scene);
    void RemoveScene(SceneObject& scene);
    /// In the order of loading. The first holds the objects that survive scene changes.
    std::vector<Ref<SceneObject>> Scenes() const;
    SceneObject& PersistentScene() { return *_scenes.front(); }
    /// The scene that new roots go into.
    SceneObject& ActiveScene();
    void SetActiveScene(SceneObject& scene) { _activeScene = scene; }

    void AddCreated(Component& component);
    void DestroyLater(SceneObject& object) { _doomed.push_back(object); }
    /// Keeps the memory of something destroyed until no hook can still be running in it.
    void Bury(std::unique_ptr<Referable> remains) { _graveyard.push_back(std::move(remains)); }
    /// How many times an object that held no child has been given one, in this run.
    std::uint64_t ChildrenAdded() const { return _childrenAdded; }
    void CountChildAdded() { ++_childrenAdded; }

    void Update();
    void LateUpdate();
    void FinishFrame();
    void NotifyPause(bool isPaused);
    void NotifyQuit();
    void DestroyEverything();

private:
    void RunFirstFrames();
    template <void (Component::*hook)()>
    void RunHooks(std::vector<Ref<Component>>& components, const char* name);
    std::vector<Ref<Component>> CreatedComponents() const;

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    Ref<SceneObject> _activeScene;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<Component>> _updated;
    std::vector<Ref<Component>> _lateUpdated;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<std::unique_ptr<Referable>> _graveyard;
    std::uint64_t _childrenAdded = 0;
};

} // namespace Engine::Detail
