/*
 * Drives press controls, a number roller, a refresh timer and a simple animation through simulated
 * time and checks what they report. A test builds its control under a screen canvas and, where
 * events matter, hooks them to one shared string, which then shows both which events came and in
 * what order. Tests that drive several controls empty the string between them.
 */
#include "engine/core/time.h"
#include "game/framework/ui/controls/number_roller.h"
#include "game/framework/ui/controls/press_controls.h"
#include "game/framework/ui/controls/simple_animation.h"
#include "game/framework/ui/controls/ui_button_extension.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "support/engine_test.h"

namespace Gaolwick {

namespace {

using namespace Engine;
using testing::DoubleNear;
using testing::Pointwise;

class ControlsTest : public EngineTest, public Referable {
protected:
    template <class T>
    Ref<T> Make(const std::string& xml) {
        return Build("<Canvas name='Root' mode='screen'>" + xml + "</Canvas>")->GetComponentInChildren<T>();
    }

    // The lambda keeps only the pointer, so the name must outlive the event; the callers pass
    // string literals.
    void Note(Event<>& event, const char* name) {
        event.Add(this, [this, name] { events += name; });
    }

    // Sends the click after the release however long the hold was, so the control itself has to
    // decide whether a long hold still counts as a click. No time passes between one hold's
    // release and the next hold's press.
    void Hold(PointerHandler& control, double seconds, int clickCount = 1) {
        control.OnPointerDown({});
        RunSeconds(seconds);
        control.OnPointerUp({});
        control.OnPointerClick({.clickCount = clickCount});
    }

    std::string events;
};

TEST_F(ControlsTest, AHeldButtonRepeatsFasterAndFasterUntilItIsLetGo) {
    const auto button = Make<UIButtonExtension>("<UIButtonExtension name='B'/>");
    std::vector<double> repeats;
    button->onLongClickUpdate.Add(this, [&] { repeats.push_back(Time::Scaled()); });
    Note(button->onLongClick, "long ");
    Note(button->onClick, "click ");
    Hold(*button, 6.8);
    RunSeconds(2);
    // The gaps shrink from 1.3 by 0.2 down to 0.5 and then stay there: 1.5, 2.8, 3.9, 4.8, 5.5,
    // 6.0, 6.5. The two seconds after the release must add nothing.
    EXPECT_THAT(repeats, Pointwise(DoubleNear(0.15), {1.5, 2.8, 3.9, 4.8, 5.5, 6.0, 6.5}));
    EXPECT_EQ(events, "long click ");
}

TEST_F(ControlsTest, OnlyAQuickSecondPressIsADoubleClick) {
    const auto button = Make<UIButtonExtension>("<UIButtonExtension name='B'/>");
    Note(button->onDoubleClick, "double ");
    Note(button->onClick, "click ");
    Hold(*button, 0.4);
    Hold(*button, 0.6);
    Hold(*button, 0.1);
    button->SetInteractable(false);
    Hold(*button, 0.1);
    // What counts is the time from press to press. The presses start at 0, 0.4 and 1.0, so the
    // second makes a double click and the third, 0.6 later, does not. The fourth comes only 0.1
    // after the third, but the button is disabled by then and reports nothing.
    EXPECT_EQ(events, "click double click click ");
}

TEST_F(ControlsTest, TheGreyMaskLiesBelowTheLastChildrenAndOnlyShowsWhilePressed) {
    const auto button =
        Make<UIButtonExtension>(R"(<Image name="B" color="#ffffff"><UIButtonExtension grayLayerOffset="2"/>
        <Text name="a"/><Text name="b"/><Text name="c"/><Text name="d"/></Image>)");
    button->OnPointerEnter({});
    button->OnPointerDown({});
    RunSeconds(0.3);
    // With an offset of 2 and four texts the mask is inserted at index 2, giving a, b, mask, c, d,
    // so that c and d are drawn over it.
    const Ref<Image> mask = button->Object().Child(2).GetComponent<Image>();
    EXPECT_EQ(mask->Alpha(), 0.5f);
    button->OnPointerUp({});
    RunSeconds(0.3);
    EXPECT_EQ(mask->Alpha(), 0);
}

TEST_F(ControlsTest, TheOtherPressControlsTellHoldsFromClicks) {
    const auto either = Make<LongPressOrClickEventTrigger>("<LongPressOrClickEventTrigger name='B'/>");
    Note(either->onClick, "click ");
    Note(either->onLongPress, "long ");
    Hold(*either, 1);
    Hold(*either, 2);
    // The long press takes the place of the click here, unlike on UIButtonExtension, which reports
    // both.
    EXPECT_EQ(std::exchange(events, ""), "click long ");

    const auto plain = Make<QuillbaseButton>("<QuillbaseButton name='B'/>");
    Note(plain->onClick, "click ");
    Note(plain->onLongPress, "long ");
    Note(plain->onDoubleClick, "double ");
    Hold(*plain, 0.1);
    Hold(*plain, 3, 2);
    EXPECT_EQ(std::exchange(events, ""), "click long double ");

    const auto repeater = Make<LongPressButton>("<LongPressButton name='B'/>");
    Note(repeater->onPressBegin, "begin");
    Note(repeater->onPressing, ".");
    Note(repeater->onEndPress, "end ");
    Hold(*repeater, 1.9);
    Hold(*repeater, 3.1);
    // The 1.9 second hold is too short to begin, yet its release still reports an end. A listener
    // must therefore cope with an end that had no beginning.
    EXPECT_EQ(events, "end begin...end ");
}

TEST_F(ControlsTest, ANumberRollsToExactlyItsTarget) {
    const auto roller = Make<OrlaineNumberRoller>("<Text name='N'><OrlaineNumberRoller/></Text>");
    roller->SetNum(5);
    roller->SetTarget(105);
    // The texts fit a roll that closes a tenth of the remaining gap each frame and is shown
    // rounded up: 15, 24, 32.1, 39.39.
    for (const char* shown : {"15", "24", "33", "40"}) {
        RunFrames();
        EXPECT_EQ(roller->text->GetText(), shown);
    }
    roller->SetTarget(-3);
    RunSeconds(2);
    EXPECT_EQ(roller->text->GetText(), "-3");

    EXPECT_EQ(FormatNumber(9'999'999, NumberFormat::Gold), "9,999,999");
    // Gold keeps all its digits up to at least 9,999,999, while Diamond shortens from 10,000 on
    // and uses no separators. The shortened value is rounded: 12.345678 becomes 12.35.
    EXPECT_EQ(FormatNumber(12'345'678, NumberFormat::Gold), "12.35M");
    EXPECT_EQ(FormatNumber(9'999, NumberFormat::Diamond), "9999");
    EXPECT_EQ(FormatNumber(10'000, NumberFormat::Diamond), "10.00K");
    EXPECT_EQ(FormatNumber(1'000'000, NumberFormat::Diamond), "1.00M");
}

TEST_F(ControlsTest, ARefreshStartsItsWaitOverWhenItIsEnabled) {
    const auto refresh = Make<UIRefresh>("<UIRefresh/>");
    refresh->SetCallback({this, [this] { events += "."; }});
    RunSeconds(3);
    refresh->SetEnabled(false);
    refresh->SetEnabled(true);
    RunSeconds(6);
    EXPECT_EQ(events, ".");
}

TEST_F(ControlsTest, ASimpleAnimationWrapsTurnsAndEnds) {
    const auto animation = Make<SimpleAnimation>(R"(<Object name="A"><SimpleAnimation clips='[{"PlayName": "Slide",
        "Clip": {"tracks": [{"property": "Position", "keys": [[0, "0 0 0"], [2, "2 0 0"]]}]}}]'/></Object>)");
    animation->OnClipEnd = {this, [this] { events += "end "; }};
    const auto x = [&] { return animation->Object().LocalPosition().x; };

    animation->Play("Slide", {}, WrapMode::Loop);
    RunLongFrame(2.05);
    // A loop that runs past its end starts again at 0 and drops the 0.05 left over, while PingPong
    // below turns and carries it back: 2 - 0.05 = 1.95.
    EXPECT_EQ(x(), 0);
    animation->Play("Slide", {}, WrapMode::PingPong);
    RunLongFrame(2.05);
    EXPECT_NEAR(x(), 1.95, 1e-4);
    // Goes on from where the animation stands, so 0.02 seconds lead from 1.95 to 1.97.
    animation->ForwardPlay("Slide");
    RunLongFrame(0.02);
    EXPECT_NEAR(x(), 1.97, 1e-4);
    EXPECT_EQ(events, "end ");

    animation->Stop(false);
    animation->BackwardPlay("Slide");
    // The pose at the clip's end is applied within the call, before a frame has run.
    EXPECT_EQ(x(), 2);
    RunSeconds(2.1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(events, "end end ");
    animation->Play("Hop");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Hop"));
}

} // namespace

} // namespace Gaolwick
