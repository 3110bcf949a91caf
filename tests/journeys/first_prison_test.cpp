// A new player's first day in the first prison. Everything is done by touches; the game's objects are only read.
#include "engine/render/camera.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/pages/level_pages_fixture.h"

#include <map>

namespace Gaolwick {
namespace {

using Engine::Vec2;

// Plays through touches and judges the outcome by reading cash, levels, room states and the clock
// before and after, with expected prices and speeds taken from the game's own records and config.
// The steps are methods of one fixture and act on one running game, so cash, open pages and
// finished rooms pass from one step to the next, and PlayTheMorning fixes their order. Both tests
// play that morning first. One then restarts and compares what came back, while the other plays on
// into the night and restarts after a full hour.
class FirstPrisonJourney : public LevelPagesFixture {
protected:
    static GameLevelManager& Levels() { return *GameLevelManager::Instance(); }
    static Vec2 OnScreen(int roomId) {
        return Engine::Camera::Main()->WorldToScreenPoint(Room(roomId).Object().Position());
    }

    /// Every room's state and every item's level.
    static std::map<int, int> Buildings() {
        // Rooms and items share this one map, which relies on no item having the id of a room. It
        // holds plain numbers, so a copy taken before a restart can be compared afterwards.
        std::map<int, int> buildings;
        for (const auto& [id, room] : RoomInstanceManager::Current()->RoomInstanceMap())
            buildings[id] = static_cast<int>(room->State());
        for (const auto& [id, item] : RoomInstanceManager::Current()->ItemInstanceMap())
            buildings[id] = item->Level();
        return buildings;
    }

    // Closes nothing itself: the step before must leave the main page open or on its way back, or
    // the first wait fails.
    void Visit(int roomId, std::string_view page) {
        game.Until("MainPage");
        game.Wait(1);
        game.TapRoom(roomId);
        game.Until(page);
    }

    /// How many game seconds pass in a second with the dial held.
    double SpeedWhileHeld() {
        game.Until("MainPage");
        const double before = SimGameTimer::Instance()->PlayedTime();
        // The gain is averaged over the four seconds held. If played time grew by 80, the result
        // would be 20, and callers divide that by GameTimeScale to get the multiple of normal
        // speed.
        game.Hold("Tutorial_AccelerationButton", 4);
        return (SimGameTimer::Instance()->PlayedTime() - before) / 4;
    }

    void LookAround() {
        // Measured between two rooms, because the place of a single room also changes when the
        // view is dragged.
        const auto span = [] { return glm::distance(OnScreen(kFirstCell), OnScreen(kLaundry)); };
        const Vec2 start = OnScreen(kFirstCell);
        game.Drag({400, 700}, {300, 640}, 0.15);
        // Read as soon as the finger lifts, so that movement during the drag and the glide after
        // it are checked apart.
        const Vec2 released = OnScreen(kFirstCell);
        EXPECT_LT(released.x, start.x - 50) << "The prison follows the finger";
        game.Wait(1);
        EXPECT_LT(OnScreen(kFirstCell).x, released.x - 10) << "and glides on";

        const float spanBefore = span();
        game.Zoom(1.5f);
        EXPECT_GT(span(), spanBefore * 1.2f);
        game.Zoom(1 / 1.5f);
        EXPECT_TRUE(game.IsOpen("MainPage")) << "None of that was a tap on a room";
    }

    void BuildACellAndWatchItGoUp() {
        const int cash = Cash();
        Visit(kSecondCell, "ItemUpgradePage");
        Tap("Tutorial_UpgradeButton");
        EXPECT_EQ(Cash(), cash - Room(kSecondCell).RoomInstanceInfo().UnlockCost);
        Tap("closeButton");
        game.Wait(1);
        EXPECT_TRUE(Room(kSecondCell).Art().ArtConstruction->IsActiveSelf());
        EXPECT_TRUE(game.Shows("00m 0")) << "The countdown floats over the site";
        game.WaitUntil([] { return Room(kSecondCell).IsUnlocked(); }, "the builders", 10);
        EXPECT_FALSE(game.Shows("00m 0"));
    }

    void UpgradeTheBedsOfBothCellsForOnePrice() {
        // Worked out before the tap, while the next level is still the one about to be bought.
        // Only the first cell's bed is priced, though the tap is made in the second cell and
        // raises both.
        const int left = Cash() - BedOf(kFirstCell).NextLevelInfo().CostToReachLevel.front().Value;
        Visit(kSecondCell, "ItemUpgradePage");
        Tap("Tutorial_UpgradeButton");
        EXPECT_EQ(BedOf(kFirstCell).Level(), 2);
        EXPECT_EQ(BedOf(kSecondCell).Level(), 2);
        EXPECT_EQ(Cash(), left);
    }

    void FinishTheNextCellWithGems() {
        // Carries on from the page that the bed upgrade left open, so it has to follow that step
        // directly. The number in the button's name is the first cell's item count: with four
        // items it is selectButton#4.
        Tap("selectButton#" + std::to_string(Room(kFirstCell).ItemInstanceList().size()));
        Tap("Tutorial_UpgradeButton");
        const int gems = Account().Gem();
        Tap("costUnlockNowButton");
        EXPECT_LT(Account().Gem(), gems);
        game.Frame();
        EXPECT_TRUE(Room(kThirdCell).IsUnlocked());
        Tap("closeButton");
    }

    void BuildTheLaundryOnASubsidyAndShortenItWithAVideo() {
        // The merchant was sent away from the last page, and takes a while to come back.
        game.Wait(EconomyConfig::Instance().UnlockSubsidyCD);
        Visit(kLaundry, "RoomBuildPage");
        Tap("Tutorial_BuildButton");
        ASSERT_EQ(Room(kLaundry).State(), RoomState::Allow) << "It is too dear";
        game.Wait(1);
        WatchVideo("subsidyOffer");
        Tap("Tutorial_BuildButton");
        StartVideo("accelerateButton");
        // The video is started but its reward not yet taken, so the time left can be read here.
        // With more than three seconds to go, a room finished half a second after the reward owes
        // it to the video and not to the clock.
        EXPECT_GT(Room(kLaundry).UnlockingTimeRemain(), 3);
        Tap("getVideoReward");
        game.Wait(0.5);
        EXPECT_TRUE(Room(kLaundry).IsUnlocked());
        EXPECT_FALSE(game.IsOpen("RoomBuildPage"));
    }

    void UpgradeAnItemUntilHeIsToldWhyNot() {
        const ItemInstance& item = *Room(kStorehouse).ItemInstanceList().front();
        const int level = item.Level();
        Visit(kStorehouse, "ItemUpgradePage");
        game.Hold("Tutorial_UpgradeButton", 4);
        EXPECT_GT(item.Level(), level);
        EXPECT_FALSE(item.MeetUnlockCost());
        // The message depends on which condition fails: with the rank met it must be the coins,
        // and if both are lacking the rank is the one named.
        EXPECT_TRUE(game.Shows(item.MeetUnlockCost().meetOfficerLevel ? "Not enough coins" : "Your rank is too low"));
        Tap("closeButton");
    }

    void BePaidOnTheHour() {
        const auto clock = SimGameTimer::Instance();
        game.WaitUntil([&] { return clock->GameMinute() == 59; }, "the end of the hour", 150);
        int cash = 0;
        // Cash is read again on each frame until the hour changes, so the last reading is from
        // just before the pay and no earlier income is counted. Testing for a different hour, not
        // a later one, also covers midnight.
        for (const int hour = clock->GameHour(); clock->GameHour() == hour; game.Frame())
            cash = Cash();
        EXPECT_GT(Cash(), cash);
        EXPECT_EQ(Cash(), cash + Levels().GetCashEarningPerHour());
    }

    void HoldTheSpeedUpAndBuyTheBoosts() {
        const GameConfig& config = GameConfig::Instance();
        const EconomyConfig& economy = EconomyConfig::Instance();
        EXPECT_NEAR(SpeedWhileHeld() / config.GameTimeScale, economy.AccelerationScale, 0.1);
        Tap("btnAd");
        WatchVideo("videoButtons");
        EXPECT_NEAR(SpeedWhileHeld() / config.GameTimeScale, economy.SuperAccelerationScale, 0.1);

        Tap("doubleGainButton");
        WatchVideo("videoButtons");
        // Both figures are asked for at the same moment, so the doubling is the only difference
        // between them.
        EXPECT_GT(Levels().GetCashPureEarningPerHour(),
                  Levels().GetCashPureEarningPerHour(DoubleGainState::NotDoubled));
        Tap("exitButton");

        game.WaitUntil([this] { return game.Locate("allowanceButton").has_value(); }, "the allowance", 200);
        Tap("allowanceButton");
        StartVideo("videoButtons");
        // Read after the video has started, so that income earned up to then is not taken for the
        // allowance.
        const int cash = Cash();
        Tap("getVideoReward");
        EXPECT_GT(Cash(), cash);
        game.Wait(1);
        EXPECT_FALSE(game.Locate("allowanceButton"));
    }

    void LeaveForTwoHoursAndCollectOnce() {
        game.Away(2 * 3600);
        const int earned = Levels().CalculateOfflineEarning().MoneyEarned;
        const int cash = Cash();
        game.Until("OfflinePage");
        EXPECT_GT(earned, 0);
        EXPECT_TRUE(game.Shows(std::to_string(earned)));
        Tap("btnContinue");
        // A second, very short absence must neither pay the earnings again nor bring the page
        // back.
        game.Away(1);
        game.Wait(1);
        EXPECT_EQ(Cash(), cash + earned);
        EXPECT_FALSE(game.IsOpen("OfflinePage"));
    }

    void SeeNightFall() {
        // Without this check the wait below would pass at once if it were already night.
        ASSERT_EQ(DayNightManager::CurState(), DayNightState::Day);
        game.WaitUntil([] { return DayNightManager::CurState() == DayNightState::Night; }, "nightfall", 1800);
    }

    void FindEverythingAsItWasAfterARestart() {
        const std::map<int, int> buildings = Buildings();
        const int cash = Cash();
        const int gems = Account().Gem();
        const int hour = SimGameTimer::Instance()->GameHour();
        Restart();
        game.Wait(1);
        EXPECT_EQ(Buildings(), buildings);
        EXPECT_EQ(Cash(), cash);
        EXPECT_EQ(Account().Gem(), gems);
        EXPECT_EQ(SimGameTimer::Instance()->GameHour(), hour);
        EXPECT_FALSE(game.IsOpen("OfflinePage"));
    }

    void PlayTheMorning() {
        LookAround();
        BuildACellAndWatchItGoUp();
        UpgradeTheBedsOfBothCellsForOnePrice();
        FinishTheNextCellWithGems();
        BuildTheLaundryOnASubsidyAndShortenItWithAVideo();
        UpgradeAnItemUntilHeIsToldWhyNot();
        BePaidOnTheHour();
        HoldTheSpeedUpAndBuyTheBoosts();
        LeaveForTwoHoursAndCollectOnce();
    }
};

using FirstPrisonJourneyLongRun = FirstPrisonJourney;

TEST_F(FirstPrisonJourney, AMorningOfBuildingIsStillThereAfterARestart) {
    PlayTheMorning();
    FindEverythingAsItWasAfterARestart();
}

// The alias gives this test a suite name of its own, by which it can be filtered, while the
// fixture stays the same.
TEST_F(FirstPrisonJourneyLongRun, TheDayGoesOnUntilNightFalls) {
    PlayTheMorning();
    SeeNightFall();
    // The clock is kept with each save, and the hourly pay makes one.
    game.WaitUntil([] { return SimGameTimer::Instance()->GameMinute() == 0; }, "the full hour", 150);
    // Taken after the full hour has come, so that the save made with the pay can hold the same
    // buildings and a clock already in the night.
    const std::map<int, int> buildings = Buildings();
    Restart();
    EXPECT_EQ(Buildings(), buildings);
    EXPECT_EQ(DayNightManager::CurState(), DayNightState::Night);
}

} // namespace
} // namespace Gaolwick
