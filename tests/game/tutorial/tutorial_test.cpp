// The guide engine in the real game: one guide at a time, forwarded taps that count only when taken, a script that
// stops on a missing piece without stopping the game, and saves around a guide.
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_page.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/features/trial/pages/trial_main_page_entry.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "game/tutorial/pages/tutorial_comic_page.h"
#include "game/tutorial/pages/tutorial_pressure_page.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

#include <filesystem>

namespace Gaolwick {
namespace {

TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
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

class UnguidedGame : public GameTest {
protected:
    /// Every guide but the court's is done, and the game is taken up again in the first night, when that guide waits.
    void ResumeAtNightBeforeTheCourtsGuide() {
        Tutorial().EnableTutorial = true;
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            if (guide != GuideId::Trial) {
                Tutorial().StartGuide(guide, GuideStep::Task_Start);
                Tutorial().EndGuide();
            }
        SimGameTimer& clock = *SimGameTimer::Instance();
        clock.SetGameTime(23, 0);
        clock.SetGameTime(2, 0);
        ASSERT_EQ(clock.GameDay(), 1);
        const int saves = RecordManager::Current()->SaveCount();
        game.WaitUntil([&] { return RecordManager::Current()->SaveCount() > saves; }, "a save of the night", 300);
        SetTutorialSwitch(true);
        Restart();
        SetTutorialSwitch(false);
    }
};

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

// The first incident comes at five in the afternoon: in the game where the court's guide comes first, only once that
// one is done.
TEST_F(UnguidedGame, TheFirstIncidentWaitsForTheCourtsGuideWhereThatComesFirst) {
    Tutorial().EnableTutorial = true;
    for (const GuideId guide : Engine::EnumValues<GuideId>())
        if (guide != GuideId::Trial && guide != GuideId::PrisonEvent) {
            Tutorial().StartGuide(guide, GuideStep::Task_Start);
            Tutorial().EndGuide();
        }
    auto& config = const_cast<GameConfig&>(GameConfig::Instance());
    const auto atFive = [&](GameVersionBranch branch) {
        config.GameVersionBranch = branch;
        SimGameTimer::Instance()->SetGameTime(16, 59);
        game.WaitUntil([] { return SimGameTimer::Instance()->GameHour() == 17; }, "five o'clock", 120);
        game.Wait(1);
        return TutorialManager::IsGuideRunning(GuideId::PrisonEvent);
    };
    EXPECT_FALSE(atFive(GameVersionBranch::A));
    EXPECT_TRUE(atFive(GameVersionBranch::B));
}

// The quest guide keeps the finger on the upgrade button until the quest is met, with the game paused. An upgrade that
// cannot be paid for would hold it there for ever, so it goes on to the quest button instead.
TEST_F(UnguidedGame, TheQuestGuideGoesOnWhenTheUpgradeCannotBePaidFor) {
    Tutorial().EnableTutorial = true;
    AccountManager::Instance()->SetCurrLevelCash(0);
    game.Tap("questButton");
    ASSERT_TRUE(TutorialManager::IsGuideRunning(GuideId::Task));
    for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::Task); ++touch) {
        ASSERT_LT(touch, 40) << "The quest guide is stuck on " << game.Ui().Dump();
        if (game.GuideTouch())
            game.FollowGuides(1);
        else
            game.Wait(0.1);
    }
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Task));
    EXPECT_GT(Engine::Time::Scale(), 0) << "The game runs again";
    EXPECT_FALSE(RecordManager::Current()->InTransaction()) << "and saves again";
}

// A save that was written while the guides were off lists only the comic. The guides whose goals it has plainly
// passed count as done; the others still come.
TEST_F(UnguidedGame, ASaveFromBeforeTheGuidesSkipsThoseItHasPassed) {
    game.Wait(60);
    Cheats::BuildEverything();
    AccountManager::Instance()->DebugLevelUp(2);
    game.Wait(2);
    SetTutorialSwitch(true);
    Restart();
    SetTutorialSwitch(false);

    for (int second = 0; second < 30; ++second) {
        game.Wait(1);
        ASSERT_FALSE(TutorialManager::IsGuideRunning()) << "No comic and no opening in a built prison";
    }
    for (const GuideId passed : {GuideId::Comic, GuideId::Simulation, GuideId::OfficerLevelUp})
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(passed)) << Engine::EnumName(passed);
    for (const GuideId ahead : {GuideId::SwitchMap, GuideId::ReleasePrisoner, GuideId::PrisonEvent})
        EXPECT_FALSE(TutorialManager::IsGuideCompleted(ahead)) << Engine::EnumName(ahead);
}

// The last save of a game played through touches for an hour, until the first prison was built, by the version whose
// guides were off (made with `gaolwick-dev drive --no-tutorial --now 2030-01-01T07:00:00` and `play 62`), loaded with
// the guides on, after `change` has been made to it.
void StartOnOldSave(Dev::GameDriver& game, const std::function<void(GameRecord&)>& change = {}) {
    constexpr const char* kOldSave = "SaveData-2030-01-01-08-02-03.sav";
    GameRecord record = GameRecord::Parse(IOUtils::RijndaelDecrypt(
        Engine::ReadFile(std::string(GAOLWICK_TEST_FOLDER) + "/game/tutorial/saves/" + kOldSave)));
    ASSERT_THAT(record.CompletedGuide, testing::ElementsAre(GuideId::Comic));
    if (change)
        change(record);
    RecordManager::Current()->WaitForWrites();
    const SaveFolder folder(RecordManager::SaveFolderPath());
    std::filesystem::remove_all(folder.Path());
    folder.Write(kOldSave, IOUtils::RijndaelEncrypt(record.Serialize()));
    SetTutorialSwitch(true);
    game.Restart();
    game.UntilInPrison();
    SetTutorialSwitch(false);
    ASSERT_TRUE(Tutorial().EnableTutorial);
    ASSERT_EQ(GameLevelManager::Instance()->CurrentGameLevelId, 1) << "The old save was not loaded";
    // What the game has earned meanwhile.
    if (game.IsOpen("OfflinePage"))
        UIManager::Instance()->ClosePage(UIPageID::OfflinePage);
    game.Wait(1);
}

// None of the first day's guides comes back, and the court that its warden has sat in stays open. (Official business,
// which that version kept to the prison's events, may still be shown.)
TEST_F(UnguidedGame, AnOldSaveOfABuiltPrisonStartsNoFirstGuideAndKeepsItsCourt) {
    StartOnOldSave(game);
    constexpr GuideId kFirstGuides[] = {GuideId::Comic,          GuideId::Simulation,   GuideId::Task,
                                        GuideId::PrisonEvent,    GuideId::Penalty,      GuideId::ReleasePrisoner,
                                        GuideId::OfficerLevelUp, GuideId::WoodAndWater, GuideId::Trial};
    std::set<GuideId> begun;
    const auto watch = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            game.Wait(0.25);
            if (const std::optional<GuideId> guide = Tutorial().CurrentGuide();
                guide && std::ranges::find(kFirstGuides, *guide) != std::end(kFirstGuides))
                begun.insert(*guide);
        }
    };
    // The quest scroll, a room's page, the first incident's hour, the night and the next day's court.
    UIManager::Instance()->OpenPage(UIPageID::QuestPanel);
    watch(3);
    UIManager::Instance()->ClosePage(UIPageID::QuestPanel);
    game.TapRoom(210501);
    watch(3);
    UIManager::Instance()->CloseAll({UIPageID::MainPage, UIPageID::MainInfoBarPage});
    SimGameTimer& clock = *SimGameTimer::Instance();
    clock.SetGameTime(16, 59);
    watch(60);
    clock.SetGameTime(23, 59);
    clock.SetGameTime(9, 0);
    watch(60);
    EXPECT_THAT(begun, testing::IsEmpty()) << "Guides began: " << testing::PrintToString(begun);
    for (const GuideId passed : kFirstGuides)
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(passed)) << Engine::EnumName(passed);

    const auto page = UIManager::Instance()->GetPage(UIPageID::MainPage);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->Object().FindDescendant("imgTrialNotVaild")->IsActiveSelf()) << "The court is shown locked";
    EXPECT_TRUE(page->Object().GetComponentInChildren<TrialMainPageEntry>()->IsDrumBeating());
    EXPECT_TRUE(TrialManager::Instance()->IsCurrLvTrialEnable());
}

// Such a save whose warden has heard no case yet.
void StartOnOldSaveWithNoCaseHeard(Dev::GameDriver& game) {
    StartOnOldSave(game, [](GameRecord& record) {
        record.VitalCasePassedDic.Clear();
        record.GeneralCasePassedDic.Clear();
        record.VitalCaseSucceed = record.GeneralCaseSucceed = 0;
    });
}

// Past midnight to the morning, until the court's guide begins.
void UntilTheCourtsGuideNextMorning(Dev::GameDriver& game) {
    SimGameTimer& clock = *SimGameTimer::Instance();
    clock.SetGameTime(23, 59);
    clock.SetGameTime(6, 58);
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::Trial); }, "the court's guide", 120);
}

// A warden of such a save who has heard no case yet is led into the court by its guide, on the next day that it sits.
TEST_F(UnguidedGame, AnOldSaveThatHasHeardNoCaseStillMeetsTheCourtsGuide) {
    StartOnOldSaveWithNoCaseHeard(game);
    ASSERT_FALSE(TutorialManager::IsGuideCompleted(GuideId::Trial));
    UntilTheCourtsGuideNextMorning(game);
}

// Where the court's guide follows the opening, it comes on such a save too: the opening was passed on its first day.
TEST_F(UnguidedGame, AnOldSaveMeetsTheCourtsGuideWhereItFollowsTheOpening) {
    StartOnOldSaveWithNoCaseHeard(game);
    const_cast<GameConfig&>(GameConfig::Instance()).GameVersionBranch = GameVersionBranch::A;
    UntilTheCourtsGuideNextMorning(game);
}

// One whose warden has done a first task of official business has seen what its guide shows.
TEST_F(UnguidedGame, AnOldSaveWithAFirstTaskDoneHasSeenOfficialBusiness) {
    StartOnOldSave(game, [](GameRecord& record) {
        record.OfficialBusiness.FinishedPriorityOfficialEventIds = {
            TableManager::TbPriorityOfficialEvent().DataList().front().Id};
    });
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::OfficialBusiness));
}

// The court's guide comes on a later day than the first incident, while the day court sits by the clock. The court's
// own state keeps the hour of the prison's entry until the guide is done, so a session begun at night would otherwise
// never see it, and one begun by day would start it at night.
TEST_F(UnguidedGame, TheCourtsGuideWaitsForTheDayCourtByTheClock) {
    ResumeAtNightBeforeTheCourtsGuide();
    const auto clock = [] { return SimGameTimer::Instance(); };
    ASSERT_FALSE(TutorialManager::IsGuideCompleted(GuideId::Trial));
    game.Wait(20);
    EXPECT_FALSE(TutorialManager::IsGuideRunning()) << "No court's guide at night";
    EXPECT_FALSE(TrialManager::Instance()->IsGuideCheckRunning());

    clock()->SetGameTime(6, 58);
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::Trial); }, "the court's guide", 60);
    EXPECT_EQ(clock()->GameHour(), 7) << "It begins once the court opens";
    game.Wait(0.5);
    EXPECT_FALSE(TrialManager::Instance()->IsGuideCheckRunning()) << "Its trigger stops then";
}

// The court's trigger waits while another guide runs, rather than take over from it, and begins once it is done.
TEST_F(UnguidedGame, TheCourtsGuideWaitsWhileAnotherGuideRuns) {
    ResumeAtNightBeforeTheCourtsGuide();
    Tutorial().StartGuide(GuideId::Task, GuideStep::Task_Start);
    SimGameTimer::Instance()->SetGameTime(6, 58);
    game.WaitUntil([] { return SimGameTimer::Instance()->GameHour() == 7; }, "the day court", 60);
    game.Wait(5);
    EXPECT_TRUE(TutorialManager::IsGuideRunning(GuideId::Task));
    Tutorial().EndGuide();
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::Trial); }, "the court's guide", 10);
}

// Before the court's guide, the main page's court button is shown locked and its drum is still; a tap only pops the
// bubble that the court sits soon, which goes by itself. A tap while it goes brings it back out for its full time.
TEST_F(UnguidedGame, BeforeTheCourtsGuideTheCourtButtonOnlySaysThatTheCourtSitsSoon) {
    ResumeAtNightBeforeTheCourtsGuide();
    ASSERT_FALSE(TutorialManager::IsGuideCompleted(GuideId::Trial));
    game.Until("MainPage");
    const auto page = UIManager::Instance()->GetPage(UIPageID::MainPage);
    const auto entry = page->Object().GetComponentInChildren<TrialMainPageEntry>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(page->Object().FindDescendant("imgTrialNotVaild")->IsActiveSelf());
    EXPECT_FALSE(entry->IsDrumBeating());
    EXPECT_FALSE(entry->IsHintShown());

    const auto bubbleWords = page->Object().FindDescendant("animHintBubble")->FindDescendant("Words");
    const DefaultLanguage chosen = LanguageManager::SelectedLanguage();
    for (const DefaultLanguage language : {DefaultLanguage::English, DefaultLanguage::Chinese_Simplified}) {
        LanguageManager::ChangeLanguageTo(language);
        game.Tap("trialEntry");
        game.Wait(0.5);
        EXPECT_TRUE(entry->IsHintShown()) << Engine::EnumName(language);
        EXPECT_EQ(bubbleWords->GetComponent<Engine::Text>()->GetText(), Loc::GetText("hub_court_later"))
            << Engine::EnumName(language);
        EXPECT_FALSE(UIManager::Instance()->IsPageOpen(UIPageID::TrialCasePanel)) << "The court is not open yet";
        game.Wait(3.5);
        EXPECT_FALSE(entry->IsHintShown()) << Engine::EnumName(language);
    }
    LanguageManager::ChangeLanguageTo(chosen);

    game.Tap("trialEntry");
    game.Wait(2.6);
    game.Tap("trialEntry");
    game.Wait(1);
    EXPECT_TRUE(entry->IsHintShown()) << "The bubble that was going is out again";
    game.Wait(3);
    EXPECT_FALSE(entry->IsHintShown());
    EXPECT_FALSE(entry->IsDrumBeating());
}

// Each kind of mole is explained the first time one stays up, with the seconds that it gives or takes, or else the hits
// that it needs; the next of its kind is not.
TEST_F(UnguidedGame, EachKindOfMoleIsExplainedOnceWithWhatItGivesTakesOrNeeds) {
    Tutorial().EnableTutorial = true;
    OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    ASSERT_TRUE(host.EnterRandomGame(OfficialEventType::WhackMole));
    game.WaitUntil([&] { return host.CurrentProcesssEvent() != nullptr; }, "the game");
    std::set<std::string> expected;
    for (const Cfg::Gaolwick::Mole* mole : host.CurrentProcesssEvent()->WhackMoleLevelInfo->MoleList_Ref) {
        const std::string_view term = mole->RewardTime > 0   ? Tutorial().WhackMoleAddTimeTipIdt
                                      : mole->RewardTime < 0 ? Tutorial().WhackMoleRemoveTimeTipIdt
                                                             : Tutorial().WhackMoleDefaultTipIdt;
        const int number = mole->RewardTime != 0 ? static_cast<int>(mole->RewardTime) : mole->Hp;
        expected.insert(Engine::Format(Loc::GetText(term), Loc::GetText(mole->NameIdt), number));
    }
    std::vector<std::string> shown;
    for (double played = 0; played < 50; played += 0.2) {
        if (const auto tip = TutorialTipManager::Instance(); tip->IsWaiting()) {
            shown.emplace_back(tip->Text());
            game.TapAt(*Engine::Inspect::PressPoint(tip->ConfirmButton()->Object()));
        }
        game.Wait(0.2);
    }
    ASSERT_GT(shown.size(), 1U) << "Moles of more than one kind came up";
    for (const std::string& text : shown)
        EXPECT_TRUE(expected.contains(text)) << text;
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size()) << "No kind is explained twice";
    EXPECT_FALSE(TutorialManager::IsGuideRunning());
}

class OfficialBusinessGuide : public UnguidedGame {
protected:
    struct Told {
        std::vector<std::string> lines;
        /// What was bright while the last line showed, and where the time left on the first task waiting stood.
        std::vector<Engine::Rect> holesOfTheLastLine;
        std::optional<Engine::Rect> timeLeft;
    };

    /// Follows the guide into the first task's game, which the player leaves halfway or lets run out, and on to its
    /// end.
    Told FollowIt(bool isLeftHalfway) {
        Tutorial().EnableTutorial = true;
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            if (guide != GuideId::OfficialBusiness && guide != GuideId::WhackMole) {
                Tutorial().StartGuide(guide, GuideStep::Task_Start);
                Tutorial().EndGuide();
            }
        SimGameTimer::Instance()->SetPlayedTime(SimGameTimer::Instance()->PlayedTime() + 24 * 3600);
        game.WaitUntil([] { return Tutorial().TryStartGuide_OfficialBusiness(); }, "official business's guide");
        OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
        EXPECT_EQ(host.CurrentEvents.size(), 2U) << "It hands out the first tasks";

        Told told;
        for (int touch = 0; host.State != OfficialBusinesState::Processing; ++touch) {
            if (touch == 40) {
                ADD_FAILURE() << "The guide never sent the player into the task's game";
                return told;
            }
            game.FollowGuides(1);
        }
        if (isLeftHalfway) {
            host.StartExitGame();
        } else {
            const auto settled = [&host] {
                const auto level = host.CurrentGameLevel();
                const auto whack = level ? level->GetComponent<WhackMoleLevel>() : nullptr;
                return whack && whack->GameUi()->Settlement()->SettlementState == WhackMoleSettlementState::Waiting;
            };
            for (double played = 0; !settled(); played += 0.5) {
                if (played > 120) {
                    ADD_FAILURE() << "The task's game never ran out";
                    return told;
                }
                if (game.GuideTouch())
                    game.FollowGuides(1);
                else
                    game.Wait(0.5);
            }
            game.Wait(0.5);
            game.Tap("SettlementExitBtn");
        }
        for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::OfficialBusiness); ++touch) {
            if (touch == 80) {
                ADD_FAILURE() << "The guide did not end";
                return told;
            }
            game.FollowGuides(1);
            game.Wait(0.2);
            const TutorialDialogManager& dialog = *TutorialDialogManager::Instance();
            if (!dialog.IsOpen() || dialog.IsTyping())
                continue;
            told.lines.emplace_back(dialog.Shown());
            if (told.lines.back() == Loc::GetText("guide_business_7")) {
                told.holesOfTheLastLine = TutorialMaskManager::Instance()->Holes();
                const auto page = UIManager::Instance()->GetPage<OfficialBusinessPage>(UIPageID::OfficialBusinessPage);
                if (const auto cell = page ? page->GetFirstCell() : nullptr)
                    told.timeLeft = cell->Tutorial_TimeoutMaskUi->ScreenRect();
            }
        }
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::OfficialBusiness));
        return told;
    }
};

// Official business's guide hands out the first tasks and sends the player into the first one's game. One who leaves it
// halfway is told that it went wrong, and is shown the time left on the task, which still waits.
TEST_F(OfficialBusinessGuide, TellsOfAFailureWhenItsTaskIsLeftHalfway) {
    const Told told = FollowIt(true);
    EXPECT_THAT(told.lines, testing::Contains(Loc::GetText("guide_business_6_fail")));
    EXPECT_THAT(told.lines, testing::Not(testing::Contains(Loc::GetText("guide_business_6_success"))));
    ASSERT_TRUE(told.timeLeft);
    EXPECT_EQ(told.holesOfTheLastLine, std::vector{*told.timeLeft});
}

// A game that runs out takes its task away; the time left is then shown on the next task.
TEST_F(OfficialBusinessGuide, ShowsTheTimeLeftOnTheNextTaskWhenTheFirstIsLost) {
    const Told told = FollowIt(false);
    EXPECT_THAT(told.lines, testing::Contains(Loc::GetText("guide_business_6_fail")));
    EXPECT_EQ(OfficialBusinessManager::Instance()->CurrentEvents.size(), 1U) << "The lost task is gone";
    ASSERT_TRUE(told.timeLeft) << "A task still waits";
    EXPECT_EQ(told.holesOfTheLastLine, std::vector{*told.timeLeft});
}

} // namespace
} // namespace Gaolwick
