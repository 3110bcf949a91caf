// The transform of a scene object. World matrices are worked out when they are asked for.
#include "engine/scene/component.h"

namespace Engine {

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position)
        LocalTransformChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        LocalTransformChanged();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale)
        LocalTransformChanged();
}

Quat SceneObject::Rotation() const {
    return _parent && !_parent->_isScene ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Undoing each level in turn is cheaper than inverting the matrix, and a scale of 0 yields 0 instead of NaN.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    if (_isScene)
        return world;
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

void SceneObject::LocalTransformChanged() {
    MarkWorldStale();
    if (_transformListeners == 0)
        return;
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnTransformChanged();
}

// The children of a stale object are stale already.
void SceneObject::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true))
        return;
    for (const auto& child : _children)
        child->MarkWorldStale();
}

void SceneObject::UpdateWorldMatrix() const {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _isWorldStale = false;
    ++_transformVersion;
}

} // namespace Engine
