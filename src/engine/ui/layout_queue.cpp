// When rectangles are laid out, and the part that a rectangle plays in it.
//
// A layout tree is a rectangle with a row, column or grid, its members, theirs, and so on. A change anywhere in it
// queues its root. A tree is solved for widths first, because the height of a text depends on its width.
#include "engine/ui/layout_queue.h"

#include "engine/core/run_state.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

LayoutQueue& LayoutQueue::Get() {
    return RunState<LayoutQueue>();
}

void LayoutQueue::Add(RectTransform& root) {
    if (!std::exchange(root._isQueued, true))
        _waiting.push_back(root);
}

// A tree can only disturb trees below it, so this ends.
void LayoutQueue::Flush() {
    while (!_waiting.empty()) {
        for (const Ref<RectTransform>& root : std::exchange(_waiting, {})) {
            if (!root)
                continue;
            if (root->Object().IsActiveInHierarchy() && !root->IsPlacedByParent())
                root->SolveTree();
            root->_isQueued = false;
        }
    }
}

Layout* RectTransform::ActiveLayout() const {
    Layout* layout = parts.layout.Get();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

bool RectTransform::IsPlacedByParent() const {
    return _parent && _parent->ActiveLayout() && TakesPartInLayout();
}

bool RectTransform::NeedsLayout() const {
    return ActiveLayout() || FollowsContent(kAxisX) || FollowsContent(kAxisY);
}

RectTransform& RectTransform::LayoutRoot() {
    return IsPlacedByParent() ? _parent->LayoutRoot() : *this;
}

void RectTransform::InvalidateLayout() {
    // What is inactive is queued when it is enabled.
    if (!Object().IsActiveInHierarchy())
        return;
    if (RectTransform& root = LayoutRoot(); root.NeedsLayout())
        LayoutQueue::Get().Add(root);
}

void RectTransform::SetIgnoreLayout(bool ignores) {
    _ignoreLayout = ignores;
    InvalidateLayout();
    if (_parent)
        _parent->InvalidateLayout();
}

void RectTransform::RebuildLayout() {
    LayoutQueue::Get().Flush();
    LayoutRoot().SolveSubtree();
}

float RectTransform::PreferredLength(Axis axis) const {
    if (_ownLength[axis])
        return *_ownLength[axis];

    float length = 0;
    if (const Layout* layout = ActiveLayout()) {
        length = layout->ContentLength(axis);
    } else {
        for (const Ref<Graphic>& graphic : parts.graphics)
            if (graphic && graphic->IsEnabled())
                length = std::max(length, graphic->ContentLength(axis));
    }
    length = std::max(length, _minSize[axis]);
    return _maxSize[axis] > 0 ? std::min(length, _maxSize[axis]) : length;
}

void RectTransform::Place(Axis axis, float start, float length) {
    const bool isUpright = axis == kAxisY;
    _anchors.min[axis] = _anchors.max[axis] = isUpright ? 1 : 0;
    _position[axis] = (isUpright ? -start - length : start) + length * _pivot[axis];
    Resize(axis, length);
}

void RectTransform::Solve(Axis axis) {
    Layout* layout = ActiveLayout();
    if (!layout)
        return;
    layout->Arrange(axis);
    for (const Ref<RectTransform>& child : Children())
        if (child && child->TakesPartInLayout())
            child->Solve(axis);
}

void RectTransform::SolveTree() {
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (FollowsContent(axis))
            Resize(axis, PreferredLength(axis));
        Solve(axis);
    }
}

void RectTransform::SolveSubtree() {
    if (!IsPlacedByParent())
        SolveTree();
    for (const Ref<RectTransform>& child : Children())
        if (child && child->Object().IsActiveSelf())
            child->SolveSubtree();
}

} // namespace Engine
