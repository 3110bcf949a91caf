/*
 * Derives the pixel scale and drag threshold from the host's screen size at each call.
 */
#include "engine/input/screen.h"

#include "engine/core/host.h"

#include <algorithm>

namespace Engine::Screen {
namespace {
constexpr float kDragThresholdUnits = 16;
}

Vec2 Size() {
    // At least one pixel each way, which keeps the scale above zero.
    return glm::max(GetHost().ScreenSize(), Vec2(1));
}

float Scale() {
    const Vec2 ratio = Size() / kDesignSize;
    // A 1080 by 1280 screen gives 1.5 and 1, so 1.
    return std::min(ratio.x, ratio.y);
}

float DragThreshold() {
    return kDragThresholdUnits * Scale();
}

} // namespace Engine::Screen
