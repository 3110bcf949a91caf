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
    SetMode(_mode);
}

void Canvas::OnEnable() {
    UiSystem::TreeChanged();
}

void Canvas::OnDisable() {
    UiSystem::TreeChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(_order, order) != order)
        UiSystem::TreeChanged();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    UiSystem::TreeChanged();
    if (mode != CanvasMode::Nested)
        UiSystem::Get().Add(*this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (_mode != CanvasMode::Screen || !IsRoot())
        return;
    RectTransform& rect = Rectangle();
    Object().SetLocalScale(Vec3(Screen::Scale()));
    rect.SetAnchoredPosition(Screen::Size() * rect.Pivot());
    rect.SetSize(Screen::Size() / Screen::Scale());
}

// A group changes the look of the items below it, which are gathered again.
template <class T>
void ChangeItems(T& field, T value) {
    if (std::exchange(field, value) != value)
        UiSystem::TreeChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    ChangeItems(_blocksRaycasts, blocks);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
    ChangeItems(_ignoreParentGroups, ignores);
}

void CanvasGroup::OnBuilt() {
    Rectangle().parts.group = this;
    UiSystem::TreeChanged();
}

void CanvasGroup::OnEnable() {
    UiSystem::TreeChanged();
}

void CanvasGroup::OnDisable() {
    UiSystem::TreeChanged();
}

void Clip::OnBuilt() {
    Rectangle().parts.clip = this;
    UiSystem::TreeChanged();
}

void Clip::OnEnable() {
    UiSystem::TreeChanged();
}

void Clip::OnDisable() {
    UiSystem::TreeChanged();
}

} // namespace Engine
