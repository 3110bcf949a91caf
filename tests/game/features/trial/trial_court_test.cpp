#include "trial_fixture.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "game/features/trial/court/trial_actor_name.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"

namespace Gaolwick {
namespace {

class TrialCourtTest : public TrialFixture {
protected:
    static TrialCourt& Court() { return Trials().Court(); }

    static bool IsAnybodyOnTheWayIn() {
        const auto isOnTheWay = [](const auto& actor) { return actor && actor->IsEnterCinematicProcessing; };
        return std::ranges::any_of(Court().FixedActors(), isOnTheWay) ||
               std::ranges::any_of(Court().Jailers(), isOnTheWay) ||
               std::ranges::any_of(Court().Litigants(), isOnTheWay);
    }
};

// Opening the docket while the court walks in puts everybody in place at once, and ends their walks in: a jailer who
// leads a convicted litigant away and comes back must not find the others still counted as on their way, or the court
// would count as walking in all day.
TEST_F(TrialCourtTest, ACourtPutInPlaceAtOnceIsNotWalkingInAfterACaptureAndEmptiesAtItsClose) {
    OpenCourt();
    ASSERT_TRUE(Court().IsTrialStartCinematicProcessing()) << "The court walks in";
    ASSERT_EQ(Court().Jailers().size(), 6u);
    OpenDocket();
    EXPECT_FALSE(Court().IsTrialStartCinematicProcessing());
    EXPECT_FALSE(IsAnybodyOnTheWayIn());

    game.Tap("btnEnter");
    WinHearing();
    game.Tap("btnGet");
    game.Until("MainPage");
    const Engine::Ref<TrialJailerActorController> jailer = Court().Jailers()[2];
    AppUtil::ScaleTime(kTopSpeed);
    game.WaitUntil([&] { return jailer->IsEnterCinematicProcessing; }, "the jailer to lead the keeper away", 30);
    game.WaitUntil([&] { return !jailer->IsEnterCinematicProcessing; }, "the jailer to come back to his post", 60);
    EXPECT_FALSE(Court().IsTrialStartCinematicProcessing());

    // The court rises, and everybody walks out.
    const Engine::Ref<TrialFixedActorController> judge = Court().FixedActors().front();
    const Engine::Ref<TrialLitigantActorController> litigant = Court().Litigants().back();
    SetClock(21, 59);
    game.WaitUntil([] { return Trials().TimeState() == TrialTimeState::Rest; }, "the court to rise", 30);
    game.Wait(1);
    EXPECT_TRUE(Court().FixedActors().empty() && Court().Jailers().empty() && Court().Litigants().empty());
    game.WaitUntil([&] { return !judge->Object().IsActiveSelf() && !litigant->Object().IsActiveSelf(); },
                   "the judge and the last litigant to walk out", 60);
    OpenCourt();
    EXPECT_TRUE(Court().IsTrialStartCinematicProcessing()) << "The next day's court walks in";
    EXPECT_FALSE(Court().FixedActors().empty());
}

// When the clock passes the court's closing without its alarm, as the clock's shortcut does, the next sitting sends the
// court that still stands away before its own walks in: one court, and no people of the day before left behind.
TEST_F(TrialCourtTest, ACourtWhoseClosingWasSkippedStandsOnceTheNextMorning) {
    const auto courtPeople = [] {
        return std::ranges::count_if(ActorController::Actors(), [](const Engine::Ref<ActorController>& actor) {
            return actor->Object().IsActiveSelf() && (actor->GetComponent<TrialFixedActorController>() ||
                                                      actor->GetComponent<TrialJailerActorController>() ||
                                                      actor->GetComponent<TrialLitigantActorController>());
        });
    };
    OpenCourt();
    game.WaitUntil([] { return !Court().IsTrialStartCinematicProcessing(); }, "the court to walk in", 120);
    const auto oneCourt = courtPeople();
    ASSERT_GT(oneCourt, 0);
    SetClock(23, 0);
    game.Wait(1);
    OpenCourt();
    game.Wait(1);
    EXPECT_EQ(courtPeople(), oneCourt);
    EXPECT_EQ(Court().Jailers().size(), 6u);
}

// A case may end while a dialog stops the game's clock, as the court's guide does at its end: the names of those who
// were heard go all the same.
TEST_F(TrialCourtTest, TheNamesOfTheHeardGoWhenTheirCaseEndsEvenWithTheClockStopped) {
    OpenCourt();
    OpenDocket();
    game.Tap("btnEnter");
    WinHearing();
    std::vector<Engine::Ref<WUI_TrialActorName>> names;
    for (const bool isLeft : {true, false})
        if (const auto actor = Court().ActorAtBar(isLeft); actor && actor->ActorName())
            names.push_back(actor->ActorName());
    ASSERT_FALSE(names.empty());
    ASSERT_TRUE(std::ranges::all_of(names, [](const auto& name) { return name->Show(); }));

    AppUtil::PauseGame(PauseGameCause::Tutorial);
    game.Tap("btnGet");
    game.Wait(1);
    for (const Engine::Ref<WUI_TrialActorName>& name : names)
        EXPECT_TRUE(!name || !name->Show()) << "A name still shows over the bar";
    AppUtil::StartGame(PauseGameCause::Tutorial);
}

/// A court whose counsellor is no actor of the table.
class CourtWithoutCounsellorTest : public TrialCourtTest {
protected:
    CourtWithoutCounsellorTest() {
        Engine::Json config = Engine::Assets::LoadJson("config/GameConfig.json");
        config.Set("TrialPellithActorID", 99999);
        Engine::Assets::Provide("config/GameConfig.json", config.Dump());
    }
};

// An actor of the court that the table lacks is left out, with an error, and the rest of the court still comes.
TEST_F(CourtWithoutCounsellorTest, TheCourtSitsWithoutHim) {
    OpenCourt();
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("99999"));
    ASSERT_EQ(Court().FixedActors().size(), 1u) << "The judge comes alone";
    EXPECT_EQ(Court().Jailers().size(), 6u);
    OpenDocket();
    game.Tap("btnEnter");
    game.Until("TrialDialogueFlowPanel");
    EXPECT_TRUE(Court().ActorAtBar(true));
}

} // namespace
} // namespace Gaolwick

namespace Gaolwick {
namespace {

/// A game whose court is switched off.
class NoCourtTest : public GameTest {
protected:
    NoCourtTest() {
        Engine::Json config = Engine::Assets::LoadJson("config/GameConfig.json");
        config.Set("TrialSystemEnable", false);
        Engine::Assets::Provide("config/GameConfig.json", config.Dump());
    }
};

// Collecting the earnings of an absence refills the court's free permissions, unless there is no court.
TEST_F(NoCourtTest, TheEarningsOfAnAbsenceAreCollectedWithoutACourt) {
    ASSERT_FALSE(TrialManager::Instance()->permissionHandler());
    const int cash = AccountManager::Instance()->CurrLevelCash();
    game.Away(2 * 3600);
    game.Until("OfflinePage");
    game.Tap("btnContinue");
    game.Away(1);
    game.Wait(1);
    EXPECT_GT(AccountManager::Instance()->CurrLevelCash(), cash);
    EXPECT_FALSE(game.IsOpen("OfflinePage"));
    EXPECT_FALSE(game.Locate("trialEntry")) << "The main page shows no court";
}

} // namespace
} // namespace Gaolwick
