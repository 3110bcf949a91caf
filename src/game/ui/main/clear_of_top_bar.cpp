#include "game/ui/main/clear_of_top_bar.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/ui/main/hub_rules.h"

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

namespace {

/// Left between the panel and the bottom of the screen, in pixels.
constexpr float kBottomMargin = 6;
/// Left above and below a panel that is drawn larger, in pixels: the plaque stands a little above the roof.
constexpr float kZoomedMargin = 16;

/// Where the top bar ends, in pixels from the bottom of the screen; empty when it is not shown larger than the pages.
std::optional<float> ZoomedBarBottom() {
    const Ref<UIManager> pages = UIManager::Instance();
    const UIManager::Page bar = pages ? pages->GetPage(UIPageID::MainInfoBarPage) : UIManager::Page();
    if (!bar || !ScreenAreas::IsShown(bar->Object()))
        return std::nullopt;
    const Ref<Canvas> canvas = bar->GetComponent<Canvas>();
    const Ref<SceneObject> band = ScreenAreas::DescendantOf(bar->Object(), "mainPanel");
    if (!canvas || canvas->Zoom() <= 1 || !band)
        return std::nullopt;
    return band->GetComponent<RectTransform>()->ScreenRect().min.y;
}

} // namespace

REGISTER_COMPONENT(ClearOfTopBar);

void ClearOfTopBar::OnCreate() {
    if (const Ref<SceneObject> panel = Object().FindDescendant("Panel")) {
        _panel = panel->GetComponent<RectTransform>();
        _home = _panel->AnchoredPosition();
        if (const Ref<SceneObject> roof = panel->FindDescendant("Roof"))
            _roof = roof->GetComponent<RectTransform>();
    }
}

float ClearOfTopBar::Zoom() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->Zoom() : 1;
}

void ClearOfTopBar::FitZoom(std::optional<float> barBottom) {
    const Vec2 screen = Screen::Size();
    const float hubZoom = HubRules::HubZoom(screen.x, screen.y);
    float zoom = 1;
    if (hubZoom > 1) {
        // The panel's reach at the pages' size, from the bottom of its frame to the top of its roof.
        const float drawn = Zoom();
        const Rect panel = _panel->ScreenRect();
        const float top = _roof ? std::max(panel.max.y, _roof->ScreenRect().max.y) : panel.max.y;
        const Vec2 reach = Vec2(panel.Width(), top - panel.min.y) / drawn;
        const float room = barBottom.value_or(screen.y) - 2 * kZoomedMargin;
        if (reach.x > 0 && reach.y > 0)
            zoom = std::clamp(std::min({hubZoom, room / reach.y, (screen.x - 2 * kZoomedMargin) / reach.x}), 1.0f,
                              hubZoom);
    }
    if (std::abs(zoom - Zoom()) < 0.01f)
        return;
    // The shift is measured afresh at the new size.
    _shift = 0;
    _panel->SetAnchoredPosition(_home);
    Object().GetOrAddComponent<Canvas>()->SetZoom(zoom);
    Object().GetComponent<RectTransform>()->RebuildLayout();
}

void ClearOfTopBar::OnUpdate() {
    if (!_panel)
        return;
    const std::optional<float> barBottom = ZoomedBarBottom();
    FitZoom(barBottom);
    float shift = 0;
    if (barBottom) {
        // The roof turns about its top edge as it opens, so its top stands still.
        // One that would stand under the bar stands in the middle of the room below it, where that has room.
        const float top = (_roof ? _roof : _panel)->ScreenRect().max.y + _shift;
        const float bottom = _panel->ScreenRect().min.y + _shift;
        const float gap = std::max((*barBottom - (top - bottom)) / 2, kBottomMargin);
        shift = std::clamp(top - (*barBottom - gap), 0.0f, std::max(bottom - kBottomMargin, 0.0f));
    }
    if (std::abs(shift - _shift) < 0.5f)
        return;
    _shift = shift;
    _panel->SetAnchoredPosition({_home.x, _home.y - shift / (Screen::Scale() * Zoom())});
}

} // namespace Gaolwick
