#include "platform/desktop/window_placement.h"

#include <algorithm>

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

} // namespace Platform
