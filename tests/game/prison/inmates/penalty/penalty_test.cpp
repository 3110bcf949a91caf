// The penalty from its page to its result. It all runs with the game's time stopped, as it will under a guide.
#include "engine/scene/scenes.h"
#include "game/commerce/ad_mgr.h"
#include "game/config/table_manager.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/prison/inmates/discipline_fixture.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/penalty/penalty_config.h"
#include "game/prison/inmates/penalty/torture_instrument_time_line.h"

namespace Gaolwick {
namespace {

using testing::ElementsAre;

// Id of a row in the instrument table. With the needs set in SetUp it is also what the page
// suggests, so tapping the use button without choosing anything uses this one.
constexpr int kFeather = 3104;
constexpr const char* kUse = "Tutorial_PenaltyUseButton";

class PenaltyTest : public DisciplineFixture, public Engine::Referable {
protected:
    void SetUp() override {
        DisciplineFixture::SetUp();
        BuildEverything();
        AdmitSeveral(2);
        AppUtil::ScaleTime(0);
        SetNeeds(0.6f);
        // Mood alone is low, at 5, while the other needs stand at 60%. This steers the suggestion
        // and gives the tests a known starting value. Time is already stopped, so the 5 stays
        // exact until a penalty changes it.
        First().Record->Attributes.Mood = Second().Record->Attributes.Mood = 5;
        game.Frame();
        Messages::OnEndPenalty.AddListener(this, [this](PenaltyChoiceType outcome) { outcomes.push_back(outcome); });
    }

    static AccountManager& Account() { return *AccountManager::Instance(); }
    static PrisonerController& First() { return *Manager().AllPrisoner().front(); }
    static PrisonerController& Second() { return *Manager().AllPrisoner().back(); }
    static int Feathers() { return Account().GetTortureInstrumentState(kFeather).Count; }
    // Holds shares of the maximum, not points, hence the factor of 100 in the expectations. A
    // fight's penalty applies Single to one prisoner, a lesson applies Multiple to everybody.
    static const PenaltyAttributeValue& FeatherMood() {
        return TableManager::TbPrisonTortureInstrument().GetById(kFeather).Mood;
    }
    static bool IsCutsceneUp() { return !Engine::Scenes::FindComponents<TortureInstrumentTimeLine>().empty(); }

    // The penalty is always opened for the first prisoner, which leaves the second as the one to
    // check for side effects.
    Engine::Ref<PenaltyWindow> Open(PenaltyCause cause, bool isEvent = false) {
        const auto page = PenaltyWindow::Open(First(), cause, isEvent);
        game.Until("PenaltyPage");
        return page;
    }

    /// A video is not always ready.
    void TapWhenOffered(std::string_view name) {
        Until([&] { return game.Locate(name).has_value(); }, name);
        game.Tap(name);
    }

    // Expects a penalty that is heading for its result. The prison stands still while the result
    // is up and resumes only after it is closed; the main page is then open again, so another
    // penalty can follow.
    void CloseResult() {
        game.Until("PenaltyResultWindow");
        EXPECT_FALSE(IsPrisonAlive());
        game.Tap("closeButton");
        Until(&IsPrisonAlive, "the prison to live again");
        EXPECT_TRUE(game.IsOpen("MainPage"));
    }

    std::vector<PenaltyChoiceType> outcomes;
};

TEST_F(PenaltyTest, EveryInstrumentPlaysThroughToItsResult) {
    for (const TortureInstrumentInfo& instrument : TableManager::TbPrisonTortureInstrument().DataList()) {
        // One piece in stock lets the instrument be used without ingots or a video, and the count
        // must be back at 0 afterwards.
        Account().AddTortureInstrumentCount(instrument.Id, 1);
        Open(PenaltyCause::Fight)->SelectAndUse(instrument.Id);
        Until(&IsCutsceneUp, "the cutscene");
        game.Wait(0.5);
        EXPECT_FALSE(game.IsOpen("PenaltyPage"));
        EXPECT_FALSE(IsPrisonAlive());
        EXPECT_TRUE(DayNightManager::Current()->LockMiddleDay);
        CloseResult();
        EXPECT_FALSE(IsCutsceneUp());
        EXPECT_FALSE(DayNightManager::Current()->LockMiddleDay);
        EXPECT_EQ(Account().GetTortureInstrumentState(instrument.Id).Count, 0);
    }
    // One outcome per use, in a table of six instruments; a row added to the table changes this
    // number.
    EXPECT_EQ(outcomes, std::vector(6, PenaltyChoiceType::TortureInstrument));
    // A fight's penalty does not touch the other prisoner.
    EXPECT_FLOAT_EQ(Second().Record->Attributes.Mood, 5);
}

TEST_F(PenaltyTest, ALessonIsBoughtOnceReachesEverybodyAndIsSaved) {
    Account().SetGem(100);
    game.Tap("btnPrisoners");
    game.Until("PrisonersPage");
    game.Tap("TeachLessonButton");
    game.Until("PenaltyPage");
    EXPECT_TRUE(game.Shows("Try the"));
    game.Tap(kUse);
    // This second request arrives while the first is still under way and must not be charged
    // again.
    UIManager::Instance()->GetPage<PenaltyWindow>(UIPageID::PenaltyPage)->SelectAndUse(kFeather);

    // Restarts without waiting for the cutscene, so the payment and the gain in Mood must already
    // be saved when the use begins.
    Restart();
    EXPECT_EQ(Account().Gem(), 100 - TableManager::GetPenaltyPrice(kFeather));
    EXPECT_EQ(Feathers(), 0);
    for (const auto& prisoner : Manager().AllPrisoner())
        EXPECT_NEAR(prisoner->Record->Attributes.Mood, 5 + 100 * FeatherMood().Multiple, 1);
}

TEST_F(PenaltyTest, TheCutsceneCanBeSkippedAfterAWhile) {
    Account().AddTortureInstrumentCount(kFeather, 1);
    Open(PenaltyCause::TeachLesson);
    game.Tap(kUse);
    game.Wait(2);
    EXPECT_FALSE(game.Locate("SkipButton"));
    // The button appears somewhere between 2 and 3.5 after the start.
    game.Wait(1.5);
    game.Tap("SkipButton");
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen("PenaltyResultWindow"));
    CloseResult();
    // Waits on after the skip, to show that the skipped cutscene does not bring up a second result
    // later.
    game.Wait(8);
    EXPECT_FALSE(game.IsOpen("PenaltyResultWindow"));
}

TEST_F(PenaltyTest, WithoutIngotsALessonDoesNothingButOfferSome) {
    Account().SetGem(0);
    Open(PenaltyCause::TeachLesson);
    game.Tap(kUse);
    EXPECT_FLOAT_EQ(First().Record->Attributes.Mood, 5);
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("Short of ingots"));

    game.Tap("exitButton");
    game.Until("MainPage");
    Open(PenaltyCause::TeachLesson);
    game.Wait(1.5);
    EXPECT_FALSE(game.Shows("Short of ingots")) << "it was turned down a moment ago";
    // The offer pauses after being turned down: it stays away 1.5 after reopening and is back once
    // just over a minute has passed.
    game.Wait(61);
    game.Tap("instrument#1");
    game.Wait(1.5);
    TapWhenOffered("offerButtons/adButton");
    TapWhenOffered("getVideoReward");
    game.Wait(1);
    // The balance started at 0, so it equals the reward exactly: the video pays once and no lesson
    // has been bought with it.
    EXPECT_EQ(Account().Gem(), PenaltyConfig::Instance().PenaltyPageGoldReward);
}

TEST_F(PenaltyTest, AFightWithoutStockTakesAFinishedVideo) {
    Open(PenaltyCause::Fight);
    TapWhenOffered(kUse);
    // Closing the video early earns nothing: Mood stays at 5 and the page remains usable for a
    // second try.
    TapWhenOffered("closeRewardedVideo");
    game.Wait(1);
    EXPECT_FLOAT_EQ(First().Record->Attributes.Mood, 5);

    TapWhenOffered(kUse);
    TapWhenOffered("getVideoReward");
    CloseResult();
    EXPECT_FLOAT_EQ(First().Record->Attributes.Mood, 5 + 100 * FeatherMood().Single);
    // The video pays for this one use and leaves no feather in stock.
    EXPECT_EQ(Feathers(), 0);
}

TEST_F(PenaltyTest, AVideoThatEndsAfterThePageHasClosedPunishesNobody) {
    const auto page = Open(PenaltyCause::Fight);
    TapWhenOffered(kUse);
    // The page goes while the video is still running, so the reward arrives with no page left to
    // act on it.
    page->Close();
    TapWhenOffered("getVideoReward");
    game.Wait(1);
    EXPECT_FLOAT_EQ(First().Record->Attributes.Mood, 5);
    EXPECT_TRUE(IsPrisonAlive());
}

TEST_F(PenaltyTest, AnAcquittalHasAResultUnlessAnEventIsWaiting) {
    Open(PenaltyCause::Fight);
    // A fight offers acquittal in place of the plain exit that a lesson has.
    EXPECT_FALSE(game.Locate("exitButton"));
    game.Tap("exitButtonBale");
    CloseResult();
    EXPECT_THAT(outcomes, ElementsAre(PenaltyChoiceType::Acquit));

    // With an event waiting, the acquittal goes straight on: neither the result nor the main page
    // comes up in between.
    Open(PenaltyCause::Fight, true);
    game.Tap("exitButtonBale");
    game.Wait(1);
    EXPECT_THAT(game.Pages(),
                testing::Each(testing::Not(testing::AnyOf("MainPage", "PenaltyPage", "PenaltyResultWindow"))));
}

} // namespace
} // namespace Gaolwick
