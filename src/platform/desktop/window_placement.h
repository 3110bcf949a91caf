// Where the game's window may stand on the display.
#pragma once

namespace Platform {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

/// The window moved, and cut down where it is larger than the display, so that the whole of it lies on the display's
/// usable area: a window that is made wider or taller than the room left beside it would hide the controls along its
/// far edges. It never becomes smaller than the minimum, nor larger than it was.
WindowRect KeepOnDisplay(WindowRect window, WindowRect usable, int minWidth, int minHeight);

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The size that a new window opens at on a display whose usable area is `usable` wide and high: the design's
/// portrait shape, `share` of the display's height, and narrower where the display is narrow. It is never smaller than
/// `least` while the display has room for that, and never smaller than `minimum` at all.
WindowSize FirstWindowSize(WindowSize usable, float designAspect, float share, WindowSize least, WindowSize minimum);

} // namespace Platform
