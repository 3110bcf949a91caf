// Behaviour attached to a scene object. Override the hooks that you need; what a hook throws is logged.
//
//     class Lantern : public Engine::Component {
//         void OnUpdate() override;
//         float _flicker = 0.2f;
//         FIELDS(_flicker)                // what a template can set
//     };
//     REGISTER_COMPONENT(Lantern);        // in the .cpp file; see registry.h
//
// A constructor runs before the component has its object or its fields: do the work in `OnCreate`.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_handle.h"

namespace Engine {

class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    /// The enable or disable hook runs inside this call.
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInParent<T>(search);
    }

    /// Runs the routine's first step inside this call. It stops when this component is disabled.
    /// On a disabled component it logs an error and runs nothing.
    TaskHandle Start(Routine routine);
    void StopAllRoutines();

    // The hooks. Only the engine calls them, and overrides that pass a call on to their base.

    /// The fields are read and the references bound. Runs when the component is made, even on an inactive object.
    virtual void OnBuilt() {}
    /// Once, inside the call that first makes the object active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    /// Each frame, in the order in which the components were created.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Inside the deactivating call; the object is already inactive.
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    /// Before the scenes are taken down.
    virtual void OnQuit() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or reordered.
    virtual void OnChildrenChanged() {}
    /// The object's own local position, rotation or scale was changed. Called only for a component whose
    /// `ListensToTransform` is true, so that moving an object does not visit every one of its components.
    virtual void OnTransformChanged() {}
    virtual bool ListensToTransform() const { return false; }

    FIELDS()

private:
    friend class SceneObject;
    friend class Detail::World;
    friend class Detail::TreeBuilder;
    template <class T>
    friend std::unique_ptr<Component> Detail::MakeComponent();

    using Referable::ExpireReferences;
    /// Runs whichever of the create, enable and disable hooks are due.
    void SyncHooks();
    void RunDestroyHook();
    void RunHook(void (Component::*hook)(), const char* name);

    SceneObject* _object = nullptr;
    // Next to the table of hooks, so that the frame loop's test of whether to call one mostly reads the same memory
    // as the call.
    bool _enabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isDestroyed = false;
    bool _wantsFirstFrame = false;
    bool _wantsUpdate = false;
    bool _wantsLateUpdate = false;
    bool _wantsParentChanged = false;
    std::vector<TaskHandle> _routines;
};

template <class T>
std::unique_ptr<Component> Detail::MakeComponent() {
    // The frame loop visits only the components that override its hooks, and a new parent only those that override
    // OnParentChanged.
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_wantsFirstFrame = !requires {
        requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
    };
    component->_wantsUpdate = !requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    };
    component->_wantsLateUpdate = !requires {
        requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
    };
    component->_wantsParentChanged = !requires {
        requires std::same_as<decltype(&T::OnParentChanged), Inherited>;
    };
    return component;
}

/// A reference to one use of a pooled component: it turns false when the object goes back to its pool, and stays false
/// when the object is handed out again as someone else.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    Lease(const Ref<T>& target) : _target(target), _count(target ? target->Object().DeactivationCount() : 0) {}
    Lease(T* target) : Lease(Ref<T>(target)) {}

    Ref<T> Get() const { return _target && _target->Object().DeactivationCount() == _count ? _target : nullptr; }
    T* operator->() const { return Get().operator->(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }

private:
    Ref<T> _target;
    std::uint32_t _count = 0;
};

} // namespace Engine
