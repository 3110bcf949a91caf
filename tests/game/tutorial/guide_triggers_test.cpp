// When the guides begin in the real game: the first incident, the quests, the court's guide by the clock, and saves of
// a version whose guides were off.
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "game/config/table_manager.h"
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
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/level/game_level_manager.h"
#include "game/root/cheats.h"
#include "game/tutorial/guide_fixture.h"
#include "game/tutorial/tutorial_manager.h"

#include <filesystem>
#include <functional>

namespace Gaolwick {
namespace {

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

// The first incident's prisoner is punished with what the guide hands out, and the jailer's line advises just that
// instrument, whichever need of the prisoner is lowest.
TEST_F(UnguidedGame, TheFirstIncidentHandsOutTheInstrumentThatTheJailerAdvises) {
    Tutorial().EnableTutorial = true;
    for (const GuideId guide : Engine::EnumValues<GuideId>())
        if (guide != GuideId::PrisonEvent) {
            Tutorial().StartGuide(guide, GuideStep::Task_Start);
            Tutorial().EndGuide();
        }
    const_cast<GameConfig&>(GameConfig::Instance()).GameVersionBranch = GameVersionBranch::B;
    for (const auto& prisoner : PrisonerManager::Current()->AllPrisoner()) { // Health is low: the Ice Block's need.
        prisoner->Record->Attributes.SetPercentage(0.9f);
        prisoner->Record->Attributes.Health = PrisonerAttributes::GetMaxValueByType(PrisonAttributeType::Health) * 0.5f;
    }
    SimGameTimer::Instance()->SetGameTime(16, 59);
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::PrisonEvent); }, "the first incident", 120);
    for (int touch = 0; !game.IsOpen("PenaltyPage"); ++touch) {
        ASSERT_LT(touch, 40) << "No punishment came";
        game.FollowGuides(1);
    }
    const auto penalty = UIManager::Instance()->GetPage<PenaltyWindow>(UIPageID::PenaltyPage);
    const std::string advice = penalty->Object().FindDescendant("DialogText")->GetComponent<Engine::Text>()->GetText();
    for (const TortureInstrumentInfo& instrument : TableManager::TbPrisonTortureInstrument().DataList()) {
        const bool isHeld = AccountManager::Instance()->GetTortureInstrumentState(instrument.Id).Count > 0;
        EXPECT_EQ(isHeld, advice.find(Loc::GetText(instrument.Name)) != std::string::npos)
            << Loc::GetText(instrument.Name) << " in " << advice;
    }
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
// A save of a guided game whose list of completed guides is lost, but which shows a game well past the opening, has
// been through the comic and the opening: neither comes again.
TEST_F(UnguidedGame, ASaveWellPastTheOpeningThatLostItsGuidesPlaysNoComic) {
    const std::pair<const char*, std::function<void(GameRecord&)>> cases[] = {
        {"a warden of rank 9", [](GameRecord& record) { record.officerLevel = 9; }},
        {"the opening's cell built, at rank 1",
         [](GameRecord& record) {
             record.officerLevel = 1;
             record.officerExp = 0;
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        StartOnOldSave(game, [&change](GameRecord& record) {
            change(record);
            record.CompletedGuide.clear();
            record.GuideCompleteDay = {};
            record.GuideCompleteDay[GuideId::PrisonEvent] = 0;
        });
        for (int second = 0; second < 5; ++second) {
            game.Wait(1);
            ASSERT_FALSE(TutorialManager::IsGuideRunning(GuideId::Comic) ||
                         TutorialManager::IsGuideRunning(GuideId::Simulation))
                << "The opening came again";
        }
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Comic));
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Simulation));
    }
}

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

} // namespace
} // namespace Gaolwick
