#include "platform/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(WindowPlacementTest, AWindowThatOutgrowsTheDisplayIsBroughtBackWhole) {
    const WindowRect display{0, 0, 1920, 1080};
    const struct {
        WindowRect window;
        WindowRect usable;
        WindowRect kept;
    } cases[] = {
        // Turned to landscape where it stood, its right edge past the display's.
        {{681, 43, 1240, 700}, display, {680, 43, 1240, 700}},
        {{29, 51, 1240, 700}, {0, 0, 720, 1280}, {0, 51, 720, 700}},
        {{200, 600, 558, 993}, display, {200, 87, 558, 993}},
        {{-50, -20, 558, 993}, display, {0, 0, 558, 993}},
        // A display with a panel along its top and left.
        {{0, 0, 400, 600}, {60, 30, 1860, 1050}, {60, 30, 400, 600}},
        // Already on the display: left as it is.
        {{681, 43, 558, 993}, display, {681, 43, 558, 993}},
        // A display smaller than the least window: the least window, at its corner.
        {{10, 10, 300, 500}, {0, 0, 200, 400}, {0, 0, 270, 480}},
        // No display known.
        {{681, 43, 1240, 700}, {0, 0, 0, 0}, {681, 43, 1240, 700}},
    };
    for (const auto& [window, usable, kept] : cases) {
        const WindowRect got = KeepOnDisplay(window, usable, 270, 480);
        EXPECT_EQ(got, kept) << window.x << "," << window.y << " " << window.width << "x" << window.height << " -> "
                             << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
}

// A new window takes most of the display's height at the portrait shape, and fits on a display of any shape.
TEST(WindowPlacementTest, ANewWindowIsAPortraitThatFitsItsDisplay) {
    const struct {
        WindowSize usable;
        WindowSize first;
    } cases[] = {
        {{1920, 1040}, {538, 957}},
        {{2560, 1400}, {725, 1288}},
        {{1600, 1000}, {518, 920}},
        {{1280, 720}, {373, 662}},
        // A phone-shaped display, narrower than the portrait of its height.
        {{600, 1280}, {552, 981}},
        // Short: the least start still fits, though it fills the height.
        {{1024, 680}, {372, 662}},
        // Too short even for that: the least window.
        {{800, 400}, {270, 480}},
    };
    for (const auto& [usable, first] : cases) {
        const WindowSize got = FirstWindowSize(usable, 720.0f / 1280.0f, 0.92f, {372, 662}, {270, 480});
        EXPECT_EQ(got, first) << usable.width << "x" << usable.height << " -> " << got.width << "x" << got.height;
    }
}

} // namespace
} // namespace Platform
