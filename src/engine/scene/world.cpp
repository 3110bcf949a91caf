#include "engine/scene/world.h"

#include "engine/core/error.h"

namespace Engine::Detail {

World::World() {
    OpenScene(AddScene("Persistent"));
}

SceneObject& World::AddScene(std::string name) {
    SceneObject& scene = *_scenes.emplace_back(new SceneObject(std::move(name)));
    scene._isScene = true;
    scene._isActiveSelf = false;
    return scene;
}

void World::OpenScene(SceneObject& scene) {
    scene.SetActive(true);
}

void World::RemoveScene(SceneObject& scene) {
    scene.DestroyNow();
    const auto entry = std::ranges::find(_scenes, &scene, &std::unique_ptr<SceneObject>::get);
    if (entry == _scenes.end())
        return;
    Bury(std::move(*entry));
    _scenes.erase(entry);
}

std::vector<Ref<SceneObject>> World::Scenes() const {
    std::vector<Ref<SceneObject>> scenes;
    for (const auto& scene : _scenes)
        scenes.push_back(scene.get());
    return scenes;
}

SceneObject& World::ActiveScene() {
    if (_activeScene && !_activeScene->_isDying)
        return *_activeScene;
    return _scenes.size() > 1 && !_scenes[1]->_isDying ? *_scenes[1] : PersistentScene();
}

void World::AddCreated(Component& component) {
    if (component._wantsFirstFrame)
        _awaitingFirstFrame.push_back(component);
    if (component._wantsUpdate)
        _updated.push_back(component);
    if (component._wantsLateUpdate)
        _lateUpdated.push_back(component);
}

void World::RunFirstFrames() {
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        if (component && component->_isLive && std::exchange(component->_wantsFirstFrame, false))
            component->RunHook(&Component::OnFirstFrame, "OnFirstFrame");
    }
    std::erase_if(_awaitingFirstFrame, [](const Ref<Component>& c) { return !c || !c->_wantsFirstFrame; });
}

// The hook is known when compiling, so that each is called as a plain virtual call in this loop.
template <void (Component::*hook)()>
void World::RunHooks(std::vector<Ref<Component>>& components, const char* name) {
    RunFirstFrames();
    bool hasDead = false;
    // Components created meanwhile wait for the next pass, which gives them their first frame before it.
    // Each test and call reads a component and its reference's slot, which lie anywhere in memory: reading them a few
    // components ahead lets those reads overlap with the hooks before.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + kAhead < count)
            components[i + kAhead].Prefetch();
        Component* component = components[i].Get();
        hasDead |= !component;
        if (component && component->_isLive && !component->_wantsFirstFrame) {
            try {
                (component->*hook)();
            } catch (...) {
                LogCurrentException(std::string(name) + " of " + component->_object->Path());
            }
        }
    }
    if (hasDead)
        std::erase(components, Ref<Component>());
}

void World::Update() {
    RunHooks<&Component::OnUpdate>(_updated, "OnUpdate");
}

void World::LateUpdate() {
    RunHooks<&Component::OnLateUpdate>(_lateUpdated, "OnLateUpdate");
}

void World::FinishFrame() {
    while (!_doomed.empty())
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {}))
            if (object)
                object->DestroyNow();
    while (!_graveyard.empty())
        std::exchange(_graveyard, {});
}

std::vector<Ref<Component>> World::CreatedComponents() const {
    std::vector<Ref<Component>> created;
    for (const auto& scene : _scenes)
        for (const Ref<Component>& component : scene->GetComponentsInChildren<Component>(Search::IncludeInactive))
            if (component->_isCreated)
                created.push_back(component);
    return created;
}

void World::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : CreatedComponents())
        if (component && component->_isLive)
            Guarded("OnAppPause", [&] { component->OnAppPause(isPaused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : CreatedComponents())
        if (component)
            component->RunHook(&Component::OnQuit, "OnQuit");
}

// The newest scene goes first and the persistent objects last, as each may rely on those before it.
void World::DestroyEverything() {
    while (_scenes.size() > 1)
        RemoveScene(*_scenes.back());
    SceneObject& persistent = PersistentScene();
    while (persistent.ChildCount() > 0)
        persistent.Child(persistent.ChildCount() - 1).DestroyNow();
    FinishFrame();
}

} // namespace Engine::Detail
