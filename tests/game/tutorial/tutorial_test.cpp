// The guide engine in the real game: one guide at a time, forwarded taps that count only when taken, a script that
// stops on a missing piece without stopping the game, and saves around a guide.
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_page.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/features/trial/pages/trial_main_page_entry.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "game/tutorial/pages/tutorial_comic_page.h"
#include "game/tutorial/pages/tutorial_pressure_page.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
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

// The mouse is a finger: its click is forwarded as a tap is, while a second finger's is not.
TEST_F(UnguidedGame, AMouseClickIsForwardedAndASecondFingerIsNot) {
    UIManager::Instance()->OpenPage(UIPageID::SettingsPage);
    game.Until("SettingsPage");
    const Engine::Ref<Engine::SceneObject> close =
        UIManager::Instance()->GetPage(UIPageID::SettingsPage)->Object().Find("Panel/closeBtn");
    ASSERT_TRUE(close);
    TutorialInputManager::Instance()->Show();
    const Engine::Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickAreaAndSync(close);
    const Engine::Vec2 point = button->Rectangle().ScreenCenter();
    const auto click = [&](int pointer) {
        Engine::Input::Instance().Press(pointer, point);
        game.Wait(0.1);
        Engine::Input::Instance().Release(pointer, point);
        game.Wait(0.5);
    };

    click(1);
    EXPECT_EQ(button->Clicks(), 0);
    EXPECT_TRUE(game.IsOpen("SettingsPage"));
    click(Engine::Input::kMouse);
    EXPECT_EQ(button->Clicks(), 1);
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("SettingsPage")) << "The click reached the close button";
    TutorialInputManager::Instance()->Hide();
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

// A script that finds a piece missing stops with an error, and the game goes on as if the guide had not begun.
TEST_F(UnguidedGame, AMissingPieceStopsItsGuideAndNotTheGame) {
    Tutorial().EnableTutorial = true;
    const auto script = []() -> Engine::Routine {
        Tutorial().StartGuide(GuideId::Task, GuideStep::Task_Start);
        Tutorial().BlockGameRaycaster(true);
        Tutorial().PauseGame();
        co_await Engine::NextFrame();
        Need(Engine::Ref<Engine::SceneObject>(), "a room");
    };
    Tutorial().RunGuide(GuideId::Task, script());
    game.Wait(0.5);

    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("The guide Task stopped: The guide needs a room"));
    EXPECT_FALSE(TutorialManager::IsGuideRunning());
    EXPECT_FALSE(TutorialManager::IsGuideCompleted(GuideId::Task));
    EXPECT_GT(AppUtil::TimeScale(), 0) << "The game runs again";
    EXPECT_FALSE(RecordManager::Current()->InTransaction()) << "and saves again";
    EXPECT_TRUE(game.Locate("btnSetting")) << "and takes touches";
    Tutorial().TryStartGuide_Task();
    EXPECT_FALSE(TutorialManager::IsGuideRunning()) << "The guide is not tried again in this run";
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
    EXPECT_GT(AppUtil::TimeScale(), 0) << "The game runs again";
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
