// The transform of a scene object. World matrices are worked out when they are asked for.
#include "engine/scene/component.h"

#include <bit>
#include <cstring>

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
    SetLocalPosition(_parent && !_parent->LeavesPointAlone(position) ? _parent->InverseTransformPoint(position)
                                                                     : position);
}

namespace {

constexpr std::uint32_t kNegativeZero = 0x80000000u;
constexpr std::uint32_t kExponent = 0x7f800000u;
constexpr std::uint32_t kOne = 0x3f800000u;

bool AreBits(const Vec3& v, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return std::bit_cast<std::uint32_t>(v.x) == x && std::bit_cast<std::uint32_t>(v.y) == y &&
           std::bit_cast<std::uint32_t>(v.z) == z;
}

/// Finite, and with no zero of negative sign.
bool IsPlainPoint(const Vec3& v) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto bits = std::bit_cast<std::uint32_t>(v[axis]);
        if (bits == kNegativeZero || (bits & kExponent) == kExponent)
            return false;
    }
    return true;
}

} // namespace

// Undoing a level that stands at +0, unturned to the bit and of scale 1 subtracts +0, rotates by adding zeros and
// divides by 1, which leaves each coordinate of such a point as it is: a +0 plus any zero is +0.
bool SceneObject::LeavesPointAlone(const Vec3& world) const {
    for (const SceneObject* level = this; level && !level->_isScene; level = level->_parent)
        if (!AreBits(level->_localPosition, 0, 0, 0) || !AreBits(level->_localScale, kOne, kOne, kOne) ||
            std::memcmp(&level->_localRotation, &kNoRotation, sizeof(Quat)) != 0)
            return false;
    return IsPlainPoint(world);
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

// The children of a stale object are stale already, and none of them knows its position, as working that out makes
// the parent's matrix whole. Nor do they when none has worked either out since they were last marked.
void SceneObject::MarkWorldStale() {
    _isPositionKnown = false;
    if (std::exchange(_isWorldStale, true) || !std::exchange(_hasFreshChild, false))
        return;
    for (const auto& child : _children)
        child->MarkWorldStale();
}

namespace {

/// The last column of the parent's matrix times a composed local one, whose last column is (position, 1).
[[gnu::always_inline]] inline Vec4 TimesLocalPosition(const Mat4& parent, const Vec3& position) {
    return parent[0] * position.x + parent[1] * position.y + parent[2] * position.z + parent[3];
}

/// The parent's matrix times a local one, whose last row is (0, 0, 0, 1) as a composed matrix's is: the same sums as
/// the whole product, in the same order and to the bit, but the parent's last column is multiplied by that row's 0
/// once for the first three columns and by its 1 not at all.
Mat4 TimesLocal(const Mat4& parent, const Mat4& local) {
    const Vec4 byZero = parent[3] * 0.0f;
    Mat4 product;
    for (int column = 0; column < 3; ++column)
        product[column] =
            parent[0] * local[column][0] + parent[1] * local[column][1] + parent[2] * local[column][2] + byZero;
    product[3] = TimesLocalPosition(parent, Vec3(local[3]));
    return product;
}

} // namespace

void SceneObject::UpdateWorldMatrix() const {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _worldMatrix = TimesLocal(_parent->WorldMatrix(), local);
        _parent->_hasFreshChild = true;
    } else {
        _worldMatrix = local;
    }
    _isWorldStale = false;
    ++_transformVersion;
}

void SceneObject::UpdateWorldPosition() const {
    if (_parent) {
        _worldMatrix[3] = TimesLocalPosition(_parent->WorldMatrix(), _localPosition);
        _parent->_hasFreshChild = true;
    } else {
        _worldMatrix[3] = Vec4(_localPosition, 1);
    }
    _isPositionKnown = true;
}

} // namespace Engine
