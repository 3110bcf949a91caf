/*
 * Fits canvases to the window or to their parent, and reports changes to canvases, groups and
 * clips that affect what is gathered. Each component enters itself in its rectangle's `parts` when
 * built, then calls `TreeChanged`. Canvases are also added to the `UiSystem`, by `SetMode` unless
 * nested, and by `SetZoom` when zoomed.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

void Canvas::OnBuilt() {
    Rectangle().parts.canvas = this;
    // Goes through the setter with the mode it already has, so that adding and fitting happen for
    // it too.
    SetMode(_mode);
}

void Canvas::OnEnable() {
    TreeChanged();
}

void Canvas::OnDisable() {
    TreeChanged();
}

void Canvas::SetSortingOrder(int order) {
    // An empty order differs from 0, so setting 0 for the first time counts as a change and gives
    // the canvas its own order.
    if (std::exchange(_order, order) != order)
        TreeChanged();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    TreeChanged();
    if (mode != CanvasMode::Nested)
        UiSystem::Get().Add(*this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform& rect = Rectangle();
    // For a parent of 720 x 1280 and a zoom of 2 the size becomes 360 x 640, which the local scale
    // of 2 brings back to the parent's.
    if (_mode == CanvasMode::Nested && _zoom != 1) {
        if (const Ref<RectTransform> parent = rect.Parent())
            rect.SetSize(parent->Size() / _zoom);
        return;
    }
    if (_mode != CanvasMode::Screen || !IsRoot())
        return;
    Object().SetLocalScale(Vec3(Screen::Scale()));
    // Puts the pivot at its own share of the window, such as the middle for 0.5, so that the
    // rectangle covers the window whatever its pivot is.
    rect.SetAnchoredPosition(Screen::Size() * rect.Pivot());
    rect.SetSize(Screen::Size() / Screen::Scale());
}

void Canvas::SetZoom(float zoom) {
    if (_mode != CanvasMode::Nested || std::exchange(_zoom, zoom) == zoom)
        return;
    RectTransform& rect = Rectangle();
    Object().SetLocalScale(Vec3(zoom));
    if (zoom == 1) {
        rect.StretchToParent();
    } else {
        // Anchors at a single point leave the size to `FitToScreen`, and the central pivot keeps
        // the scaled canvas centred on its parent.
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetPivot(Vec2(0.5f));
        rect.SetAnchoredPosition(Vec2(0));
        UiSystem::Get().Add(*this);
        FitToScreen();
    }
    // What lies below it is painted afresh for its new size.
    UiSystem::TreeChanged();
}

// A group changes the look of the items below it, which are gathered again.
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(_blocksRaycasts, blocks) != blocks)
        TreeChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
    if (std::exchange(_ignoreParentGroups, ignores) != ignores)
        TreeChanged();
}

void CanvasGroup::OnBuilt() {
    Rectangle().parts.group = this;
    TreeChanged();
}

void CanvasGroup::OnEnable() {
    TreeChanged();
}

void CanvasGroup::OnDisable() {
    TreeChanged();
}

void Clip::OnBuilt() {
    Rectangle().parts.clip = this;
    TreeChanged();
}

void Clip::OnEnable() {
    TreeChanged();
}

void Clip::OnDisable() {
    TreeChanged();
}

} // namespace Engine
