/*
 * Turns authored anchors, sizes and margins into a position and size relative to the parent, and
 * keeps them current as the tree changes. `ReadAuthored` fills the anchors, pivot, position and
 * size delta, `LinkToParent` finds the parent, and `Apply` derives the local position and size
 * from both and passes a changed size down to the children. Setters change the stored values and
 * then call `Apply`. Moves made directly on the object come back through `OnTransformChanged` and
 * are stored as a new anchored position. The end of the code maps between local and screen space.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace Engine {

REGISTER_COMPONENT(RectTransform);

// The first rectangle of a new tree sets up all of them, so that any component's `OnBuilt` finds those below it ready.
void RectTransform::OnBuilt() {
    if (_isBuilt)
        return;
    for (const Ref<RectTransform>& rect : Object().GetComponentsInChildren<RectTransform>(Search::IncludeInactive)) {
        // Authored values are read once only: `ReadAuthored` adds the object's local position,
        // which after `Apply` already includes the anchor's offset. Linking is repeated for
        // rectangles that were built earlier.
        if (!std::exchange(rect->_isBuilt, true))
            rect->ReadAuthored();
        rect->LinkToParent();
    }
}

bool RectTransform::IsFlat() const {
    const Vec3& scale = Object().LocalScale();
    return scale.x == 0 || scale.y == 0;
}

void RectTransform::ReadAuthored() {
    _isFlat = IsFlat();
    const Authored& authored = _authored;
    // `anchors` wins over `anchor`, and without either the rectangle is centred.
    const Rect area = authored.anchors.value_or(AnchorArea(authored.anchor.value_or(Anchor::Center)));
    const bool isPlaced = authored.anchor || authored.anchors || authored.pos;
    const Vec2 size{authored.width.value_or(authored.size.x), authored.height.value_or(authored.size.y)};

    _anchors = area;
    // Without an authored pivot, an anchor that is a single point is also the pivot, so that the
    // rectangle lies against the edge or corner it is anchored to.
    _pivot = authored.pivot.value_or(authored.anchors ? Vec2(0.5f) : area.Center());
    _position = authored.pos.value_or(Vec2(0)) + Vec2(Object().LocalPosition());
    for (const Axis axis : {kAxisX, kAxisY}) {
        // With neither a placement nor a size, an axis fills the parent.
        if (!isPlaced && size[axis] == 0) {
            _anchors.min[axis] = 0;
            _anchors.max[axis] = 1;
        }
        const bool isStretched = _anchors.Size()[axis] != 0;
        _fillsParent[axis] = isStretched;
        _sizeDelta[axis] = isStretched ? -authored.margin.Total()[axis] : size[axis];
        // A size of 0 leaves the length unset, which makes an unstretched axis follow its content.
        if (!isStretched && size[axis] != 0)
            _ownLength[axis] = size[axis];

        // A stretched axis shifts by both margins, weighted by the pivot. With a parent 200 wide,
        // margins of 10 and 20 and a pivot of 0.5, the width is 170 and the shift 10 * 0.5 - 20 *
        // 0.5 = -5. An unstretched one at anchor 0 is pushed in by the low margin alone, at anchor
        // 1 by the high one alone.
        const float side = isStretched ? _pivot[axis] : _anchors.min[axis];
        _position[axis] += authored.margin.AtMin()[axis] * (1 - side) - authored.margin.AtMax()[axis] * side;
    }
}

void RectTransform::LinkToParent() {
    // Both the tree that it leaves and the one that it joins.
    UiSystem::TreeChanged(*this);
    _parentObject = Object().Parent();
    Ref<RectTransform> parent = _parentObject ? _parentObject->GetComponent<RectTransform>() : nullptr;
    // A plain object between two rectangles becomes one that fills its parent.
    if (!parent && _parentObject && _parentObject->GetComponentInParent<RectTransform>(Search::IncludeInactive))
        parent = _parentObject->AddComponent<RectTransform>();

    if (parent != _parent) {
        _parent = parent;
        UiSystem::TreeChanged(*this);
        if (parent)
            parent->OnChildrenChanged();
    }
    // Must come after `_parent` is set, since the anchor point is that of the new parent. The
    // position is worked out backwards from where the object now is, so `Apply` leaves it there.
    if (std::exchange(_keepsPlace, false))
        _position = Vec2(Object().LocalPosition()) - AnchorPoint();
    Apply();
}

void RectTransform::OnParentChanged() {
    UiSystem::TreeChanged(*this);
    // Does nothing more when `LinkToParent` has already recorded this parent.
    if (!_parent || Object().Parent() != _parentObject)
        LinkToParent();
}

void RectTransform::OnChildrenChanged() {
    UiSystem::ChildrenChanged(*this);
    _areChildrenStale = true;
    if (ActiveLayout())
        InvalidateLayout();
}

void RectTransform::OnTransformChanged() {
    // A flat rectangle is not shown, nor is anything under it.
    if (const bool isFlat = IsFlat(); std::exchange(_isFlat, isFlat) != isFlat)
        UiSystem::TreeChanged(*this);
    // `Apply` writes the local position itself, and that must not be taken for a move from
    // outside.
    if (_isApplying)
        return;
    // A move that comes before the news of a new parent is the one that keeps the world transform.
    if (Object().Parent() != _parentObject)
        _keepsPlace = true;
    else if (const Vec2 local(Object().LocalPosition()); local != AnchorPoint() + _position)
        _position = local - AnchorPoint();
}

void RectTransform::OnEnable() {
    UiSystem::TreeChanged(*this);
    InvalidateLayout();
}

void RectTransform::OnDisable() {
    UiSystem::TreeChanged(*this);
    // The parent's layout has to close the gap that this rectangle leaves.
    if (_parent && _parent->ActiveLayout())
        _parent->InvalidateLayout();
}

const std::vector<Ref<RectTransform>>& RectTransform::Children() const {
    // Rebuilt only when asked for after a change. Objects without a rectangle are left out, so an
    // index here may differ from the object's child index.
    if (std::exchange(_areChildrenStale, false)) {
        _children.clear();
        for (int i = 0; i < Object().ChildCount(); ++i)
            if (const Ref<RectTransform> child = Object().Child(i).GetComponent<RectTransform>())
                _children.push_back(child);
    }
    return _children;
}

// The anchor in the parent's space, measured from the parent's pivot. With a parent 200 wide and
// its pivot at 0.5, an anchor at 1 gives (1 - 0.5) * 200 = 100. A stretched rectangle takes the
// point at its own pivot's fraction of the span.
Vec2 RectTransform::AnchorPoint() const {
    if (!_parent)
        return Vec2(0);
    return (_anchors.min + _anchors.Size() * _pivot - _parent->_pivot) * _parent->_size;
}

void RectTransform::Apply() {
    _isApplying = true;
    Object().SetLocalPosition({AnchorPoint() + _position, Object().LocalPosition().z});
    _isApplying = false;

    // With a parent 200 wide, anchors from 0.25 to 0.75 and a delta of -20, the width is 80.
    const Vec2 size = _sizeDelta + (_parent ? _parent->_size * _anchors.Size() : Vec2(0));
    // Children depend on this size, so an unchanged one ends the descent. The new size is stored
    // first because their `Apply` reads it.
    if (std::exchange(_size, size) == size)
        return;
    // Those not yet built are applied when they are linked.
    for (const Ref<RectTransform>& child : Children())
        if (child && child->_isBuilt)
            child->Apply();
    InvalidateLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _position = position;
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    SetLength(kAxisX, size.x);
    SetLength(kAxisY, size.y);
}

void RectTransform::SetLength(Axis axis, float length) {
    // An unset length differs from any number, so fixing a rectangle at the length its content
    // already gave it still invalidates the layout.
    if (std::exchange(_ownLength[axis], length) != length)
        InvalidateLayout();
    Resize(axis, length);
}

// The reverse of the sum in `Apply`: for a length of 150 under a parent 200 wide with anchors from
// 0 to 0.5, the delta is 50. `_ownLength` is left alone, so a length given by a layout does not
// become the rectangle's own.
void RectTransform::Resize(Axis axis, float length) {
    _sizeDelta[axis] = length - (_parent ? _parent->_size[axis] * _anchors.Size()[axis] : 0);
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    for (const Axis axis : {kAxisX, kAxisY})
        _fillsParent[axis] = min[axis] != max[axis];
    Apply();
    // `Apply` invalidates only when the size changes, but whether an axis fills its parent matters
    // to layouts even at the same size.
    InvalidateLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Apply();
    // The children's anchor points are measured from this pivot, and `Apply` above reaches them
    // only if the size changed.
    for (const Ref<RectTransform>& child : Children())
        if (child)
            child->Apply();
    InvalidateLayout();
}

void RectTransform::StretchToParent() {
    _position = _sizeDelta = Vec2(0);
    // Cleared before `SetAnchors`, which applies and invalidates with the values it finds.
    _ownLength[kAxisX] = _ownLength[kAxisY] = std::nullopt;
    SetAnchors(Vec2(0), Vec2(1));
}

bool RectTransform::GroupsAllowInteraction() const {
    for (const RectTransform* rect = this; rect; rect = rect->_parent.Get()) {
        const CanvasGroup* group = rect->parts.group.Get();
        // The nearest enabled group that is switched off or ignores its parents decides. An
        // interactable group that ignores them therefore allows input even under one that is
        // switched off.
        if (group && group->IsEnabled() && (!group->Interactable() || group->IgnoreParentGroups()))
            return group->Interactable();
    }
    return true;
}

bool RectTransform::IsOnWorldCanvas() const {
    // The canvas at the top of the tree decides; the mode of one further down is not looked at.
    return _parent ? _parent->IsOnWorldCanvas() : parts.canvas && parts.canvas->Mode() == CanvasMode::World;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Vec3 world = Object().TransformPoint({local, 0});
    if (!IsOnWorldCanvas())
        return world;
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : Vec2(0);
}

// As the point's, with the canvas and the camera looked up once for the four corners.
Rect RectTransform::LocalToScreen(const Rect& local) const {
    const bool isOnWorldCanvas = IsOnWorldCanvas();
    const Ref<Camera> camera = isOnWorldCanvas ? Camera::Main() : nullptr;
    const Mat4& matrix = Object().WorldMatrix();
    const auto toScreen = [&](Vec2 point) -> Vec2 {
        const Vec3 world = TransformPoint(matrix, {point, 0});
        if (!isOnWorldCanvas)
            return world;
        return camera ? camera->WorldToScreenPoint(world) : Vec2(0);
    };
    const Vec2 first = toScreen(local.min);
    Rect box{first, first};
    // Under a rotation any corner may be the outermost, so the minimum and maximum alone would not
    // do.
    for (const Vec2 corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = toScreen(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

// Undoes the flat mapping that takes the local axes to the screen, which is exact for an orthographic camera.
std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    constexpr float kProbe = 128;
    constexpr float kSmallestArea = 1e-3f;
    auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };

    const Vec2 origin = LocalToScreen(Vec2(0));
    const Vec2 right = LocalToScreen(Vec2(kProbe, 0)) - origin;
    const Vec2 up = LocalToScreen(Vec2(0, kProbe)) - origin;
    const float area = cross(right, up);
    // The axes fall on one line or vanish, so there is no way back. A world canvas without a main
    // camera ends here too, as its points all map to zero.
    if (std::abs(area) < kSmallestArea)
        return std::nullopt;
    // Solves for the shares of `right` and `up` that add up to the offset, then scales them by the
    // probe length. At a scale of 2 without rotation the axes are (256, 0) and (0, 256), so an
    // offset of (64, 32) gives shares of 0.25 and 0.125, which is (32, 16) in local units.
    return Vec2(cross(screen - origin, up), cross(right, screen - origin)) / area * kProbe;
}

bool RectTransform::IsTouchedAt(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenToLocal(screen);
    // The padding is in local units, so it scales with the object. Negative padding can leave
    // nothing to touch.
    const Rect area{LocalRect().min - _touchPadding.AtMin(), LocalRect().max + _touchPadding.AtMax()};
    return local && !area.IsEmpty() && area.Contains(*local);
}

const RectTransform& RectTransform::Root() const {
    const RectTransform* rect = this;
    while (const RectTransform* parent = rect->_parent.Get())
        rect = parent;
    return *rect;
}

void UiComponent::TreeChanged() const {
    // Unlike `Rectangle`, this never adds a rectangle; when there is none, the UI system is told
    // without naming a tree.
    const Ref<RectTransform> rect = _rectangle ? _rectangle : Object().GetComponent<RectTransform>();
    if (rect)
        UiSystem::TreeChanged(*rect);
    else
        UiSystem::TreeChanged();
}

RectTransform& UiComponent::Rectangle() const {
    // Looked up or added on first use and then kept, so a call may change the object's components.
    if (!_rectangle)
        _rectangle = Object().GetOrAddComponent<RectTransform>();
    return *_rectangle;
}

} // namespace Engine
