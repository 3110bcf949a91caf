/*
 * Plays the speed-up dial, the allowance and double-gain panels, the offline pop-up and a switch
 * of prisons through the running game, mostly by tapping the controls. Balances are noted before a
 * step and compared after it, so few sums are fixed here. A video has two halves, its start and
 * the collecting of its reward, and several tests put something between them. The order of such
 * steps is what is being tested, so it must be kept.
 */
#include "engine/input/input.h"
#include "game/commerce/pages/offline_popup.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/pages/acceleration_unit.h"
#include "level_pages_fixture.h"

namespace Gaolwick {
namespace {

using Engine::TimeSpan;

class BoostPagesTest : public LevelPagesFixture {
protected:
    static AccelerateManager& Boosts() { return *AccelerateManager::Instance(); }
    static float DialSpeed() {
        return UIManager::Instance()
            ->GetPage(UIPageID::MainPage)
            ->GetComponentInChildren<AccelerationUnit>()
            ->DialSpeed();
    }

    // Nothing in these tests lets go of the dial, so it stays held during all that follows. The
    // frame at the end lets the press take effect before the caller looks.
    void PressTheDial() {
        game.Until("MainPage");
        Engine::Input::Instance().Press(0, game.Require("Tutorial_AccelerationButton"));
        game.Frame();
    }

    /// Gives what the pop-up has to show.
    int StayAway() {
        game.Wait(1);
        game.Away(3600);
        // Nothing is collected here; the caller adds the sum to the cash that it expects.
        const int earned = GameLevelManager::Instance()->CalculateOfflineEarning().MoneyEarned;
        game.Until("OfflinePage");
        return earned;
    }
};

TEST_F(BoostPagesTest, TheDialSpinsUpWarnsOfLowPowerAndRecovers) {
    PressTheDial();
    // After 0.9 s the dial is about halfway to its full 720, and the margin of 15 allows for the
    // frame on which the reading falls. A second later it has stopped rising and can be compared
    // exactly.
    game.Wait(0.9);
    EXPECT_NEAR(DialSpeed(), 360, 15);
    game.Wait(1);
    EXPECT_EQ(DialSpeed(), 720);

    game.WaitUntil([this] { return game.Shows("running low"); }, "the warning");
    EXPECT_NEAR(Boosts().AccelerationPower(), 0.1, 0.01);
    game.WaitUntil([this] { return game.Shows("Out of power"); }, "the power to run out");
    game.WaitUntil([this] { return !game.Shows("Out of power"); }, "the tip to go");
    // The tip goes once the power has climbed back from nothing to about 0.11, and even then the
    // held dial is at rest.
    EXPECT_NEAR(Boosts().AccelerationPower(), 0.11, 0.01);
    EXPECT_EQ(DialSpeed(), 0);
}

TEST_F(BoostPagesTest, APopUpOverTheHeldDialEndsTheSpeedUp) {
    PressTheDial();
    ASSERT_EQ(Boosts().CurrAccelerationState(), AccelerationState::NormalAcc);
    UIManager::Instance()->OpenPage(UIPageID::AllowancePanel);
    game.Frame();
    EXPECT_EQ(Boosts().CurrAccelerationState(), AccelerationState::Recovering);
}

TEST_F(BoostPagesTest, TheDoubleGainGemsAreSavedWithTheirClaim) {
    Account().SetNoAds(true);
    const int gems = Account().Gem() + EconomyConfig::Instance().DoubleGainGoldReward;
    const auto fillTheStepsAndClaim = [this] {
        UIManager::Instance()->OpenPage(UIPageID::DoubleGainPanel);
        // Each step takes two taps, and the tap on the same reward button after the last step is
        // the claim.
        for (int step = 0; step < AccelerateManager::kDoubleGainProgressMax; ++step) {
            Tap("exRewardButton");
            Tap("videoButtons/skipAdButton");
        }
        Tap("exRewardButton");
    };
    fillTheStepsAndClaim();
    EXPECT_EQ(Account().Gem(), gems);
    // Read before quitting, which would save again.
    const Engine::Json saved = game.Record();
    // The emptied progress and the day's count must be on record together with the claim, or a
    // restart would offer it again.
    EXPECT_EQ(saved["DoubleGainProgressCount"].AsInteger(), 0);
    EXPECT_EQ(saved["DoubleGainGoldRewardDailyCount"].AsInteger(), 1);

    Restart();
    fillTheStepsAndClaim();
    EXPECT_EQ(Account().Gem(), gems) << "There is one reward a day";
}

TEST_F(BoostPagesTest, ADeclinedAllowanceGrowsAndAnAbandonedVideoPaysNothing) {
    const int cash = Cash();
    UIManager::Instance()->OpenPage(UIPageID::AllowancePanel);
    StartVideo("videoButtons");
    Tap("closeRewardedVideo");
    Tap("exitButton");
    EXPECT_EQ(Cash(), cash);
    EXPECT_GT(Boosts().AllowanceParameter(), 1);

    UIManager::Instance()->OpenPage(UIPageID::AllowancePanel);
    WatchVideo("videoButtons");
    EXPECT_GT(Cash(), cash);
    EXPECT_EQ(Boosts().AllowanceParameter(), 1);
}

TEST_F(BoostPagesTest, AVideoDoublesTheOfflineEarningsUnlessTheyHaveBeenTaken) {
    // This running total is carried through all three absences and not read again, so a payment
    // too many at one stage fails the later checks as well.
    int cash = Cash();
    cash += 2 * StayAway();
    WatchVideo("btnDoubleReward");
    EXPECT_EQ(Cash(), cash);

    cash += StayAway();
    StartVideo("btnDoubleReward");
    // The button is pressed through its component, with the video already started, and pays the
    // plain earnings once.
    UIManager::Instance()
        ->GetPage(UIPageID::OfflinePage)
        ->Object()
        .FindDescendant("btnContinue")
        ->GetComponent<Engine::Button>()
        ->Press();
    EXPECT_EQ(Cash(), cash);

    // Nor does the late video touch the next absence's earnings.
    game.Wait(1);
    game.Away(3600);
    Tap("getVideoReward");
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(game.IsOpen("OfflinePage"));
}

TEST_F(BoostPagesTest, TheOfflinePopUpWritesItsTimes) {
    EXPECT_EQ(OfflinePopup::GetOfflineTimeStr(TimeSpan::FromHours(48)), "More than 2 days");
    // 172740 s are 86400 + 23 * 3600 + 59 * 60. Zero seconds are written, but the zero minutes of
    // 3605 s are left out.
    EXPECT_EQ(OfflinePopup::GetOfflineTimeStr(TimeSpan::FromSeconds(48 * 3600 - 60)), "1d 23h 59m 0s");
    EXPECT_EQ(OfflinePopup::GetOfflineTimeStr(TimeSpan::FromSeconds(3605)), "1h 5s");
    EXPECT_EQ(OfflinePopup::GetMaxOfflineTimeStr(5), "5m");
    EXPECT_EQ(OfflinePopup::GetMaxOfflineTimeStr(120), "2h ");
    // This limit is given in minutes: 1505 is one day and 65 minutes.
    EXPECT_EQ(OfflinePopup::GetMaxOfflineTimeStr(1440 + 65), "1d 01h 05m");
}

TEST_F(BoostPagesTest, CloudsCoverASwitchAndLeaveNoPageOfTheOldPrison) {
    // An open room page gives the switch something to clear away; the exact list of pages below
    // fails on any that is left.
    Room(kFirstCell).OpenSelectedUi();
    GameLevelManager::Instance()->LoadGameLevel(2, true);
    game.WaitUntil([] { return GameLevelManager::Instance()->CurrLevelID() == 2; }, "the next prison");
    EXPECT_TRUE(game.IsOpen("CloudLoadPage"));
    game.Wait(1);
    EXPECT_THAT(game.Pages(), testing::UnorderedElementsAre("MainPage", "MainInfoBarPage"));
}

} // namespace
} // namespace Gaolwick
