/*
 * Maintains the scene tree: parents own their children and components through unique pointers,
 * while hooks and callers hold references that can expire. Changes to activity first settle the
 * flags of a whole subtree and only then run component hooks, which may themselves alter the tree.
 * Moving and destroying both go through the same detach step, which hands ownership to the new
 * parent or to the world. Component searches share type-erased walks here, using the cast function
 * that the header's templates supply.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// A name's place in the list is its layer number, so names are only ever appended.
struct LayerNames {
    static constexpr std::size_t kMaxCount = 32;
    std::vector<std::string> names{"Default"};
};

} // namespace

int LayerId(std::string_view name) {
    std::vector<std::string>& names = RunState<LayerNames>().names;
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // A missing name gives an index equal to the list's size. With 32 names a hit is at most 31,
    // so 32 means both unknown and full; with fewer, the new name takes that index.
    if (index == LayerNames::kMaxCount)
        throw Error(Format("There is no room for the layer \"{0}\"", name));
    if (index == names.size())
        names.emplace_back(name);
    return static_cast<int>(index);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because the header only forward-declares Component, and destroying the owned
// components needs the complete type.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& holder = parent ? *parent : Detail::World::Get().ActiveScene();
    const Ref<SceneObject> object = holder.AddChild(std::move(name));
    // The new child starts out inactive in the hierarchy; this turns it on if its holder is
    // active.
    object->RefreshActivity();
    holder.NotifyChildrenChanged();
    return object;
}

std::string SceneObject::Path() const {
    // Parent() hides the scene, so the path starts at the root object's name.
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive)
        return;
    _isActiveSelf = isActive;
    // Adds 1 when switching off and 0 when switching on. An ancestor being switched off does not
    // count.
    _deactivationCount += !isActive;
    RefreshActivity();
}

// The whole subtree changes state before the first hook runs, so that every hook sees it whole.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    // A hook may destroy a component further down the list; its reference is then empty and is
    // skipped.
    for (const Ref<Component>& component : changed)
        if (component)
            component->SyncHooks();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
    const bool isActive = _isActiveSelf && !_isDying && (_isScene || (_parent && _parent->_isActiveInHierarchy));
    // An unchanged object ends the descent, since nothing below it can change either. A child
    // switched off itself therefore shields its subtree when its parent is switched on.
    if (isActive == _isActiveInHierarchy)
        return;
    _isActiveInHierarchy = isActive;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActivity(changed);
}

void SceneObject::Destroy() {
    Detail::World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    // Marks the object before any hook runs, so a hook that destroys it again returns here. The
    // mark also makes the refresh below treat the subtree as inactive.
    if (std::exchange(_isDying, true))
        return;
    RefreshActivity();
    // An earlier hook may have destroyed a component or moved its object out of this subtree,
    // hence both checks.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (component && component->Object().IsChildOf(*this))
            component->RunDestroyHook();
    // References expire only after the destroy hooks, which can still use them.
    ExpireSubtree();
    if (SceneObject* parent = _parent) {
        Detail::World::Get().Bury(Detach());
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::ExpireSubtree() {
    _isDying = true;
    ExpireReferences();
    for (const auto& component : _components)
        component->ExpireReferences();
    for (const auto& child : _children)
        child->ExpireSubtree();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(Detail::World::Get().PersistentScene(), Keep::WorldTransform);
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    if (_children.size() == 1)
        Detail::World::Get().CountChildAdded();
    return child;
}

std::uint64_t SceneObject::ChildrenAdded() {
    return Detail::World::Get().ChildrenAdded();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The index is looked up by pointer, so it must be found before the entry is moved from.
    const auto entry = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*entry);
    std::exchange(_parent, nullptr)->_children.erase(entry);
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (_isDying)
        return;
    SceneObject* const oldParent = _parent;
    SceneObject* newParent = parent.Get();
    // Without a parent given, climbs to the topmost node, which is the hidden scene.
    if (!newParent)
        for (newParent = _parent; newParent->_parent;)
            newParent = newParent->_parent;
    if (newParent == oldParent)
        return;
    // Checked before anything is changed, so a refused move leaves the tree as it was.
    if (newParent->IsChildOf(*this))
        throw Error(Format("{0} cannot become a child of its own descendant {1}", Path(), newParent->Name()));

    // Read while still under the old parent, because the world values depend on it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent->_children.push_back(Detach());
    _parent = newParent;
    if (newParent->_children.size() == 1)
        Detail::World::Get().CountChildAdded();
    MarkWorldStale();
    if (keep == Keep::WorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under an outer scale of 4 becomes local scale 0.5. If any outer axis is 0,
        // the local scale stays as it is, avoiding a division by zero.
        if (const Vec3 outer = newParent->WorldScale(); outer.x * outer.y * outer.z != 0)
            SetLocalScale(scale / outer);
    }

    // Only those that override the hook are called: a pooled widget going back to its pool has hundreds of others.
    std::vector<void*> listening;
    // Collecting into a list makes the walk visit the whole subtree and gather references before
    // any hook runs.
    FindBelow([](Component* component) -> void* { return component->_wantsParentChanged ? component : nullptr; },
              Search::IncludeInactive, &listening);
    for (const Ref<Component>& component : ToRefs<Component>(listening))
        if (component)
            component->RunHook(&Component::OnParentChanged, "OnParentChanged");
    oldParent->NotifyChildrenChanged();
    newParent->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::NotifyChildrenChanged() {
    // Walks by index and rereads the size, since a hook that adds a component may reallocate the
    // list.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RunHook(&Component::OnChildrenChanged, "OnChildrenChanged");
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error(Format("{0} has no child {1}", Path(), index));
    return *_children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    const auto first = _parent->_children.begin();
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    // With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C. The others keep
    // their order.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    _parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        // Siblings may share a name, so if the rest of the path fails under one, the next is
        // tried.
        if (const Ref<SceneObject> found = slash == path.npos ? Ref(child.get()) : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children)
        if (const Ref<SceneObject> found = child->_name == name ? Ref(child.get()) : child->FindDescendant(name))
            return found;
    return {};
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    // The component is in the list and knows its object before its first hook, so the hook can use
    // both.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    _transformListeners += added.ListensToTransform();
    added.RunHook(&Component::OnBuilt, "OnBuilt");
    added.SyncHooks();
}

void SceneObject::RemoveComponent(Component& component) {
    if (component._object != this)
        throw Error("The component to remove is not on " + Path());
    component.RunDestroyHook();
    component.ExpireReferences();
    // Looked up only after the hook, which may have shifted the list or already removed this
    // component.
    const auto entry = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    if (entry == _components.end())
        return;
    _transformListeners -= component.ListensToTransform();
    Detail::World::Get().Bury(std::move(*entry));
    _components.erase(entry);
}

void* SceneObject::FindHere(Detail::ComponentCast cast, std::vector<void*>* all) const {
    for (const auto& component : _components) {
        void* match = cast(component.get());
        if (match && !all)
            return match;
        if (match)
            all->push_back(match);
    }
    return nullptr;
}

void* SceneObject::FindBelow(Detail::ComponentCast cast, Search search, std::vector<void*>* all) const {
    if (void* match = FindHere(cast, all))
        return match;
    // Under ActiveOnly, an inactive child is skipped with everything below it.
    for (const auto& child : _children)
        if (search == Search::IncludeInactive || child->_isActiveInHierarchy)
            if (void* match = child->FindBelow(cast, search, all))
                return match;
    return nullptr;
}

void* SceneObject::FindAbove(Detail::ComponentCast cast, Search search) const {
    // An inactive ancestor is passed over, but the climb continues above it.
    for (const SceneObject* object = this; object; object = object->_parent)
        if (object == this || search == Search::IncludeInactive || object->_isActiveInHierarchy)
            if (void* match = object->FindHere(cast, nullptr))
                return match;
    return nullptr;
}

} // namespace Engine
