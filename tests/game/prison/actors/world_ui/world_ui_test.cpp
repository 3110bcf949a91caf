/*
 * Opens widgets over characters and rooms in the running game and checks which of them show, where
 * they stand on the screen and what a tap on them does. Widgets live on the shared WorldUI canvas,
 * not under the character, so the fixture finds them again by their position. They follow their
 * anchors and read their sources as frames run, so a test typically changes something, lets a
 * frame or a short wait pass and then looks.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/actors/world_ui/actor_bubble_manager.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/actors/world_ui/attribute_change.h"
#include "game/prison/actors/world_ui/attribute_change_process.h"
#include "game/prison/actors/world_ui/bubble_config.h"
#include "game/prison/actors/world_ui/bubble_room.h"
#include "game/prison/actors/world_ui/count_widgets.h"
#include "game/prison/actors/world_ui/marker_widgets.h"
#include "game/prison/actors/world_ui/pressure_value.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/inmates/prisoners_fixture.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "support/test_shapes.h"

#include <map>

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::Vec3;
using testing::ElementsAre;

class WorldUiTest : public PrisonersFixture {
protected:
    // At a higher speed the short waits below would cover more play than the checks allow for, so
    // the scale is set to 1 once the base fixture has done its part.
    void SetUp() override {
        PrisonersFixture::SetUp();
        AppUtil::ScaleTime(1);
        Look(12);
    }

    void Look(float size) {
        CameraManager::Instance()->CurrLevelCameraController()->DirectSet(kStage, size);
        game.Wait(0.5);
    }

    /// A character with no behaviour, so that only the test opens his widgets.
    static ActorWorldUi& Dummy(float step = 0) {
        // `step` moves him by (step, 0, -step) from the stage. Two dummies need different steps,
        // because Over tells widgets apart only by where they stand.
        const auto dummy = Engine::Instantiate(Engine::Template("actors/ActorBase"));
        dummy->SetPosition(kStage + Vec3(step, 0, -step));
        return *dummy->GetComponent<ActorWorldUi>();
    }

    /// His open widget of that kind, shown or not.
    template <class Widget>
    static Ref<Widget> Over(const ActorWorldUi& hub) {
        // Height is ignored, as widgets float above their owner; in x and z together they may
        // differ by less than 0.01. Without a match the result is null.
        for (const auto& widget : WorldUI::Instance()->ImageParent()->GetComponentsInChildren<Widget>()) {
            const Vec3 offset = widget->Object().Position() - hub.Object().Position();
            if (std::abs(offset.x) + std::abs(offset.z) < 0.01f)
                return widget;
        }
        return {};
    }

    // A hidden widget stays open with scale 0, so this can be false for two reasons: closed or
    // merely hidden. Where the difference matters, the tests ask Over itself.
    template <class Widget>
    static bool IsShown(const ActorWorldUi& hub) {
        const Ref<Widget> widget = Over<Widget>(hub);
        return widget && widget->Object().LocalScale().x > 0;
    }

    template <class T>
    static Ref<T> PartOf(const Ref<WorldUiBase>& widget, std::string_view name) {
        return widget->Object().FindDescendant(name)->GetComponent<T>();
    }

    /// Moves him on the ground so that the middle of his bubble comes to that screen point.
    static void BringBubbleTo(ActorWorldUi& hub, Engine::Vec2 screen) {
        // Follows the ray down to height 0. From a height of 10 with a direction of -0.5 in y it
        // goes 10 / 0.5 = 20 along the ray.
        const auto onGround = [](Engine::Vec2 point) {
            const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(point);
            return ray.At(-ray.origin.y / ray.direction.y);
        };
        // The move is measured from where the body stands now, not from him. The view is
        // orthographic, so a shift on the ground shifts the bubble by the same amount on the
        // screen whatever its height.
        const Engine::Vec2 now = BubbleBody(hub).ScreenCenter();
        hub.Object().SetPosition(hub.Object().Position() + onGround(screen) - onGround(now));
    }

    static Engine::RectTransform& BubbleBody(const ActorWorldUi& hub) {
        return *PartOf<Engine::RectTransform>(Over<WUI_Bubble>(hub), "SpeechBubble");
    }

    static float BubbleAlpha(const ActorWorldUi& hub) {
        return Over<WUI_Bubble>(hub)->Object().GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    static constexpr Vec3 kStage{-8, 0, -8};
};

TEST_F(WorldUiTest, OnlyTheHighestWidgetShowsAndTheOthersWorkOn) {
    ActorWorldUi& hub = Dummy();
    float elapsed = 1;
    hub.ShowRunTips();
    hub.ShowCountDown([] { return 4.0f; }, [&] { return elapsed; }, {});
    hub.ShowCleanClothesCount([] { return 3; });
    hub.ShowBubble("First words");
    // A bubble already open keeps its words, so the second request changes nothing. The countdown
    // below it is hidden but goes on reading `elapsed`.
    hub.ShowBubble("Second words");
    elapsed = 3;
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("First words"));
    EXPECT_FALSE(IsShown<InteractionCountDownItem>(hub));

    hub.Hide();
    hub.ShowHp();
    game.Frame();
    EXPECT_FALSE(IsShown<WUI_Hp>(hub) || IsShown<WUI_Bubble>(hub));
    EXPECT_TRUE(game.Shows("×3"));

    // Hp ranks above the bubble, the bubble above the countdown and the countdown above the run
    // tips; closing the upper ones brings up the next.
    hub.Show();
    EXPECT_TRUE(IsShown<WUI_Hp>(hub));
    EXPECT_FALSE(IsShown<WUI_Bubble>(hub));
    hub.CloseHp();
    hub.CloseBubble();
    EXPECT_TRUE(IsShown<InteractionCountDownItem>(hub));
    EXPECT_FALSE(IsShown<RunTips>(hub));
    // No frame has run since the countdown came up, so 3 of 4 seconds = 0.75 was set while it was
    // hidden.
    EXPECT_FLOAT_EQ(PartOf<Engine::Image>(Over<InteractionCountDownItem>(hub), "fillImage")->FillAmount(), 0.75f);
    hub.CloseCountDown();
}

TEST_F(WorldUiTest, AFoodTagOverARoomCountsForPrisonersAndSaysWhenThereIsEnough) {
    const Ref<Engine::SceneObject> anchor = Engine::SceneObject::Create("Larder");
    anchor->SetPosition(kStage);
    std::pair<int, int> portions{3, 4};
    // The last argument makes the tag count for prisoners: it shows their icon and colours the
    // text when there is enough, as with 6 of 4 but not with 3 of 4.
    const auto tag = WUI_FoodCount::New(
        anchor, [&] { return portions; }, {}, true);
    const auto text = [&] { return PartOf<Engine::Text>(tag, "CountText")->GetText(); };
    game.Frame();
    EXPECT_EQ(text(), "3/4") << "Still the count as it stands";
    EXPECT_TRUE(PartOf<Engine::Image>(tag, "PerPrisoner")->Object().IsActiveInHierarchy());
    portions = {6, 4};
    game.Frame();
    EXPECT_THAT(text(), testing::MatchesRegex("<color=#[0-9a-fA-F]+>6/4</color>"));
    tag->Close();

    // The same tag from the pool over a cook counts his loads, with nothing to be enough for.
    const auto load = WUI_FoodCount::New(anchor, [] { return std::pair(6, 4); });
    game.Frame();
    EXPECT_EQ(PartOf<Engine::Text>(load, "CountText")->GetText(), "6/4");
    EXPECT_FALSE(PartOf<Engine::Image>(load, "PerPrisoner")->Object().IsActiveInHierarchy());
    load->Close();
}

TEST_F(WorldUiTest, CountTagsThatWouldMeetStackAndAreDrawnAboveTheSigns) {
    const Ref<Engine::SceneObject> kitchen = Engine::SceneObject::Create("Kitchen");
    kitchen->SetPosition(kStage);
    const Ref<Engine::SceneObject> cook = Engine::SceneObject::Create("Cook");
    cook->SetPosition(kStage + Vec3(0.1f, 0, 0));
    ActorWorldUi& prisoner = Dummy();
    prisoner.InitReleaseFromPrisonUI({&prisoner, [] {}});
    const auto room = WUI_FoodCount::New(
        kitchen, [] { return std::pair(6, 4); }, {}, true);
    const auto load = WUI_FoodCount::New(cook, [] { return std::pair(2, 4); });
    const auto clothes = CleanClothesCount::New(kitchen, [] { return 3; });
    const auto rectOf = [&](const Ref<WorldUiBase>& tag) {
        return PartOf<Engine::RectTransform>(tag, "Tag")->ScreenRect();
    };
    game.Frame();
    // Taken after the first frame and compared in the next three: a layout that started from the
    // tags' last shifted places could push them a little further each time.
    const Engine::Rect first = rectOf(room);
    for (int frame = 0; frame < 3; ++frame) {
        game.Frame();
        const std::vector<Engine::Rect> rects{rectOf(room), rectOf(load), rectOf(clothes)};
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_TRUE(rects[i].Intersection(rects[j]).IsEmpty()) << i << " and " << j;
        EXPECT_EQ(rectOf(room), first) << "It does not creep";
    }
    // Separate parents keep the counts on top: signs hang under ImageParent, where Over finds
    // them, and count tags under TextParent.
    for (const Ref<WorldUiBase>& tag : std::initializer_list<Ref<WorldUiBase>>{room, load, clothes})
        EXPECT_EQ(tag->Object().Parent(), WorldUI::Instance()->TextParent());

    // Alone again, each sits on its anchor.
    room->Close();
    clothes->Close();
    const Engine::Vec2 under = Engine::Camera::Main()->WorldToScreenPoint(cook->Position());
    game.Frame();
    // One frame is enough to undo the stacking: the middle of the tag's lower edge is back within
    // one pixel of the anchor's screen point.
    EXPECT_NEAR(rectOf(load).Center().x, under.x, 1);
    EXPECT_NEAR(rectOf(load).min.y, under.y, 1);
    load->Close();
}

TEST_F(WorldUiTest, AHiddenReleaseButtonStaysHisAndMakesWay) {
    ActorWorldUi& first = Dummy(-2);
    ActorWorldUi& second = Dummy(2);
    std::string released;
    // Before Init there is no sign to show, so the call reports false.
    EXPECT_FALSE(first.SetReleaseFromPrisonUI(true));
    first.InitReleaseFromPrisonUI({&first, [&] { released += "first "; }});
    first.ShowHp();
    EXPECT_FALSE(IsShown<WUI_Hp>(first));
    // Hiding the sign does not give it up: the bar beneath it comes up, and a later true shows the
    // sign again with its callback.
    first.SetReleaseFromPrisonUI(false);
    EXPECT_TRUE(IsShown<WUI_Hp>(first));

    second.InitReleaseFromPrisonUI({&second, [&] { released += "second "; }});
    EXPECT_TRUE(first.SetReleaseFromPrisonUI(true));
    game.Frame();
    // The two signs carry the same name. The first tap must remove its sign, or the second tap
    // could reach it again instead of the other one.
    game.Tap("ReleaseButton");
    game.Tap("ReleaseButton");
    EXPECT_EQ(released, "first second ");
    EXPECT_FALSE(game.Locate("ReleaseButton"));
}

TEST_F(WorldUiTest, AReleaseSignTappedOverARoomPageOrAsThePageClosesIsPressed) {
    constexpr int kKitchen = 210103;
    const Ref<RoomInstance> kitchen = RoomInstanceManager::Current()->GetRoomInstance(kKitchen);
    int released = 0;
    const auto signedUpNear = [&](float step) {
        auto& hub = Dummy();
        hub.Object().SetPosition(kitchen->Object().Position() + Vec3(step, 0, -step));
        hub.InitReleaseFromPrisonUI({&hub, [&] { ++released; }});
        return PartOf<Engine::RectTransform>(Over<ReleasedFromPrisonUI>(hub), "ReleaseButton");
    };
    const auto sign = signedUpNear(0);

    // Over the open page: the tap closes the page, and then does what the sign says.
    kitchen->OpenSelectedUi();
    game.Until("ItemUpgradePage");
    game.Wait(1);
    ASSERT_TRUE((Engine::Rect{Engine::Vec2(0), Engine::Screen::Size()}).Contains(sign->ScreenCenter()));
    game.TapAt(sign->ScreenCenter());
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("ItemUpgradePage"));
    EXPECT_EQ(released, 1);

    // As the page fades, and while the main page comes back and the camera slides.
    for (const double after : {0.0, 0.1, 0.3}) {
        // Gives steps of 1.5, 1.9 and 2.7, so the new sign does not stand on the spot of an
        // earlier one.
        const auto next = signedUpNear(1.5f + static_cast<float>(after) * 4);
        kitchen->OpenSelectedUi();
        game.Until("ItemUpgradePage");
        game.Wait(1);
        const int before = released;
        game.Tap("closeButton");
        game.Wait(after);
        // The place is read only at the tap, since the camera may have moved the sign since the
        // close.
        game.TapAt(next->ScreenCenter());
        game.Wait(1);
        EXPECT_EQ(released, before + 1) << after << " s after the close";
    }
}

// A prisoner who waits to go home under a button of the hub or under the top bar: his sign stands aside, clear of
// them, and is tapped there.
TEST_F(WorldUiTest, AReleaseSignUnderTheHubStandsAsideWhereItCanBeTapped) {
    game.Until("MainPage");
    Look(12);
    ActorWorldUi& hub = Dummy();
    int released = 0;
    hub.InitReleaseFromPrisonUI({&hub, [&] { ++released; }});
    game.Wait(0.3);
    const auto sign = PartOf<Engine::RectTransform>(Over<ReleasedFromPrisonUI>(hub), "ReleaseButton");
    const auto onGround = [](Engine::Vec2 point) {
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(point);
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    const auto bringSignTo = [&](Engine::Vec2 screen) {
        // From the clear middle of the screen, where the sign stands over him.
        hub.Object().SetPosition(hub.Object().Position() + onGround(Engine::Screen::Size() / 2.0f) -
                                 onGround(sign->ScreenCenter()));
        game.Wait(0.2);
        // Measured anew from the middle. Near a button the sign is pushed aside, and an offset
        // taken there would put him beside the target.
        hub.Object().SetPosition(hub.Object().Position() + onGround(screen) - onGround(sign->ScreenCenter()));
        game.Wait(0.3);
    };
    const auto* page = UIManager::Instance()->GetPage(UIPageID::MainPage).Get();
    for (const std::string_view name : {"btnSetting", "btnOfficers", "btnPrisoners", "questButton"}) {
        const Engine::Ref<Engine::SceneObject> button = page->Object().FindDescendant(name);
        // A hidden button would not push the sign aside, so the checks after it would prove
        // nothing.
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << name;
        const Engine::Rect rect = button->GetComponent<Engine::RectTransform>()->ScreenRect();
        bringSignTo(rect.Center());
        EXPECT_TRUE(sign->ScreenRect().Intersection(rect).IsEmpty()) << name;
        EXPECT_TRUE(BubbleRoom::IsClear(sign->ScreenRect(), BubbleRoom::HubAreas())) << name;
    }
    bringSignTo({Engine::Screen::Size().x / 2, Engine::Screen::Size().y - 40});
    EXPECT_TRUE(BubbleRoom::IsClear(sign->ScreenRect(), BubbleRoom::HubAreas())) << "Under the top bar";
    game.TapAt(sign->ScreenCenter());
    game.Wait(0.3);
    EXPECT_EQ(released, 1);
}

TEST_F(WorldUiTest, ACharacterReusedInTheSameFrameInheritsNothing) {
    ActorWorldUi& hub = Dummy();
    hub.InitReleaseFromPrisonUI({});
    hub.ShowHp();
    hub.ShowBubble("Last words");
    hub.Hide();
    // Off and on within one frame: the hub has to close its widgets and forget Hide during the
    // switch itself, as no update comes between. Otherwise the old widgets would remain or the run
    // tips would stay hidden.
    hub.Object().SetActive(false);
    hub.Object().SetActive(true);
    hub.ShowRunTips();
    game.Frame();
    EXPECT_FALSE(Over<WUI_Hp>(hub) || Over<WUI_Bubble>(hub) || IsShown<ReleasedFromPrisonUI>(hub));
    EXPECT_TRUE(IsShown<RunTips>(hub));

    // The release sign is kept, only hidden: it can be shown without a second Init.
    EXPECT_TRUE(hub.SetReleaseFromPrisonUI(true));
    EXPECT_TRUE(IsShown<ReleasedFromPrisonUI>(hub));
}

TEST_F(WorldUiTest, ButtonsCanBeHitAtBothEndsOfTheZoom) {
    ActorWorldUi& hub = Dummy();
    hub.InitReleaseFromPrisonUI({});
    const Engine::Vec2 range = CameraManager::Instance()->CurrLevelCameraController()->GetOrthoCamera()->sizeMinMax;
    // A touch 32 pixels from the middle in both x and y must still hit, which asks for an area of
    // about 64 pixels each way, while the button is drawn at most 90 high at either end.
    for (const float size : {range.x, range.y}) {
        Look(size);
        const auto button = PartOf<Engine::RectTransform>(Over<ReleasedFromPrisonUI>(hub), "ReleaseButton");
        EXPECT_LE(button->ScreenRect().Size().y, 90) << "It buries the prison at " << size;
        for (const Engine::Vec2 reach : {Engine::Vec2(32, 32), Engine::Vec2(-32, -32)})
            EXPECT_TRUE(button->IsTouchedAt(button->ScreenCenter() + reach)) << size;
    }
}

TEST_F(WorldUiTest, ChangesPlayOneValueAtATimeAndThenTheWidgetCloses) {
    ActorWorldUi& hub = Dummy();
    // Each value that changes plays alone and rounded to a whole number: 3.6 gives +4 and 2.5
    // gives +3. The second call waits behind the first instead of replacing it.
    hub.ShowAttributeChange({.Cleanliness = 3.6f, .Mood = -2});
    hub.ShowAttributeChange({.Satiety = 2.5f});
    std::vector<std::string> played;
    game.WaitUntil(
        [&] {
            const auto widget = Over<AttributeChange>(hub);
            if (!widget)
                return true;
            const std::string& text = PartOf<Engine::Text>(widget, "ValueText")->GetText();
            if (played.empty() || played.back() != text)
                played.push_back(text);
            return false;
        },
        "the values to run out", 10);
    EXPECT_THAT(played, ElementsAre("+4", "-2", "+3"));
}

TEST_F(WorldUiTest, BarsShowTheMovingValueAndTheFinalOne) {
    PrisonerController& prisoner = Arrive();
    prisoner.Record->Attributes.SetPercentage(0.5f);
    const PrisonerAttributes& most = GameConfig::Instance().MaxPrisonerAttributes;
    ActorWorldUi& hub = Dummy();
    hub.ShowAttributeChangeProcess(
        prisoner, {.Satiety = most.Satiety / 10, .Mood = -most.Mood / 10}, 4, [] { return 1.0f; }, 2);

    std::vector<float> fills;
    for (const auto& bar :
         Over<AttributeChangeProcess>(hub)->Object().GetComponentsInChildren<AttributeChangeProcessBar>()) {
        for (const char* name : {"BottomProcess", "TopProcess"})
            fills.push_back(bar->Object().FindDescendant(name)->GetComponent<Engine::Image>()->FillAmount());
    }
    // Both values start at 0.5. A tenth counted twice makes a change of 0.2, so the final values
    // are 0.7 and 0.3; with 1 of 4 gone a quarter of it, 0.05, is done, which gives 0.55 and 0.45.
    // The bottom bar holds the larger of the two, so that it shows beyond the top one: the final
    // value when rising, the moving one when falling.
    EXPECT_THAT(fills, testing::Pointwise(testing::FloatNear(1e-4f), {0.7f, 0.55f, 0.45f, 0.3f}));
}

TEST_F(WorldUiTest, TheGaugeShowsHisComplaintsInTurn) {
    PrisonerController& prisoner = Arrive();
    PrisonerAttributes& attributes = prisoner.Record->Attributes;
    // Satiety at exactly 0.5 brings no complaint and Health at 0.49 does. Which complaints are
    // listed also depends on the pressure: none at 0.5, the attributes at 0.75, and Angry in front
    // of them at 0.8.
    attributes.SetPercentage({.Cleanliness = 0.2f, .Satiety = 0.5f, .Health = 0.49f});
    using enum PrisonerWorldPressureType;
    EXPECT_THAT(PressureWarnings(0.5f, attributes), ElementsAre());
    EXPECT_THAT(PressureWarnings(0.75f, attributes), ElementsAre(Cleanliness, Health));
    EXPECT_THAT(PressureWarnings(0.8f, attributes), ElementsAre(Angry, Cleanliness, Health));

    prisoner.FinalPressureCache = 0.8f;
    ActorWorldUi& hub = Dummy();
    hub.ShowPressureValue(prisoner);
    const auto gauge = Over<PressureValue>(hub);
    std::vector<bool> isAngry;
    // The opened gauge already shows the first of the three complaints; each SetCurrentState steps
    // to the next, and the fourth turn is back at Angry. In each turn exactly one of the two
    // images is on.
    for (int turn = 0; turn < 4; ++turn) {
        isAngry.push_back(gauge->Object().Find("AngryImage")->IsActiveSelf());
        EXPECT_NE(gauge->Object().Find("AttributesImage")->IsActiveSelf(), isAngry.back());
        gauge->SetCurrentState();
    }
    EXPECT_THAT(isAngry, ElementsAre(true, false, false, true));
}

// A widget is set on its anchor again only when something moved: the anchor, the canvas or the widget itself.
TEST_F(WorldUiTest, AWidgetThatStoodStillFollowsWhateverMovesNext) {
    ActorWorldUi& hub = Dummy();
    hub.ShowHp();
    // The first frame places the widget; the second passes with nothing moved, so the widget is at
    // rest when the moves below begin.
    game.Frame();
    game.Frame();
    const Ref<WUI_Hp> widget = Over<WUI_Hp>(hub);
    ASSERT_TRUE(widget);
    const Vec3 above = widget->Object().Position() - hub.Object().Position();
    // Each is moved alone, and one frame must restore the old offset. For the anchor the widget
    // has to come along, for the other two it has to go back.
    Engine::SceneObject* const moved[] = {&hub.Object(), &widget->Object(), WorldUI::Instance()->ImageParent().Get()};
    for (Engine::SceneObject* const object : moved) {
        object->SetLocalPosition(object->LocalPosition() + Vec3(0.5f, 0, -0.25f));
        game.Frame();
        EXPECT_TRUE(IsNear(widget->Object().Position() - hub.Object().Position(), above)) << object->Name();
    }
}

TEST_F(WorldUiTest, ACountFollowsItsSourceUntilItsAnchorGoes) {
    ActorWorldUi& hub = Dummy();
    int portions = 7;
    hub.ShowFoodCount([&] { return std::pair(portions, 91); });
    portions = 6;
    game.Frame();
    EXPECT_TRUE(game.Shows("6/91"));
    // Once the anchor is switched off the source no longer changes the text: the tag keeps 6
    // though the count is 5. It stays open until the hub closes it, which also works while the hub
    // is off.
    hub.Object().SetActive(false);
    portions = 5;
    game.Frame();
    EXPECT_TRUE(game.Shows("6/91"));
    hub.CloseFoodCount();
    EXPECT_FALSE(game.Shows("/91"));
}

TEST_F(WorldUiTest, EveryActivityHasLinesInBothLanguages) {
    std::map<ActorBubbleType, std::vector<int>> lines;
    for (const ActorBubbleInfo& row : TableManager::TbBubble().DataList())
        lines[row.BubbleType] = row.TextList;
    for (const char* language : {"en", "zh"}) {
        const Loc::TermTable terms = Loc::ReadTerms(language);
        // Starts at 1, so the value 0 needs no lines, and stops at FactotumIdle: a type added
        // after it would not be checked.
        for (int type = 1; type <= static_cast<int>(ActorBubbleType::FactotumIdle); ++type) {
            // A type without a row gets an empty list from this indexing, so it fails the check
            // below instead of throwing.
            const std::vector<int>& ids = lines[static_cast<ActorBubbleType>(type)];
            EXPECT_FALSE(ids.empty()) << type;
            for (const int id : ids)
                EXPECT_TRUE(terms.Find("ActorBubble_" + std::to_string(id))) << language << ' ' << id;
        }
    }
}

TEST_F(WorldUiTest, BubblesAreFewAndShortAndEachKindWaitsItsTurn) {
    Admit();
    Admit();
    AppUtil::ScaleTime(kTopSpeed);
    const BubbleConfig& config = BubbleConfig::Instance();
    const ActorBubbleManager& bubbles = *ActorBubbleManager::Instance();
    ActorBubbleManager::Instance()->ResetAll();

    std::map<BubbleActorType, std::vector<double>> spokenAt;
    for (double now = 0; now < 60; now += Dev::TouchDriver::kFrameSeconds * kTopSpeed) {
        game.Frame();
        const auto& speakers = bubbles.BubbleShowedActors();
        ASSERT_LE(std::ssize(speakers), config.ActorBubbleMaxCount);
        // The bubbles on the canvas must match the manager's list, so none may outlive its
        // speaker's turn.
        ASSERT_EQ(WorldUI::Instance()->Object().GetComponentsInChildren<WUI_Bubble>().size(), speakers.size());
        for (const auto& speaker : speakers) {
            ASSERT_LE(speaker->WorldUi->BubbleTimeCount, config.ActorBubbleLastTime);
            // A time of 0 marks a bubble that has just opened; later frames of the same bubble are
            // not recorded.
            if (speaker->WorldUi->BubbleTimeCount == 0)
                spokenAt[speaker->ActorType].push_back(now);
        }
    }

    EXPECT_GE(spokenAt[BubbleActorType::Prisoner].size(), 3u);
    EXPECT_GE(spokenAt.size(), 3u);
    for (const auto& [kind, times] : spokenAt) {
        const int cooldown = kind == BubbleActorType::Prisoner ? config.PrisonerActorBubbleCD : config.ActorBubbleCD;
        // Gaps are measured from start to start within one kind, and one may fall short of the
        // cooldown by up to 1.01 seconds.
        for (std::size_t turn = 1; turn < times.size(); ++turn)
            EXPECT_GE(times[turn] - times[turn - 1], cooldown - 1.01);
    }
}

TEST_F(WorldUiTest, ABubbleFadesWhileTheHubsButtonsWouldCutItAndReturnsInTheClear) {
    game.Until("MainPage");
    Look(12);
    ActorWorldUi& hub = Dummy();
    hub.ShowBubble("Mind the step");
    game.Wait(0.5);
    ASSERT_TRUE(Over<WUI_Bubble>(hub)->IsClear());
    EXPECT_FLOAT_EQ(BubbleAlpha(hub), 1);

    const auto* page = UIManager::Instance()->GetPage(UIPageID::MainPage).Get();
    for (const std::string_view button : {"btnSetting", "btnPrisoners", "questButton"}) {
        const auto& rect = *page->Object().FindDescendant(button)->GetComponent<Engine::RectTransform>();
        // The faded bubble keeps its place on the canvas, so it can still be measured and moved.
        // IsClear gives the verdict, and after 0.3 seconds the fade must have run its full way to
        // 0.
        BringBubbleTo(hub, rect.ScreenCenter());
        game.Wait(0.3);
        EXPECT_FALSE(Over<WUI_Bubble>(hub)->IsClear()) << button;
        EXPECT_FLOAT_EQ(BubbleAlpha(hub), 0) << button;
    }
    // The buttons are found again when the hub changes: hidden, they no longer cut it, and do again when shown.
    BringBubbleTo(hub,
                  page->Object().FindDescendant("btnSetting")->GetComponent<Engine::RectTransform>()->ScreenCenter());
    for (const bool isShown : {false, true}) {
        page->Object().FindDescendant("Menu")->SetActive(isShown);
        game.Wait(0.3);
        EXPECT_EQ(Over<WUI_Bubble>(hub)->IsClear(), !isShown) << isShown;
    }
    BringBubbleTo(hub, Engine::Screen::Size() / 2.0f);
    game.Wait(0.3);
    EXPECT_TRUE(Over<WUI_Bubble>(hub)->IsClear());
    EXPECT_FLOAT_EQ(BubbleAlpha(hub), 1);

    // The top bar cuts it too, though it is no button.
    BringBubbleTo(hub, {Engine::Screen::Size().x / 2, Engine::Screen::Size().y - 40});
    game.Wait(0.3);
    EXPECT_FLOAT_EQ(BubbleAlpha(hub), 0);
    hub.CloseBubble();
}

// At an edge the bubble stays whole on the screen, its tail on its body and hanging towards the speaker: at a side
// the tail stands nearer to him than the body's middle does, at the top it hangs under the body. Over a speaker out of
// sight beyond an edge it is not brought onto the screen to point at nobody.
TEST_F(WorldUiTest, ABubbleAtAnEdgeOfTheScreenSlidesOntoItAndKeepsItsTailTowardsTheSpeaker) {
    ActorWorldUi& hub = Dummy();
    hub.ShowBubble("A line long enough to need the room of a good wide bubble");
    game.Wait(0.5);
    const Engine::Vec2 screen = Engine::Screen::Size();
    const struct Edge {
        const char* name;
        Engine::Vec2 at;
        bool isSide;
    } edges[] = {
        {"left", {0, screen.y / 2}, true},
        {"right", {screen.x, screen.y / 2}, true},
        {"top", {screen.x / 2, screen.y}, false},
        {"top left", {0, screen.y}, true},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        BringBubbleTo(hub, edge.at);
        game.Wait(0.1);
        const Engine::Rect body = BubbleBody(hub).ScreenRect();
        const auto& tail = *BubbleBody(hub).Object().FindDescendant("Tail")->GetComponent<Engine::RectTransform>();
        const Engine::Rect whole{glm::min(body.min, tail.ScreenRect().min), glm::max(body.max, tail.ScreenRect().max)};
        EXPECT_GE(whole.min.x, 0);
        EXPECT_LE(whole.max.x, screen.x);
        EXPECT_GE(whole.min.y, 0);
        EXPECT_LE(whole.max.y, screen.y);
        if (edge.isSide) {
            EXPECT_LT(std::abs(tail.ScreenCenter().x - edge.at.x), std::abs(body.Center().x - edge.at.x));
        }
        EXPECT_LT(tail.ScreenCenter().y, body.Center().y) << "The tail hangs under the body";
        EXPECT_TRUE(body.Intersection(tail.ScreenRect()).Width() > 0) << "The tail has come off";
    }
    // Over a speaker out of sight, beyond any edge, it stays away.
    for (const Engine::Vec2 away : {Engine::Vec2(screen.x / 2, screen.y + 300), Engine::Vec2(-400, screen.y / 2),
                                    Engine::Vec2(screen.x + 400, screen.y / 2)}) {
        SCOPED_TRACE(testing::Message() << away.x << " " << away.y);
        // From the middle, where nothing shifts the body, the next move carries the speaker the
        // full way past the edge.
        BringBubbleTo(hub, screen / 2.0f);
        game.Wait(0.1);
        BringBubbleTo(hub, away);
        game.Wait(0.1);
        EXPECT_TRUE(BubbleBody(hub).ScreenRect().Intersection({Engine::Vec2(0), screen}).IsEmpty())
            << "A bubble over a speaker out of sight came onto the screen";
    }
    hub.CloseBubble();
}

TEST(BubbleRoom, ABubbleIsMovedOnlyAsFarAsTheScreenNeeds) {
    const auto shift = [](float left, float right) {
        // 720 is the width of the screen and 8 the margin kept at either side. So a left edge of
        // -50 moves by 58 to 8, a right edge of 800 by -88 to 712, and a box 900 wide, which
        // cannot fit, has its middle moved from 350 to 360.
        return BubbleRoom::ShiftOntoScreen({{left, 0}, {right, 50}}, 720, 8);
    };
    EXPECT_FLOAT_EQ(shift(100, 400), 0);
    EXPECT_FLOAT_EQ(shift(-50, 250), 58);
    EXPECT_FLOAT_EQ(shift(600, 800), -88);
    EXPECT_FLOAT_EQ(shift(-100, 800), 10) << "Wider than the screen, it is centred";

    // The first box shares the corner from 90 to 100 with the area and is cut; the second only
    // shares its edge at x = 100.
    const std::vector<Engine::Rect> areas{{{0, 0}, {100, 100}}};
    EXPECT_FALSE(BubbleRoom::IsClear({{90, 90}, {200, 200}}, areas));
    EXPECT_TRUE(BubbleRoom::IsClear({{100, 0}, {200, 100}}, areas)) << "Touching edges do not cut it";
}

} // namespace
} // namespace Gaolwick
