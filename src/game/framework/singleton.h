// The bases of managers.
//
//     class QuestManager : public Singleton<QuestManager> { ... };      QuestManager::Instance()->Init();
//     class CookManager : public LevelManager<CookManager> { ... };     if (auto cooks = CookManager::Current()) ...
#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

#include <typeinfo>

namespace Gaolwick {

namespace Detail {
struct SingletonSlot {
    using Find = Engine::Ref<Engine::Component> (*)(const Engine::SceneObject& root);
    using Add = Engine::Ref<Engine::Component> (*)(Engine::SceneObject& object);

    void Resolve(const std::type_info& type, Find find, Add add);

    Engine::Ref<Engine::Component> instance;
    bool isResolved = false;
};
} // namespace Detail

/// A manager that lives for the whole run.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The first call finds the manager in the loaded scenes, active or not, or else makes one that survives scene
    /// changes. Once it has been destroyed, as at the end of the run, the result is empty: test it in `OnDisable` and
    /// `OnDestroy`.
    static Engine::Ref<T> Instance() {
        Slot& slot = Engine::RunState<Slot>();
        if (!slot.isResolved)
            slot.Resolve(typeid(T), &FindBelow, &AddTo);
        return static_cast<T*>(slot.instance.Get());
    }

private:
    struct Slot : Detail::SingletonSlot {};

    static Engine::Ref<Engine::Component> FindBelow(const Engine::SceneObject& root) {
        return root.GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }
    static Engine::Ref<Engine::Component> AddTo(Engine::SceneObject& object) { return object.AddComponent<T>(); }
};

/// A manager that is placed in a scene, usually a prison's, and goes with it.
template <class T>
class LevelManager : public Engine::Component {
public:
    /// Empty while no such scene is loaded. It is set before any create hook of the scene runs.
    static Engine::Ref<T> Current() { return static_cast<T*>(Engine::RunState<Slot>().current.Get()); }

    void OnBuilt() final { Engine::RunState<Slot>().current = this; }

private:
    struct Slot {
        Engine::Ref<Engine::Component> current;
    };
};

} // namespace Gaolwick
