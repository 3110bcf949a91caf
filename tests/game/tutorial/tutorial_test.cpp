// The guide engine in the real game: one guide at a time, forwarded taps that count only when taken, a script that
// stops on a missing piece without stopping the game, and saves around a guide. guide_triggers_test.cpp has when the
// guides begin, and minigame_guides_test.cpp the guides of official business.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "game/tutorial/guide_fixture.h"
#include "game/tutorial/pages/tutorial_comic_page.h"
#include "game/tutorial/pages/tutorial_pressure_page.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

#include <functional>

namespace Gaolwick {
namespace {

/// Shows an incident on its page, as the bell's tap does, and gives its first choice.
Engine::Ref<Engine::SceneObject> ShowAnIncidentsFirstChoice(Dev::GameDriver& game) {
    PrisonEventManager& events = *PrisonEventManager::Instance();
    events.StartEventDebug();
    EXPECT_TRUE(events.IsEventShowed());
    events.FocusEvent();
    game.Until("PrisonEventPage");
    game.Wait(0.5);
    return UIManager::Instance()->GetPage(UIPageID::PrisonEventPage)->Object().FindDescendant("choiceA");
}

Engine::Routine CountAfter(float seconds, int* done, bool isFault) {
    co_await Engine::RealSeconds(seconds);
    if (isFault)
        Need(Engine::Ref<Engine::SceneObject>(), "a page");
    ++*done;
}

/// A guide that runs a task of half a second beside one of a second, or beside one that fails at once.
Engine::Routine ParallelGuide(GuideId guide, int* done, bool isSubFault) {
    Tutorial().StartGuide(guide, GuideStep::Task_Start);
    std::vector<Engine::Routine> subTasks;
    subTasks.push_back(CountAfter(isSubFault ? 0.1f : 1, done, isSubFault));
    co_await Tutorial().Parallel(CountAfter(0.5f, done, false), std::move(subTasks));
    co_await Engine::RealSeconds(1);
    Tutorial().EndGuide();
}

/// A guide that only says its dialog.
Engine::Routine DialogGuide(GuideId guide, const TutorialDialog* dialog) {
    Tutorial().StartGuide(guide, GuideStep::Task_Start);
    co_await Tutorial().Dialog(*dialog);
    Tutorial().EndGuide();
}

/// The camera's steps one after another, with the frame in which each ends: setting it takes no frame, a move to where
/// it stands two, and a follow that is to stop at once none.
Engine::Routine CameraSteps(std::vector<std::int64_t>* frames, Engine::Ref<Engine::SceneObject> target,
                            std::vector<Engine::Vec3>* offsets) {
    const Engine::Ref<OrthoCamera> camera = CameraManager::Instance()->CurrLevelCameraController()->GetOrthoCamera();
    frames->push_back(Engine::Time::Frame());
    Tutorial().SetCameraPosition({.Position = target->Position(), .CameraSize = 9});
    frames->push_back(Engine::Time::Frame());
    co_await Tutorial().MoveCameraPosition({.Position = target->Position(), .CameraSize = 9});
    frames->push_back(Engine::Time::Frame());
    offsets->push_back(camera->FinalOffset());
    co_await Tutorial().CameraFollow({.Offset = Engine::Vec3(2, 0, 0), .CameraSize = 7}, target, [] { return true; });
    frames->push_back(Engine::Time::Frame());
    offsets->push_back(camera->FinalOffset());
    int followed = 0;
    co_await Tutorial().CameraFollow({.Offset = Engine::Vec3(2, 0, 0), .CameraSize = 7}, target,
                                     [&followed] { return ++followed > 60; });
    frames->push_back(Engine::Time::Frame());
}

/// Touches what the guides ask for until that guide runs.
void FollowUntilRunning(Dev::GameDriver& game, GuideId guide) {
    for (int touch = 0; !TutorialManager::IsGuideRunning(guide); ++touch) {
        ASSERT_LT(touch, 200) << "The guide " << Engine::EnumName(guide) << " never began";
        game.FollowGuides(1);
    }
}

class GuidedGame : public GameTest {
protected:
    GuidedGame() : GameTest({.tutorial = true}) {}
};

TEST_F(GuidedGame, ASecondGuideNeverTakesOverTheRunningOne) {
    ASSERT_TRUE(TutorialManager::IsGuideRunning(GuideId::Comic));
    EXPECT_THROW(Tutorial().StartGuide(GuideId::Trial, GuideStep::Trial_Start), GuideError);
    EXPECT_TRUE(TutorialManager::IsGuideRunning(GuideId::Comic));

    FollowUntilRunning(game, GuideId::Simulation);
    EXPECT_TRUE(Tutorial().CompletedGuides().contains(GuideId::Comic));
    EXPECT_FALSE(Tutorial().CompletedGuides().contains(GuideId::Trial));
}

// Nothing is saved while a guide runs, so a quit in the middle of one loses only what the guide did: the comic stays
// seen, and the opening begins again, with the bed that it upgraded back at its first level and the price refunded.
TEST_F(GuidedGame, AGameQuitInAGuideRunsItAgainFromItsStartAndLosesNothingElse) {
    FollowUntilRunning(game, GuideId::Simulation);
    const int cash = AccountManager::Instance()->CurrLevelCash();
    ItemInstance* bed = RoomInstanceManager::Current()->GetRoomInstance(210501)->ItemInstanceList().front().Get();
    const int level = bed->Level();
    for (int touch = 0; bed->Level() == level; ++touch) {
        ASSERT_LT(touch, 200) << "The opening never upgraded the bed";
        game.FollowGuides(1);
    }
    ASSERT_NE(AccountManager::Instance()->CurrLevelCash(), cash);

    Restart();
    EXPECT_TRUE(Tutorial().CompletedGuides().contains(GuideId::Comic));
    EXPECT_TRUE(TutorialManager::IsGuideRunning(GuideId::Simulation));
    EXPECT_FALSE(TutorialManager::IsGuideStepCompleted(GuideStep::Simulation_WaitCarriage)) << "It begins at its start";
    EXPECT_EQ(AccountManager::Instance()->CurrLevelCash(), cash);
    EXPECT_EQ(RoomInstanceManager::Current()->GetRoomInstance(210501)->ItemInstanceList().front()->Level(), level);

    game.FollowGuides();
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Simulation));
}

// A tap on a panel that is still coming in shows it whole, the next turns it, and taps less than a second apart count
// once. The tap after the last panel ends the comic, and the opening follows.
TEST_F(GuidedGame, TheComicShowsAPanelWholeTurnsItAndTakesCloseTapsAsOne) {
    const auto comic = UIManager::Instance()->GetPage<TutorialComicPage>(UIPageID::TutorialComicPage);
    ASSERT_TRUE(comic);
    const auto panel = [&](int number) { return comic->Object().FindDescendant("Panel" + std::to_string(number)); };
    game.WaitUntil([&] { return panel(1)->IsActiveSelf() && game.GuideTouch(); }, "the first panel");
    const Engine::Vec2 point = *game.GuideTouch();

    game.TapAt(point);
    game.TapAt(point);
    game.Wait(1.5);
    EXPECT_EQ(comic->CurrentIndex(), 0) << "The first tap showed the panel whole and the second came too soon";
    for (int number = 2; number <= 4; ++number) {
        game.TapAt(point);
        game.Wait(1.5);
        EXPECT_TRUE(panel(number)->IsActiveSelf());
        EXPECT_FALSE(panel(number - 1)->IsActiveSelf());
    }
    ASSERT_TRUE(TutorialManager::IsGuideRunning(GuideId::Comic));
    game.TapAt(point);
    game.Wait(0.1);
    EXPECT_TRUE(TutorialManager::IsGuideRunning(GuideId::Simulation)) << "One tap after the last panel ends the comic";
}

// A tap on a page that is still opening is lost on the page, so it must not count as done.
TEST_F(UnguidedGame, AForwardedClickCountsOnlyWhenItsPageTakesIt) {
    UIManager::Instance()->OpenPage(UIPageID::SettingsPage);
    const auto page = UIManager::Instance()->GetPage(UIPageID::SettingsPage);
    const Engine::Ref<Engine::SceneObject> close = page->Object().Find("Panel/closeBtn");
    ASSERT_TRUE(close);
    TutorialInputManager::Instance()->Show();
    const Engine::Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickAreaAndSync(close);
    const Engine::Vec2 point = button->Rectangle().ScreenCenter();

    game.TapAt(point);
    EXPECT_EQ(button->Clicks(), 0);
    EXPECT_TRUE(game.IsOpen("SettingsPage"));

    game.Until("SettingsPage");
    game.TapAt(point);
    EXPECT_EQ(button->Clicks(), 1);
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("SettingsPage")) << "The tap reached the close button";
    TutorialInputManager::Instance()->Hide();
}

// The mouse is a finger: its click is forwarded as a tap is. So is a finger's besides the first, as a control takes it.
TEST_F(UnguidedGame, AMouseClickAndAnotherFingersAreForwarded) {
    for (const int pointer : {Engine::Input::kMouse, 1}) {
        UIManager::Instance()->OpenPage(UIPageID::SettingsPage);
        game.Until("SettingsPage");
        const Engine::Ref<Engine::SceneObject> close =
            UIManager::Instance()->GetPage(UIPageID::SettingsPage)->Object().Find("Panel/closeBtn");
        ASSERT_TRUE(close);
        TutorialInputManager::Instance()->Show();
        const Engine::Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickAreaAndSync(close);
        const Engine::Vec2 point = button->Rectangle().ScreenCenter();
        const int clicks = button->Clicks();
        Engine::Input::Instance().Press(pointer, point);
        game.Wait(0.1);
        Engine::Input::Instance().Release(pointer, point);
        game.Wait(0.5);
        EXPECT_EQ(button->Clicks(), clicks + 1) << pointer;
        game.Wait(1);
        EXPECT_FALSE(game.IsOpen("SettingsPage")) << "The click reached the close button: " << pointer;
        TutorialInputManager::Instance()->Hide();
    }
}

// The camera's steps run while the game stands still: setting it takes no frame, a move to where it stands takes two,
// and a follow ends in the frame in which it is told to stop, having moved onto its target by then.
TEST_F(UnguidedGame, TheCamerasStepsTakeTheirFramesWhileTheGameStandsStill) {
    const Engine::Ref<OrthoCamera> camera = CameraManager::Instance()->CurrLevelCameraController()->GetOrthoCamera();
    const Engine::Ref<Engine::SceneObject> target(&RoomInstanceManager::Current()->GetRoomInstance(210501)->Object());
    Tutorial().PauseGame();
    game.Wait(0.1);
    std::vector<std::int64_t> frames;
    std::vector<Engine::Vec3> offsets;
    Tutorial().Start(CameraSteps(&frames, target, &offsets));
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[1], frames[0]);
    game.Wait(0.2);
    ASSERT_EQ(frames.size(), 4U);
    EXPECT_EQ(frames[2], frames[1] + 2);
    EXPECT_EQ(frames[3], frames[2]);
    EXPECT_EQ(offsets[1], offsets[0]) << "A follow that stops at once moves nothing";
    game.Wait(2);
    ASSERT_EQ(frames.size(), 5U);
    EXPECT_EQ(frames[4], frames[3] + 60);
    EXPECT_NEAR(glm::distance(camera->FinalOffset(), target->Position() + Engine::Vec3(2, 0, 0)), 0, 0.01);
    EXPECT_NEAR(camera->Size(), 7, 0.01);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Tutorial().StartGame();
}

// Forwarding buttons over two controls both hand on a press, and hiding the input layer lets both controls go, so that
// neither stays pressed.
TEST_F(UnguidedGame, HidingTheForwardingButtonsLetsTheirControlsGo) {
    game.Until("MainPage");
    Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::MainPage)->Object();
    TutorialInputManager& input = *TutorialInputManager::Instance();
    input.Show();
    std::vector<Engine::Ref<Engine::Button>> controls;
    std::vector<Engine::Vec2> points;
    for (const char* name : {"btnSetting", "btnStatistics"}) {
        const Engine::Ref<Engine::SceneObject> object = page.FindDescendant(name);
        controls.push_back(object->GetComponent<Engine::Button>());
        ASSERT_TRUE(controls.back()) << name;
        points.push_back(input.AddClickAreaAndSync(object)->Rectangle().ScreenCenter());
    }
    for (int finger = 0; finger < 2; ++finger)
        Engine::Input::Instance().Press(finger, points[finger]);
    game.Wait(0.1);
    for (const Engine::Ref<Engine::Button>& control : controls)
        EXPECT_EQ(control->CurrentState(), Engine::SelectionState::Pressed) << control->Object().Name();
    input.Hide();
    for (const Engine::Ref<Engine::Button>& control : controls)
        EXPECT_NE(control->CurrentState(), Engine::SelectionState::Pressed) << control->Object().Name();
    for (int finger = 0; finger < 2; ++finger)
        Engine::Input::Instance().Release(finger, points[finger]);
    game.Wait(0.5);
}

// Wherever a guide's finger points on the hub, from any side and in a window of either shape, neither the hand nor the
// ring around the control lies over a word that the control shows, such as a round button's caption under it; where a
// ring would cross one, a frame round the control and its words stands in its place.
TEST_F(UnguidedGame, TheFingerAndItsRingLeaveTheLabelsOfTheHubInSight) {
    game.Until("MainPage");
    Cheats::BuildEverything();
    const Engine::Vec2 before = game.Host().screenSize;
    TutorialInputManager& input = *TutorialInputManager::Instance();
    input.Show();
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    for (const Engine::Vec2 size : {Engine::Vec2(720, 1280), Engine::Vec2(1280, 720)}) {
        game.Host().screenSize = size;
        game.Wait(0.3);
        std::vector<Engine::Ref<Engine::Button>> controls;
        for (const UIPageID id : {UIPageID::MainPage, UIPageID::MainInfoBarPage})
            for (const auto& control : ScreenAreas::ButtonsOf(UIManager::Instance()->GetPage(id)->Object()))
                controls.push_back(control);
        // Frames pass while each is tried, and the hub's search for its buttons is made again as they do.
        for (const Engine::Ref<Engine::Button>& control : controls) {
            Engine::SceneObject& object = control->Object();
            std::vector<Engine::Rect> labels;
            for (const auto& text : object.GetComponentsInChildren<Engine::Text>())
                if (text->Object().IsActiveInHierarchy() && !text->GetText().empty())
                    labels.push_back(rectOf(text->Object()));
            if (!object.IsActiveInHierarchy() || labels.empty())
                continue;
            for (const FingerDirection direction : Engine::EnumValues<FingerDirection>()) {
                SCOPED_TRACE(testing::Message()
                             << size.x << "x" << size.y << " " << object.Name() << " " << Engine::EnumName(direction));
                const Engine::Ref<TutorialButton> button = input.AddClickAreaAndSync(Engine::Ref(&object));
                TutorialFingerConfig finger;
                finger.Direction = direction;
                button->ShowFinger(finger);
                const Engine::Ref<Engine::SceneObject> ring = button->FingerUi_Effect;
                const Engine::RectTransform& frame = *button->FingerUiBlueOutline_Effect;
                // The hand bobs and the ring swells: each is seen through a whole swing.
                for (int frameCount = 0; frameCount < 30; ++frameCount) {
                    for (const auto& part : button->FingerUi_Root->GetComponentsInChildren<Engine::Image>())
                        if (part->Object().IsActiveInHierarchy()) {
                            EXPECT_TRUE(ScreenAreas::IsClear(part->Rectangle().ScreenRect(), labels));
                        }
                    if (ring->IsActiveInHierarchy()) {
                        const Engine::Rect circle = rectOf(*ring);
                        for (const Engine::Rect& label : labels) {
                            const Engine::Vec2 nearest = glm::clamp(circle.Center(), label.min, label.max);
                            EXPECT_GE(glm::length(nearest - circle.Center()), circle.Width() / 2);
                        }
                    } else {
                        ASSERT_TRUE(frame.Object().IsActiveInHierarchy());
                        for (const Engine::Rect& label : labels)
                            EXPECT_TRUE(frame.ScreenRect().Contains(label.min) &&
                                        frame.ScreenRect().Contains(label.max));
                    }
                    game.Wait(1.0 / 60);
                }
                button->Hide();
            }
        }
    }
    input.Hide();
    game.Host().screenSize = before;
}

// The finger on an incident's first choice, from whichever side it is set to, lies on no other control of the page,
// such as the second choice under it, nor on the choice's own words, and its tip stays on the choice. In a room, whose
// box is far larger than a button, the tip touches the ring in the box's middle, from whichever side.
TEST_F(UnguidedGame, TheFingerOnAnIncidentsChoiceLiesOnNoOtherControlAndOnARoomMeetsItsRing) {
    ResumeAtNightBeforeTheCourtsGuide();
    const Engine::Ref<Engine::SceneObject> choice = ShowAnIncidentsFirstChoice(game);
    ASSERT_TRUE(choice);
    Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::PrisonEventPage)->Object();
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    std::vector<Engine::Rect> others;
    for (const auto& control : ScreenAreas::ButtonsOf(page))
        if (control->Object().IsActiveInHierarchy() && &control->Object() != choice.Get() &&
            !control->Object().IsChildOf(*choice) && control->Object().Name() != "Backdrop")
            others.push_back(rectOf(control->Object()));
    for (const auto& text : choice->GetComponentsInChildren<Engine::Text>())
        if (text->Object().IsActiveInHierarchy() && !text->GetText().empty())
            others.push_back(rectOf(text->Object()));
    const Engine::Bounds room = RoomInstanceManager::Current()->GetRoomInstance(210501)->ArtInfo().BoundBox;
    TutorialInputManager& input = *TutorialInputManager::Instance();
    input.Show();
    for (const FingerDirection direction : Engine::EnumValues<FingerDirection>()) {
        SCOPED_TRACE(Engine::EnumName(direction));
        TutorialFingerConfig finger;
        finger.Direction = direction;
        const Engine::Ref<TutorialButton> onChoice = input.AddClickAreaAndSync(choice);
        onChoice->ShowFinger(finger);
        game.Wait(2.0 / 60);
        const Engine::Vec2 tip(onChoice->FingerUi_Root->Position());
        EXPECT_TRUE(rectOf(*choice).Contains(tip));
        for (const auto& part : onChoice->FingerUi_Root->GetComponentsInChildren<Engine::Image>())
            if (part->Object().IsActiveInHierarchy()) {
                EXPECT_TRUE(ScreenAreas::IsClear(part->Rectangle().ScreenRect(), others)) << part->Object().Name();
            }
        onChoice->Hide();

        const Engine::Ref<TutorialButton> onRoom = input.AddClickArea(room);
        onRoom->ShowFinger(finger);
        game.Wait(2.0 / 60);
        ASSERT_TRUE(onRoom->FingerUi_Effect->IsActiveInHierarchy());
        const Engine::Rect ring = rectOf(*onRoom->FingerUi_Effect);
        EXPECT_LT(glm::distance(Engine::Vec2(onRoom->FingerUi_Root->Position()), ring.Center()), ring.Width() / 2)
            << "The finger touches the box where its ring stands";
        onRoom->Hide();
    }
    input.Hide();
}

// A finger set to touch a wide row near its left end, as the court's guide sets it on the hearing's options, is drawn
// in sight even where the row's words leave no room beside them on the screen.
TEST_F(UnguidedGame, AFingerSetOnAWideRowStaysOnTheScreen) {
    ResumeAtNightBeforeTheCourtsGuide();
    const Engine::Ref<Engine::SceneObject> choice = ShowAnIncidentsFirstChoice(game);
    ASSERT_TRUE(choice);
    const Engine::Rect screen{Engine::Vec2(0), Engine::Screen::Size()};
    TutorialInputManager& input = *TutorialInputManager::Instance();
    input.Show();
    TutorialFingerConfig finger;
    finger.Direction = FingerDirection::Right;
    finger.Offset = Engine::Vec2(-240, 0);
    const Engine::Ref<TutorialButton> button = input.AddClickAreaAndSync(choice);
    button->ShowFinger(finger);
    game.Wait(2.0 / 60);
    int seen = 0;
    for (const auto& part : button->FingerUi_Root->GetComponentsInChildren<Engine::Image>())
        if (part->Object().IsActiveInHierarchy() && part->Object().Name() == "Hand") {
            const Engine::Rect drawn = part->Rectangle().ScreenRect();
            EXPECT_EQ(drawn.Intersection(screen), drawn) << "The hand is drawn off the screen";
            ++seen;
        }
    EXPECT_EQ(seen, 1);
    button->Hide();
    input.Hide();
}

// The hole that the darkening leaves round a control of the hub shows its words as well, such as a round button's
// caption under it, in a window of either shape.
TEST_F(UnguidedGame, TheDarkeningLeavesTheWordsOfAnEmphasizedControlInSight) {
    game.Until("MainPage");
    Cheats::BuildEverything();
    const Engine::Vec2 before = game.Host().screenSize;
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    for (const Engine::Vec2 size : {Engine::Vec2(720, 1280), Engine::Vec2(1280, 720)}) {
        game.Host().screenSize = size;
        game.Wait(0.3);
        for (const UIPageID id : {UIPageID::MainPage, UIPageID::MainInfoBarPage})
            for (const auto& control : ScreenAreas::ButtonsOf(UIManager::Instance()->GetPage(id)->Object())) {
                const Engine::SceneObject& object = control->Object();
                if (!object.IsActiveInHierarchy())
                    continue;
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << object.Name());
                mask.Show();
                mask.Emphasize(*object.GetComponent<Engine::RectTransform>());
                game.Wait(2.0 / 60);
                ASSERT_EQ(mask.Holes().size(), 1u);
                // Laid over the control through its parent's space, the hole may miss its edges by a rounding.
                const Engine::Rect hole{mask.Holes().front().min - 0.01f, mask.Holes().front().max + 0.01f};
                for (const auto& text : object.GetComponentsInChildren<Engine::Text>())
                    if (text->Object().IsActiveInHierarchy() && !text->GetText().empty() && text->Alpha() > 0) {
                        const Engine::Rect words = text->Rectangle().ScreenRect();
                        EXPECT_TRUE(hole.Contains(words.min) && hole.Contains(words.max)) << text->GetText();
                    }
                mask.Hide();
            }
    }
    game.Host().screenSize = before;
}

// A click area that a guide lays again without a finger, as over an introduction page, shows nothing of the finger,
// ring or frame with which it last pointed at another control: an empty frame would stand in the middle of the page.
TEST_F(UnguidedGame, AClickAreaLaidAgainShowsNothingOfItsLastFinger) {
    game.Until("MainPage");
    TutorialInputManager& input = *TutorialInputManager::Instance();
    const Engine::Ref<Engine::SceneObject> clock =
        UIManager::Instance()->GetPage(UIPageID::MainInfoBarPage)->Object().FindDescendant("btnSchedule");
    ASSERT_TRUE(clock);
    for (const TutorialFingerEffectType effect : Engine::EnumValues<TutorialFingerEffectType>()) {
        SCOPED_TRACE(Engine::EnumName(effect));
        input.Show();
        TutorialFingerConfig finger;
        finger.EffectType = effect;
        input.AddClickAreaAndSync(clock)->ShowFinger(finger);
        game.Wait(0.1);
        input.Hide();
        input.Show();
        const Engine::Ref<TutorialButton> bare = input.AddClickArea(Engine::Rect{{0, 0}, game.Host().screenSize});
        game.Wait(0.1);
        for (const auto& image : bare->Object().GetComponentsInChildren<Engine::Image>())
            EXPECT_FALSE(image->Object().IsActiveInHierarchy()) << image->Object().Name();
        input.Hide();
    }
}

// While a guide holds every touch back and shows neither its dialog nor where to touch, as while its camera moves or
// its actors walk, a veil over the screen says so; where it shows the way, the finger or the holes do.
TEST_F(UnguidedGame, TouchesThatAGuideHoldsBackAreSeenHeldBack) {
    game.Until("MainPage");
    TutorialManager& guides = Tutorial();
    TutorialInputManager& input = *TutorialInputManager::Instance();
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    const Engine::Ref<Engine::SceneObject> veil = mask.Object().FindDescendant("Veil");
    ASSERT_TRUE(veil);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool isVeiled;
    };
    const std::vector<Case> cases = {
        {"the pages held back", [&] { guides.BlockGameRaycaster(true); }, true},
        {"the prison held back", [&] { guides.BlockGameSceneRaycaster(true); }, true},
        {"a finger shows where", [&] { guides.BlockGameRaycaster(true), input.Show(); }, false},
        {"holes show where", [&] { guides.BlockGameRaycaster(true), mask.Show(); }, false},
        {"nothing held back", [] {}, false},
    };
    for (const Case& held : cases) {
        held.set();
        game.Frame();
        EXPECT_FALSE(veil->IsActiveInHierarchy()) << "Not yet, between two steps: " << held.what;
        game.Wait(0.15);
        EXPECT_EQ(veil->IsActiveInHierarchy(), held.isVeiled) << held.what;
        guides.BlockGameRaycaster(false);
        guides.BlockGameSceneRaycaster(false);
        input.Hide();
        mask.Hide();
        game.Frame();
        EXPECT_FALSE(veil->IsActiveInHierarchy()) << "after " << held.what;
    }
}

// A hole and a forwarding button lie over their control and their room however the window turns or narrows, and the
// darkening's panes cover every pixel outside the holes once, with no light row along a hole's edge.
TEST_F(UnguidedGame, HolesAndButtonsFollowTheirTargetsAsTheWindowChangesItsSize) {
    game.Until("MainPage");
    Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::MainPage)->Object();
    const Engine::Ref<Engine::SceneObject> control = page.FindDescendant("btnSetting");
    ASSERT_TRUE(control);
    const Engine::RectTransform& controlRect = *control->GetComponent<Engine::RectTransform>();
    const Engine::Bounds room = RoomInstanceManager::Current()->GetRoomInstance(210501)->ArtInfo().BoundBox;
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    TutorialInputManager& input = *TutorialInputManager::Instance();
    mask.Show();
    input.Show();
    const Engine::Ref<TutorialMaskArea> controlHole = mask.Emphasize(controlRect);
    const Engine::Ref<TutorialMaskArea> roomHole = mask.Emphasize(room);
    const Engine::Ref<TutorialButton> controlButton = input.AddClickAreaAndSync(control);
    const Engine::Ref<TutorialButton> roomButton = input.AddClickArea(room);
    const Engine::Ref<Engine::SceneObject> panes = mask.Object().Find("MaskUi/Panes");
    ASSERT_TRUE(panes);

    const Engine::Vec2 before = game.Host().screenSize;
    const auto expectOver = [](const Engine::Rect& shown, const Engine::Rect& wanted, const char* what) {
        EXPECT_LT(glm::distance(shown.min, wanted.min) + glm::distance(shown.max, wanted.max), 0.1f) << what;
    };
    for (const Engine::Vec2 size : {Engine::Vec2(1280, 720), Engine::Vec2(360, 640), Engine::Vec2(450, 800)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        game.Wait(0.2);
        // A hole beside the control's whose top is rounded to the row under the control's hole, whose own bottom edge
        // lies on the middle of a row at this scale (462.5 pixels up in a window of 450 by 800).
        const Engine::Rect control = controlRect.ScreenRect();
        const Engine::Ref<TutorialMaskArea> beside =
            mask.Emphasize(Engine::Rect{control.min - Engine::Vec2(60, 30), control.min - Engine::Vec2(10, 0.3f)});
        game.Wait(0.1);
        const Engine::Rect roomOnScreen = TutorialUtility::ToWorldRect(room);
        Engine::Rect controlAndCaption = controlRect.ScreenRect();
        for (const auto& text : controlRect.Object().GetComponentsInChildren<Engine::Text>())
            if (text->Object().IsActiveInHierarchy() && !text->GetText().empty())
                controlAndCaption = {glm::min(controlAndCaption.min, text->Rectangle().ScreenRect().min),
                                     glm::max(controlAndCaption.max, text->Rectangle().ScreenRect().max)};
        expectOver(controlHole->RectTransform().ScreenRect(), controlAndCaption,
                   "the control's hole, with its caption");
        expectOver(controlButton->Rectangle().ScreenRect(), controlRect.ScreenRect(), "the control's button");
        expectOver(roomHole->RectTransform().ScreenRect(), roomOnScreen, "the room's hole");
        expectOver(roomButton->Rectangle().ScreenRect(), roomOnScreen, "the room's button");

        // The holes are laid on whole pixels.
        std::vector<Engine::Rect> holes;
        for (const Engine::Rect& hole : mask.Holes())
            holes.push_back(
                {{std::round(hole.min.x), std::round(hole.min.y)}, {std::round(hole.max.x), std::round(hole.max.y)}});
        std::vector<Engine::Rect> shown;
        for (int i = 0; i < panes->ChildCount(); ++i)
            if (panes->Child(i).IsActiveSelf())
                shown.push_back(panes->Child(i).GetComponent<Engine::RectTransform>()->ScreenRect());
        int faults = 0;
        for (int y = 0; y < static_cast<int>(size.y); ++y)
            for (int x = 0; x < static_cast<int>(size.x); ++x) {
                const Engine::Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const auto over =
                    std::ranges::count_if(shown, [&](const Engine::Rect& pane) { return pane.Contains(centre); });
                const bool isInHole =
                    std::ranges::any_of(holes, [&](const Engine::Rect& hole) { return hole.Contains(centre); });
                if (over != (isInHole ? 0 : 1))
                    ++faults;
            }
        EXPECT_EQ(faults, 0) << "pixels darkened twice, or left light outside the holes";
        beside->Hide();
    }
    game.Host().screenSize = before;
    game.Wait(0.2);
    mask.Hide();
    input.Hide();
}

// A hidden piece of UI is all but transparent and takes no touch, and a piece inside it with a control of its own can
// be shown. The guide's end puts a group that a piece had back as it was, and takes away one that it had not.
TEST_F(UnguidedGame, HiddenUiTakesNoTouchAndIsPutBackAsItWas) {
    Tutorial().EnableTutorial = true;
    game.Until("MainPage");
    Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::MainPage)->Object();
    const Engine::Ref<Engine::SceneObject> menu = page.FindDescendant("Menu");
    const Engine::Ref<Engine::SceneObject> settings = page.FindDescendant("btnSetting");
    const Engine::Ref<Engine::CanvasGroup> pageGroup = page.GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(menu && settings && pageGroup);
    ASSERT_FALSE(menu->GetComponent<Engine::CanvasGroup>());
    const float alpha = pageGroup->Alpha();
    const auto takes = [&](std::string_view name) {
        return Engine::Inspect::PressPoint(*page.FindDescendant(name)).has_value();
    };

    Tutorial().StartGuide(GuideId::Task, GuideStep::Task_Start);
    Tutorial().HideUi(Engine::Ref(&page));
    Tutorial().HideUi(menu);
    EXPECT_FLOAT_EQ(pageGroup->Alpha(), 0.001f);
    EXPECT_FLOAT_EQ(menu->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.001f);
    EXPECT_FALSE(takes("btnSetting"));
    Tutorial().Start(TutorialUiControl::Create(settings)->Show(0.2f));
    EXPECT_TRUE(takes("btnSetting")) << "It takes touches at once";
    EXPECT_FALSE(takes("btnStatistics"));
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(settings->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);

    Tutorial().EndGuide();
    EXPECT_FLOAT_EQ(pageGroup->Alpha(), alpha);
    EXPECT_FALSE(pageGroup->IgnoreParentGroups());
    EXPECT_FALSE(menu->GetComponent<Engine::CanvasGroup>()) << "The group that it added is gone at once";
    EXPECT_FALSE(settings->GetComponent<Engine::CanvasGroup>());
    EXPECT_TRUE(takes("btnStatistics"));
    game.Tap("btnSetting");
    EXPECT_TRUE(game.IsOpen("SettingsPage"));
}

// A tap on an introduction page that is still being typed completes its text and turns nothing; the next tap slides it
// out and the next page in. Past the last page, which stays, the page says it has ended.
TEST_F(UnguidedGame, AnIntroductionPageIsTypedInFullBeforeATapTurnsIt) {
    const auto page = UIManager::Instance()->OpenPage<TutorialPressurePage>(UIPageID::TutorialPressurePage);
    ASSERT_TRUE(page);
    game.Until("TutorialPressurePage");
    const std::vector<std::string> names = {"Needs", "Pressure", "Trouble"};
    for (std::size_t step = 0; step < names.size(); ++step) {
        const auto stepPage = page->Object().FindDescendant(names[step]);
        const auto text = stepPage->FindDescendant("ContentText")->GetComponent<Engine::Text>();
        game.Wait(0.5);
        ASSERT_NE(text->VisibleCount(), -1) << names[step] << " is being typed";
        game.Tap("MainNextButton");
        EXPECT_EQ(page->CurrentStep(), static_cast<int>(step)) << names[step];
        EXPECT_EQ(text->VisibleCount(), -1) << names[step] << " is typed in full";
        game.Tap("MainNextButton");
        game.Wait(0.5);
        if (step + 1 < names.size()) {
            EXPECT_FALSE(stepPage->IsActiveSelf()) << names[step] << " slid out";
        }
    }
    EXPECT_TRUE(page->IsEnd());
    EXPECT_TRUE(page->Object().FindDescendant("Trouble")->IsActiveSelf()) << "The last page is not slid out";
}

// A script that finds a piece missing stops with an error, and the game goes on as if the guide had not begun: whether
// the script asked for it, or used an actor that has gone meanwhile.
TEST_F(UnguidedGame, AMissingPieceStopsItsGuideAndNotTheGame) {
    Tutorial().EnableTutorial = true;
    const auto script = [](GuideId guide, bool isGone) -> Engine::Routine {
        Tutorial().StartGuide(guide, GuideStep::Task_Start);
        Tutorial().BlockGameRaycaster(true);
        Tutorial().PauseGame();
        const Engine::Ref<Engine::CanvasGroup> part = Tutorial().Object().AddComponent<Engine::CanvasGroup>();
        co_await Engine::NextFrame();
        Tutorial().Object().RemoveComponent(*part);
        if (isGone)
            part->SetAlpha(1);
        Need(Engine::Ref<Engine::SceneObject>(), "a room");
    };
    for (const auto& [guide, isGone, error] :
         {std::tuple(GuideId::Task, false, "The guide Task stopped: The guide needs a room"),
          std::tuple(GuideId::ReleasePrisoner, true, "The guide ReleasePrisoner stopped: Use of a reference")}) {
        Tutorial().RunGuide(guide, script(guide, isGone));
        game.Wait(0.5);

        EXPECT_THAT(game.TakeErrors(), testing::HasSubstr(error));
        EXPECT_FALSE(TutorialManager::IsGuideRunning());
        EXPECT_FALSE(TutorialManager::IsGuideCompleted(guide));
        EXPECT_GT(Engine::Time::Scale(), 0) << "The game runs again";
        EXPECT_FALSE(RecordManager::Current()->InTransaction()) << "and saves again";
        EXPECT_TRUE(game.Locate("btnSetting")) << "and takes touches";
    }
    Tutorial().TryStartGuide_Task();
    EXPECT_FALSE(TutorialManager::IsGuideRunning()) << "The guide is not tried again in this run";
}

// A guide takes the part of a page that lies nearest the page's top, as the template binds its fields: a part of the
// same name deeper in an earlier branch is not the one, and a path goes on past a first part that lacks the rest of it.
TEST_F(UnguidedGame, AGuideFindsThePartOfAPageNearestItsTop) {
    using Engine::SceneObject;
    const Engine::Ref<SceneObject> page = SceneObject::Create("Page");
    const Engine::Ref<Engine::CanvasGroup> host = page->AddComponent<Engine::CanvasGroup>();
    SceneObject::Create("Go", SceneObject::Create("Inner", SceneObject::Create("Panel", page)));
    const Engine::Ref<SceneObject> near = SceneObject::Create("Go", SceneObject::Create("Row", page));
    SceneObject::Create("Box", page);
    const Engine::Ref<SceneObject> boxed = SceneObject::Create("Go", SceneObject::Create("Box", near));
    near->AddComponent<Engine::CanvasGroup>();

    EXPECT_EQ(PartOf(*host, "Go"), near);
    EXPECT_EQ(PartOf(*host, "Box/Go"), boxed);
    EXPECT_EQ(PartOf<Engine::CanvasGroup>(*host, "Go"), near->GetComponent<Engine::CanvasGroup>());
    for (const char* missing : {"Gone", "Box/Gone", "Page"})
        EXPECT_THROW(PartOf(*host, missing), GuideError) << missing;
    EXPECT_THROW(PartOf<Engine::Button>(*host, "Go"), GuideError) << "A part of the wrong kind is as missing";
    page->Destroy();
}

// A dialog runs while the game stands still. Its lines are typed at the settings' speed, with their tags not counted; a
// tap completes a line that is being typed, the next tap brings the next line, and one on the last closes the box. A
// dialog without lines says so.
TEST_F(UnguidedGame, ADialogIsTypedAndTappedThroughWhileTheGameStandsStill) {
    Tutorial().EnableTutorial = true;
    const TutorialDialog dialog{.DialogList = {{.IDT = "<color=#b5362a>Hi</color>"}, {.IDT = "A much longer line"}}};
    const TutorialDialogManager& box = *TutorialDialogManager::Instance();
    Tutorial().RunGuide(GuideId::Task, DialogGuide(GuideId::Task, &dialog));
    game.Wait(0.1);
    EXPECT_EQ(Engine::Time::Scale(), 0) << "The dialog stills the game";
    EXPECT_TRUE(box.IsTyping());
    game.Wait(0.15);
    EXPECT_FALSE(box.IsTyping()) << "Two letters at ten a second";
    EXPECT_EQ(box.DialogIndex(), 0);

    game.Tap("NextButton");
    EXPECT_EQ(box.DialogIndex(), 1);
    EXPECT_TRUE(box.IsTyping());
    game.Tap("NextButton");
    EXPECT_FALSE(box.IsTyping()) << "A tap completes the line";
    EXPECT_EQ(box.DialogIndex(), 1);
    game.Tap("NextButton");
    game.Wait(1);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_FALSE(box.Object().IsActiveSelf()) << "The box has closed";
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Task));
    EXPECT_GT(Engine::Time::Scale(), 0) << "The game runs again";

    const TutorialDialog unwritten;
    Tutorial().RunGuide(GuideId::ReleasePrisoner, DialogGuide(GuideId::ReleasePrisoner, &unwritten));
    game.Wait(0.5);
    EXPECT_EQ(box.Shown(), "没有配置对话！！！");
}

// Tasks beside a script's live only as long as its main task. A fault in one of them stops the guide as one in the
// script would.
TEST_F(UnguidedGame, ParallelTasksLiveAsLongAsTheMainOneAndAFaultInOneStopsTheGuide) {
    Tutorial().EnableTutorial = true;
    int done = 0;
    Tutorial().RunGuide(GuideId::Task, ParallelGuide(GuideId::Task, &done, false));
    game.Wait(2.5);
    EXPECT_EQ(done, 1) << "The task beside the main one never ended";
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Task));

    done = 0;
    Tutorial().RunGuide(GuideId::ReleasePrisoner, ParallelGuide(GuideId::ReleasePrisoner, &done, true));
    game.Wait(2.5);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("The guide ReleasePrisoner stopped: The guide needs a page"));
    EXPECT_EQ(done, 0) << "The main task stopped with it";
    EXPECT_FALSE(TutorialManager::IsGuideRunning());
    EXPECT_FALSE(TutorialManager::IsGuideCompleted(GuideId::ReleasePrisoner));
}

} // namespace
} // namespace Gaolwick
