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

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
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

void CanvasGroup::OnBuilt() {
    Rectangle().parts.group = this;
}

void Clip::OnBuilt() {
    Rectangle().parts.clip = this;
}

} // namespace Engine
