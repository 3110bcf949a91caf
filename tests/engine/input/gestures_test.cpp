/*
 * Feeds touches and wheel turns to the Gestures instance and checks what it makes of them: taps,
 * the centre of the fingers, pinch ratio and zoom. The fixture shows a bar along the bottom and
 * counts taps, so a test can begin a touch on the interface or on the world above it.
 */
#include "../ui/ui_test.h"
#include "engine/input/gestures.h"

namespace Engine {
namespace {

class GesturesTest : public UiTest {
protected:
    // Halfway up the bar, which is 100 high.
    static constexpr Vec2 kOnBar{300, 50};

    GesturesTest() {
        Show(R"(<Image name="Bar" anchor="bottom-stretch" height="100"/>)");
        gestures.onTap.Add(root, [this] { ++taps; });
    }

    Gestures& gestures = Gestures::Instance();
    int taps = 0;
};

TEST_F(GesturesTest, ATapIsOneFingerThatStaysPut) {
    Input::Instance().Press(0, {300, 300});
    Release({305, 300});
    EXPECT_EQ(taps, 1) << "even within one frame";

    // Ending where it began does not make a tap of a touch that strayed in between. A second
    // finger or a pause spoils one too, so the count stays at 1.
    Drag({300, 300}, {400, 300});
    Release({300, 300});

    Press({300, 300});
    Press({400, 300}, 1);
    Release({400, 300}, 1);
    Release({300, 300});

    Press({300, 300});
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Release({300, 300});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(gestures.TouchCount(), 0);
}

TEST_F(GesturesTest, TheCentreNeverJumpsWhenFingersComeAndGo) {
    // What the centre moved by in the last frame, not since the touch began.
    auto movement = [this] { return gestures.Center() - gestures.PreviousCenter(); };
    Drag({200, 300}, {300, 300});
    EXPECT_EQ(movement(), Vec2(10, 0));

    Press({400, 300}, 1);
    EXPECT_EQ(movement(), Vec2(0));
    EXPECT_EQ(gestures.PinchRatio(), 1);

    Move({500, 300}, 1);
    // The old distance over the new: 100 / 200. The centre is midway between 300 and 500.
    EXPECT_EQ(gestures.PinchRatio(), 0.5f);
    EXPECT_EQ(gestures.Center(), Vec2(400, 300));

    Move({300, 300}, 1);
    EXPECT_EQ(gestures.PinchRatio(), 1) << "fingers on one spot have no ratio";

    // The centre falls back to the finger left at 300, yet no movement may be reported.
    Release({600, 300}, 1);
    EXPECT_EQ(movement(), Vec2(0));
}

TEST_F(GesturesTest, WhereATouchBeganDecidesWhetherItCounts) {
    Drag(kOnBar, {300, 600});
    EXPECT_EQ(gestures.TouchCount(), 0);
    Release({300, 600});
    Tap(kOnBar);
    EXPECT_EQ(taps, 0);

    Drag({300, 600}, kOnBar);
    EXPECT_EQ(gestures.TouchCount(), 1);
    Press(kOnBar);
    EXPECT_EQ(gestures.TouchCount(), 0) << "a press whose release was lost ends the old touch";
}

TEST_F(GesturesTest, TheWheelZoomsOnlyOverTheWorldAndForOneFrame) {
    auto factorAfter = [this](Vec2 at, float notches) {
        Input::Instance().Wheel(at, notches);
        RunFrames();
        return gestures.WheelFactor();
    };
    EXPECT_FLOAT_EQ(factorAfter({300, 600}, 2), 0.8f);
    // The factor of 1 also shows that the 0.8 of the frame before is gone.
    EXPECT_EQ(factorAfter(kOnBar, 2), 1);
    // Taking off a tenth for each notch would give -4 here; the factor has to stay positive.
    EXPECT_GT(factorAfter({300, 600}, 50), 0);
}

} // namespace
} // namespace Engine
