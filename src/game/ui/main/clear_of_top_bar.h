// Fits a window's panel to a wide window: drawn larger, up to the hub's size, and clear of the hub's top bar.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Gaolwick {

/// In a wide window the hub and its top bar are drawn larger than the pages. A window is then drawn larger too, as far
/// as the room below the bar allows, so that its words match the hub's; in a tall window it keeps its size. A panel
/// whose roof would still lie under the bar stands lower, in the middle of the room below the bar, as far as the bottom
/// of the screen allows.
class ClearOfTopBar : public Engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// How much larger than the pages the panel is drawn.
    float Zoom() const;
    void FitZoom(std::optional<float> barBottom);

    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Ref<Engine::RectTransform> _roof;
    Engine::Vec2 _home{0};
    /// How far it stands below its place, in pixels.
    float _shift = 0;
};

} // namespace Gaolwick
