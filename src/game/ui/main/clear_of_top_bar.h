// Keeps a window's panel from standing under the hub's top bar.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Gaolwick {

/// In a wide window the top bar is drawn larger than the pages, and a tall window's roof would cover its counters. The
/// panel then stands lower, as far as the bottom of the screen allows.
class ClearOfTopBar : public Engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Ref<Engine::RectTransform> _roof;
    Engine::Vec2 _home{0};
    /// How far it stands below its place, in pixels.
    float _shift = 0;
};

} // namespace Gaolwick
