// The rectangle of a UI object: anchored to its parent's, y up, in design units. docs/ui.md has the attributes.
//
// The object's own position is the rectangle's pivot, so position, rotation and scale work as on any object. On a
// screen canvas a world position is a screen pixel. Anchors take effect at once. Rows, columns, grids and sizes that
// follow their content take effect in the Layout phase, or on `RebuildLayout`.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class Selectable;

class RectTransform : public Component {
public:
    /// Where the pivot is, measured from the anchor.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// A size that is set no longer follows the content.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(kAxisX, width); }
    void SetHeight(float height) { SetLength(kAxisY, height); }
    void SetLength(Axis axis, float length);
    /// The size less the span of the anchors, which for an unstretched rectangle is the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { SetSize(delta + _size - _sizeDelta); }

    /// As fractions of the parent.
    const Rect& Anchors() const { return _anchors; }
    /// Both keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return _pivot; }
    /// Covers the parent exactly.
    void StretchToParent();

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// The upright box around it, in screen pixels. On a world canvas, as the main camera sees it.
    Rect ScreenRect() const { return LocalToScreen(LocalRect()); }
    Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }
    Vec2 LocalToScreen(Vec2 local) const;
    Rect LocalToScreen(const Rect& local) const;
    /// Empty when the rectangle is scaled to nothing or seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

    /// Whether the point is within the rectangle and its touch padding.
    bool IsTouchedAt(Vec2 screen) const;
    /// Positive values take touches beyond the edges.
    void SetTouchPadding(const Insets& padding) { _touchPadding = padding; }

    /// Lays out now everything that this rectangle is part of and everything below it, so that sizes can be read.
    void RebuildLayout();
    /// Says that the content's size may have changed.
    void InvalidateLayout();
    void SetIgnoreLayout(bool ignores);

    Ref<RectTransform> Parent() const { return _parent; }
    /// The rectangle at the top of its tree, which may be itself.
    const RectTransform& Root() const;
    /// The rectangles of the children, in order, active or not. Valid until the children change.
    const std::vector<Ref<RectTransform>>& Children() const;
    /// False when a canvas group above or on it switches input off.
    bool GroupsAllowInteraction() const;
    bool IsOnWorldCanvas() const;

    // For layouts.

    /// The length that was given, or else that of the content. A height is for the present width.
    float PreferredLength(Axis axis) const;
    bool HasOwnLength(Axis axis) const { return _ownLength[axis].has_value(); }
    /// Whether it was made to take its parent's length.
    bool FillsParent(Axis axis) const { return _fillsParent[axis]; }
    float Flex() const { return _flex; }
    bool TakesPartInLayout() const { return !_ignoreLayout && Object().IsActiveSelf(); }
    /// Puts it `start` units from the parent's left or top edge.
    void Place(Axis axis, float start, float length);

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnTransformChanged() override;
    bool ListensToTransform() const override { return true; }

    template <class Visitor>
    void VisitFields(Visitor&& visitor) {
        _authored.VisitFields(visitor);
        Detail::VisitNamed(visitor, "flex, ignoreLayout, minSize, maxSize, touchPadding", _flex, _ignoreLayout,
                           _minSize, _maxSize, _touchPadding);
    }

    /// The UI components of this object. They enter themselves, so that drawing a frame needs no search.
    struct Parts {
        std::vector<Ref<Graphic>> graphics;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Layout> layout;
        Ref<Selectable> control;
        Ref<Component> clip;
    } parts;

private:
    friend class LayoutQueue;

    struct Authored {
        std::optional<Anchor> anchor;
        std::optional<Rect> anchors;
        std::optional<Vec2> pivot;
        std::optional<Vec2> pos;
        Vec2 size{0};
        std::optional<float> width;
        std::optional<float> height;
        Insets margin;
        FIELDS(anchor, anchors, pivot, pos, size, width, height, margin)
    };

    void ReadAuthored();
    /// Scaled to nothing on either axis.
    bool IsFlat() const;
    void LinkToParent();
    Vec2 AnchorPoint() const;
    void Apply();
    void Resize(Axis axis, float length);
    Layout* ActiveLayout() const;
    bool IsPlacedByParent() const;
    bool FollowsContent(Axis axis) const { return !_ownLength[axis] && !_fillsParent[axis]; }
    bool NeedsLayout() const;
    RectTransform& LayoutRoot();
    void Solve(Axis axis);
    void SolveTree();
    void SolveSubtree();

    Authored _authored;
    Rect _anchors{Vec2(0), Vec2(1)};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    std::optional<float> _ownLength[2];
    bool _fillsParent[2] = {true, true};

    float _flex = 0;
    bool _ignoreLayout = false;
    Vec2 _minSize{0};
    Vec2 _maxSize{0};
    Insets _touchPadding;

    Ref<RectTransform> _parent;
    Ref<SceneObject> _parentObject;
    mutable std::vector<Ref<RectTransform>> _children;
    mutable bool _areChildrenStale = true;
    bool _isBuilt = false;
    bool _isApplying = false;
    bool _keepsPlace = false;
    bool _isQueued = false;
    bool _isFlat = false;
    /// On the top of a tree: the UI system's tree version when anything in the tree last changed.
    mutable std::uint64_t _treeChangedAt = 0;
    /// The UI system's tree version when this rectangle itself last changed, and when anything below it did or the
    /// list of its children.
    mutable std::uint64_t _changedAt = 0;
    mutable std::uint64_t _belowChangedAt = 0;
    /// Whether it gave items when its tree was last gathered and it was reached.
    mutable bool _gaveItems = false;
    friend class UiSystem;
};

/// Base of the components that need a rectangle; it is added when missing.
/// An override of `OnBuilt`, `OnEnable` or `OnDisable` in any UI class must call its base's.
class UiComponent : public Component {
public:
    RectTransform& Rectangle() const;

protected:
    /// Tells the UI system that the items of its rectangle's tree may have changed. Safe while either goes.
    void TreeChanged() const;

private:
    mutable Ref<RectTransform> _rectangle;
};

} // namespace Engine
