// A node of the scene tree: a name, a transform, ordered children and components.
//
// An object is owned by its parent or its scene; hold it by `Ref<SceneObject>`. Include component.h to use it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

namespace Detail {
struct ObjectPlan;
class World;
class TreeBuilder;
using ComponentCast = void* (*)(Component*);
template <class T>
void* CastComponent(Component* component) {
    return dynamic_cast<T*>(component);
}
template <class T>
std::unique_ptr<Component> MakeComponent();
} // namespace Detail

/// Whether a search looks at objects that are inactive in the hierarchy. The object that it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets a new parent.
enum class Keep { LocalTransform, WorldTransform };

/// The number, 0..31, of the layer with this name. Layers are made as they are first named; "Default" is 0.
int LayerId(std::string_view name);
inline std::uint32_t LayerBit(std::string_view name) {
    return 1u << LayerId(name);
}

class SceneObject final : public Referable {
public:
    /// A new, active, empty object: the last child of `parent`, or with none a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);
    /// The names of the template fields that were bound to this object or to one of its components.
    const std::vector<std::string_view>& BoundNames() const { return _boundNames; }

    // Life cycle.

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The create, enable and disable hooks of the whole subtree run inside this call.
    void SetActive(bool isActive);
    /// Rises each time the object itself is switched off, which is how a pool takes it back.
    std::uint32_t DeactivationCount() const { return _deactivationCount; }
    /// Destroys the subtree at the end of the frame.
    void Destroy();
    /// Destroys the subtree inside this call. Its memory stays until the end of the frame, so a hook can do this to
    /// itself.
    void DestroyNow();
    /// Makes this object a root that survives scene changes.
    void KeepAcrossScenes();

    // The tree.

    /// Empty for a root.
    Ref<SceneObject> Parent() const { return _parent && !_parent->_isScene ? _parent : nullptr; }
    /// Makes this the last child of `parent`, or with none a root of its scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::LocalTransform);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    /// A snapshot, so the children can be moved or destroyed while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// The child at a path of names such as "Panel/Title", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant with this name, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Rises whenever an object that held no child is given one, by creation or by a new parent, so that whoever
    /// watches objects that hold nothing can tell that they still hold nothing without reading them.
    static std::uint64_t ChildrenAdded();

    // The transform.

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// Needs only the parent's world matrix, not this object's whole one: a stale object works out its position alone
    /// (the same floats as the whole matrix's last column) and keeps it until it moves again.
    Vec3 Position() const {
        if (_isWorldStale && !_isPositionKnown)
            UpdateWorldPosition();
        return Vec3(_worldMatrix[3]);
    }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated object lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(const Vec3& local) const { return Engine::TransformPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    const Mat4& WorldMatrix() const {
        if (_isWorldStale)
            UpdateWorldMatrix();
        return _worldMatrix;
    }
    /// Changes whenever the world matrix may have, so that what follows from it can be cached. Never 0.
    std::uint32_t TransformVersion() const {
        WorldMatrix();
        return _transformVersion;
    }

    // Components.

    /// On an active object, the component's create and enable hooks run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        std::unique_ptr<Component> component = Detail::MakeComponent<T>();
        const Ref<T> added = static_cast<T*>(component.get());
        Adopt(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// Runs its disable and destroy hooks and takes it off, at once.
    void RemoveComponent(Component& component);

    /// Each of these gives an empty reference when there is no such component.
    template <class T>
    Ref<T> GetComponent() const {
        return FindAs<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&Detail::CastComponent<T>, search, nullptr));
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindAbove(&Detail::CastComponent<T>, search));
    }
    /// Like `GetComponent`, for an interface that a component implements.
    template <class T>
    T* FindAs() const {
        return static_cast<T*>(FindHere(&Detail::CastComponent<T>, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<void*> found;
        FindHere(&Detail::CastComponent<T>, &found);
        return ToRefs<T>(found);
    }
    /// Depth first, beginning with this object's own.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        FindBelow(&Detail::CastComponent<T>, search, &found);
        return ToRefs<T>(found);
    }
    /// In order. Do not add or remove components while walking it.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Detail::World;
    friend class Detail::TreeBuilder;

    explicit SceneObject(std::string name);

    template <class T>
    static std::vector<Ref<T>> ToRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs;
        for (void* component : found)
            refs.push_back(static_cast<T*>(component));
        return refs;
    }
    /// With `all`, these collect every match there; without, they return the first.
    void* FindHere(Detail::ComponentCast cast, std::vector<void*>* all) const;
    void* FindBelow(Detail::ComponentCast cast, Search search, std::vector<void*>* all) const;
    void* FindAbove(Detail::ComponentCast cast, Search search) const;

    /// Adds a child that counts as inactive until `RefreshActivity` reaches it.
    SceneObject& AddChild(std::string name);
    std::unique_ptr<SceneObject> Detach();
    void Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    void NotifyChildrenChanged();
    void ExpireSubtree();
    void LocalTransformChanged();
    void MarkWorldStale();
    void UpdateWorldMatrix() const;
    void UpdateWorldPosition() const;
    /// Whether `InverseTransformPoint` gives `world` back to the bit, which it does for a finite point with no zero of
    /// negative sign when no object from this one up to the scene is moved, turned or scaled.
    bool LeavesPointAlone(const Vec3& world) const;

    std::string _name;
    std::string _tag;
    // What a frame reads of nearly every object, kept together and next to the children: a walk over the tree, such
    // as spreading a move or gathering the UI, then touches one place in each object instead of several.
    SceneObject* _parent = nullptr;
    mutable std::uint32_t _transformVersion = 0;
    mutable bool _isWorldStale = true;
    /// A scene is the hidden parent of its roots.
    bool _isScene = false;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    /// While the world matrix is stale: whether its last column, the position, is up to date all the same.
    mutable bool _isPositionKnown = false;
    /// Whether a child may have its world matrix or its position up to date. When not, marking this object stale
    /// need not visit its children, which lie elsewhere in memory.
    mutable bool _hasFreshChild = false;
    /// How many of the components are told of a move.
    std::uint16_t _transformListeners = 0;
    Vec3 _localScale{1};
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::string_view> _boundNames;
    const Detail::ObjectPlan* _plan = nullptr;
    int _layer = 0;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    mutable Mat4 _worldMatrix{1};
    std::uint32_t _deactivationCount = 0;
};

} // namespace Engine
