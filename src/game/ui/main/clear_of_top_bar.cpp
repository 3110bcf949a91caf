#include "game/ui/main/clear_of_top_bar.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

namespace {

/// Left between the panel and the bottom of the screen, in pixels.
constexpr float kBottomMargin = 6;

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

void ClearOfTopBar::OnUpdate() {
    if (!_panel)
        return;
    float shift = 0;
    if (const std::optional<float> barBottom = ZoomedBarBottom()) {
        // The roof turns about its top edge as it opens, so its top stands still.
        const float top = (_roof ? _roof : _panel)->ScreenRect().max.y + _shift;
        const float room = _panel->ScreenRect().min.y + _shift - kBottomMargin;
        shift = std::clamp(top - *barBottom, 0.0f, std::max(room, 0.0f));
    }
    if (std::abs(shift - _shift) < 0.5f)
        return;
    _shift = shift;
    _panel->SetAnchoredPosition({_home.x, _home.y - shift / Screen::Scale()});
}

} // namespace Gaolwick
