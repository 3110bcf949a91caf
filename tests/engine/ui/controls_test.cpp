/*
 * Builds pages from markup, touches them with simulated fingers and checks what the controls
 * report, draw and cover. Show or Build must come first, since listeners are bound to the page's
 * root and controls are looked up by name. Many tests compare clicks with worldTaps: a touch can
 * reach a control, pass through to the world, or be swallowed so that neither counts it.
 */
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace Engine {
namespace {

// The centre of a screen of 720 by 1280, where an element without an anchor is placed.
constexpr Vec2 kMiddle{360, 640};
constexpr Vec2 kCorner{5, 5};

// Writes down each event as a word, so that one string shows both which events came and their
// order.
class Recorder : public Component, public PointerHandler {
public:
    std::string heard;
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& event) override {
        heard += "click" + std::to_string(event.clickCount) + " ";
    }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

class UiControlsTest : public UiTest {
protected:
    void Listen(std::string_view button) {
        Get<Button>(button).onClick.Add(root, [this] { ++clicks; });
        // Gestures outlives the page. The listener is bound to root so that it goes when the page
        // is destroyed.
        Gestures::Instance().onTap.Add(root, [this] { ++worldTaps; });
    }
    int clicks = 0;
    int worldTaps = 0;
};

TEST_F(UiControlsTest, EventsComeInOrderAndRiseFromTheChildThatWasHit) {
    // Pad draws nothing itself: the touch hits Icon, and the events rise to the Recorder on its
    // parent.
    Show(R"(<Object name="Pad" size="100"><Image name="Icon" size="50"/></Object>)");
    std::string& heard = Get("Pad").Object().AddComponent<Recorder>()->heard;
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(std::exchange(heard, {}), "enter down up click1 exit enter down up click2 exit ");

    // Released outside, the press ends with an up but no click.
    Drag(kMiddle, kCorner);
    Release(kCorner);
    EXPECT_EQ(std::exchange(heard, {}), "enter down exit up ");

    // Coming back before the release makes it a click again, because only the place of the release
    // counts. The click count has started over at 1.
    Drag(kMiddle, kCorner);
    Release(kMiddle);
    EXPECT_EQ(std::exchange(heard, {}), "enter down exit enter up click1 exit ");

    Press(kMiddle);
    // The last argument picks the finger, here a second one.
    Press(kMiddle, 1);
    Input::Instance().CancelAll();
    Release(kMiddle);
    EXPECT_EQ(std::exchange(heard, {}), "enter down up exit ")
        << "a second finger is ignored, and a cancel is no click";

    Press(kMiddle);
    // Switching the object off forgets the press, so the later release brings neither an up nor a
    // click.
    Get("Pad").Object().SetActive(false);
    Get("Pad").Object().SetActive(true);
    Release(kMiddle);
    EXPECT_EQ(heard, "enter down ") << "it has been reused as something else";
}

TEST_F(UiControlsTest, GroupSettingsAreIndependent) {
    struct Case {
        const char* outer;
        const char* inner;
        int clicks;
        int worldTaps;
    };
    // An invisible group still takes touches, one that isn't interactable swallows them, and one
    // that doesn't block raycasts lets them through to the world. In the last case the inner group
    // ignores both outer settings, so the button works.
    const Case cases[] = {
        {R"(alpha="0")", "", 1, 0},
        {R"(interactable="false")", "", 0, 0},
        {R"(blocksRaycasts="false")", "", 0, 1},
        {R"(interactable="false" blocksRaycasts="false")", R"(ignoreParentGroups="true")", 1, 0},
    };
    for (const Case& each : cases) {
        clicks = worldTaps = 0;
        Show(std::string(R"(<CanvasGroup name="Page" )") + each.outer + R"(><Button name="Ok"><CanvasGroup )" +
             each.inner + "/></Button></CanvasGroup>");
        Listen("Ok");
        Tap(kMiddle);
        EXPECT_EQ(std::pair(clicks, worldTaps), std::pair(each.clicks, each.worldTaps)) << each.outer;
        // A button counts as pressable exactly where the tap gave a click, so the same number
        // serves for both.
        EXPECT_EQ(std::ssize(Inspect::PressableControls()), each.clicks) << each.outer;
        // Also drops this round's listeners, which would otherwise count the taps of the next
        // rounds as well.
        root->DestroyNow();
    }
}

// A page, or a guide's veil, that comes up while a finger is on the world takes the tap that it covers.
TEST_F(UiControlsTest, ATapOnTheWorldIsLostUnderWhatCameUpMeanwhile) {
    Show(R"(<Button name="Veil" active="false"/>)");
    Listen("Veil");
    Tap(kMiddle);
    EXPECT_EQ(worldTaps, 1);
    Press(kMiddle);
    Get("Veil").Object().SetActive(true);
    Release(kMiddle);
    EXPECT_EQ(std::pair(clicks, worldTaps), std::pair(0, 1)) << "Neither the veil nor the world hears it";
    Get("Veil").Object().SetActive(false);
    Tap(kMiddle);
    EXPECT_EQ(worldTaps, 2) << "The world hears the next tap";
}

TEST_F(UiControlsTest, AButtonLooksPressedOrDisabledWithoutMoving) {
    Show(
        R"(<Image name="Ok" color="#ffffff" anchor="bottom-left" size="100" touchPadding="20"><Button pressShrink="0.1"/></Image>)");
    Listen("Ok");
    // This is 10 units beyond the corner of the button but within its touch padding of 20.
    Press({110, 110});
    // A shrink of 0.1 draws 100 units as 90 around the same centre, from 5 to 95. The rect used
    // for layout stays as it is.
    EXPECT_THAT(DrawnBounds(), IsRect(5, 5, 95, 95));
    EXPECT_THAT(RectOf("Ok"), IsRect(0, 0, 100, 100));
    Release({110, 110});
    // Leaves time for the button to grow back to its full size.
    RunSeconds(0.2);
    EXPECT_THAT(DrawnBounds(), IsRect(0, 0, 100, 100));

    Get<Button>("Ok").SetInteractable(false);
    // The disabled button swallows the tap: the one click is from before, and the world hears
    // nothing.
    TapOn("Ok");
    EXPECT_EQ(Drawn().Vertices()[0].grey, 255);
    EXPECT_EQ(std::pair(clicks, worldTaps), std::pair(1, 0));
}

TEST_F(UiControlsTest, AClickMayDestroyItsPage) {
    Show(R"(<Button name="Close"/>)");
    // The page goes away while its own click is still being handled, so nothing after the callback
    // may rely on the button.
    Get<Button>("Close").onClick.Add(root, [this] { root->DestroyNow(); });
    Tap(kMiddle);
    EXPECT_FALSE(root);
    EXPECT_FALSE(Inspect::HitTest(kMiddle).object);
}

TEST_F(UiControlsTest, InspectionFindsTheUncoveredPartOfAControl) {
    // Later siblings lie on top. Panel covers Buried completely but leaves a margin of Backdrop,
    // 60 units wide at the sides, and the press point has to be found there.
    Show(R"(<Button name="Backdrop"/><Button name="Buried" size="100"/>
            <Image name="Panel" size="600 1000"><Text name="Caption" text="x"/></Image>)");
    Listen("Backdrop");
    EXPECT_FALSE(Inspect::PressPoint(Get("Buried").Object()));
    EXPECT_FALSE(Inspect::HitTest(kMiddle).control);
    ASSERT_EQ(Inspect::PressableControls().size(), 1u);
    Tap(Inspect::PressPoint(Get("Backdrop").Object()).value());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, OnAWorldCanvasOnlyControlsTakeTouches) {
    const Ref<SceneObject> camera = Build(R"(<Camera name="Eye" rotation="35 45 0" orthographicSize="6.4"/>)");
    // Moves the camera back along its view, so that the canvas at the origin is in front of it and
    // in the middle of the screen.
    camera->SetPosition(camera->Forward() * -20.0f);
    root = Build(R"(<Canvas name="World" mode="world" rotation="35 45 0" scale="0.01">
                      <Image name="Gauge" color="#ffffff" size="100"/><Button name="Free" size="100"/>
                    </Canvas>)");
    // With 12.8 world units over 1280 pixels, 2 units to the right are 200 pixels: the centre
    // moves from 360 to 560. The 3 units forward change only the depth, which doesn't show in an
    // orthographic view.
    Get("Free").Object().SetPosition(camera->Right() * 2.0f + camera->Forward() * 3.0f);
    EXPECT_THAT(RectOf("Free"), IsRect(510, 590, 610, 690));
    EXPECT_EQ(Drawn().Batches().at(0).state.space, UiSpace::World);

    Listen("Free");
    TapOn("Free");
    // An image without a control doesn't stop a touch on a world canvas, so this tap goes to the
    // world.
    TapOn("Gauge");
    EXPECT_EQ(std::pair(clicks, worldTaps), std::pair(1, 1));

    // Even with a negative order, a screen canvas lies over the world canvas and takes the tap
    // meant for Free.
    Build(R"(<Canvas name="Screen" mode="screen" order="-5"><Image name="Page"/></Canvas>)");
    TapOn("Free");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, AGroupKeepsOneToggleOnAndCodeFiresEventsToo) {
    Show(R"(<ToggleGroup name="Tabs">
              <Toggle name="A" isOn="true" anchor="left" size="100"/>
              <Toggle name="B" anchor="right" size="100"><Image name="On"/></Toggle>
            </ToggleGroup>)");
    std::string heard;
    for (const std::string name : {"A", "B"})
        Get<Toggle>(name).onValueChanged.Add(root, [&heard, name](bool isOn) { heard += name + (isOn ? "+" : "-"); });
    EXPECT_FALSE(Get("On").Object().IsActiveSelf());

    TapOn("B");
    // A second tap on the toggle that is on changes nothing and fires no event, as the group would
    // be left with none.
    TapOn("B");
    EXPECT_TRUE(Get("On").Object().IsActiveSelf());
    Get<Toggle>("A").SetIsOn(true);
    // Turns A off as well, but silently: the events heard end with A+.
    Get<Toggle>("B").SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "A-B+B-A+");
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
}

TEST_F(UiControlsTest, ASliderFollowsTheFingerInSteps) {
    Show(R"(<Slider name="Volume" anchor="bottom-left" size="400 60" maxValue="4" value="1" wholeNumbers="true">
              <Image name="Fill"/><Image name="Handle" size="20"/>
            </Slider>)");
    // Value 1 of 4 lies at 100 of the 400 units, so a handle 20 wide reaches from 90 to 110.
    EXPECT_THAT(RectOf("Handle"), IsRect(90, 20, 110, 40));
    std::vector<float> heard;
    Get<Slider>("Volume").onValueChanged.Add(root, [&](float value) { heard.push_back(value); });
    // The press at 210 rounds to step 2. The finger then leaves the slider, which still follows
    // it, and past the right end the value stays at 4.
    Drag({210, 30}, {700, 300});
    Release({700, 300});
    EXPECT_THAT(heard, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 1);
}

} // namespace
} // namespace Engine
