#include "platform/desktop/window_placement.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// The start and length of one side of the window within the display's start and length.
void KeepWithin(int& start, int& length, int usableStart, int usableLength, int minLength) {
    length = std::min(length, std::max(usableLength, minLength));
    start = std::clamp(start, usableStart, std::max(usableStart, usableStart + usableLength - length));
}

} // namespace

WindowRect KeepOnDisplay(WindowRect window, WindowRect usable, int minWidth, int minHeight) {
    if (usable.width <= 0 || usable.height <= 0)
        return window;
    KeepWithin(window.x, window.width, usable.x, usable.width, minWidth);
    KeepWithin(window.y, window.height, usable.y, usable.height, minHeight);
    return window;
}

WindowSize FirstWindowSize(WindowSize usable, float designAspect, float share, WindowSize least, WindowSize minimum) {
    // The height that fits both ways, then the least start where the display can hold it, then the least window.
    float height = static_cast<float>(usable.height) * share;
    height = std::min(height, static_cast<float>(usable.width) * share / designAspect);
    if (static_cast<float>(least.height) <= static_cast<float>(usable.height) &&
        static_cast<float>(least.width) <= static_cast<float>(usable.width))
        height = std::max(height, static_cast<float>(least.height));
    height = std::max({height, static_cast<float>(minimum.height), static_cast<float>(minimum.width) / designAspect});
    return {static_cast<int>(std::lround(height * designAspect)), static_cast<int>(std::lround(height))};
}

} // namespace Platform
