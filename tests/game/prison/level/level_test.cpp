/*
 * Checks in the running game what has to survive upgrades, building, switches between prisons,
 * restarts and absences. A test brings the game into some state by direct calls to rooms, items
 * and managers, lets time pass where it matters, and then reads cash, levels, room states, errors
 * or the saved record. Rooms and beds are fetched by id through the fixture, so the same
 * expressions work after a restart or a switch.
 */
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/economy/cost_utility.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/record_conversion.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/transaction_name.h"

namespace Gaolwick {
namespace {

constexpr int kKitchen = 210103;
constexpr int kLaundry = 210104;
// Cells of one group in the first prison: this one is open from the start, the next one still has
// to be bought.
constexpr int kBuiltCell = 210501;
constexpr int kNextCell = 210502;

class LevelTest : public GameTest {
protected:
    static RoomInstance& Room(int id) { return *RoomInstanceManager::Current()->GetRoomInstance(id); }
    static Engine::Ref<ItemInstance> BedOf(int cell) {
        return RoomInstanceManager::Current()->GetItemInstancesByType(Room(cell), PrisonItemType::Bed, false).at(0);
    }
    static int Cash() { return AccountManager::Instance()->CurrLevelCash(); }
    // A transaction with nothing in it is enough to have the game saved.
    static void Save() { const ScopedTransaction transaction(ETransactionName::ItemUpgrade); }
};

TEST_F(LevelTest, ACellFinishedWhileAwayTakesOverItsGroupsItemsWithoutTheirCapacity) {
    Cheats::AddCash(100'000);
    ASSERT_TRUE(BedOf(kBuiltCell)->Upgrade());
    const int spareWood = ItemAttributeManager::SpareWood();
    const int cash = Cash();
    Room(kNextCell).Unlock();
    EXPECT_EQ(Cash(), cash - Room(kNextCell).RoomInstanceInfo().UnlockCost);
    EXPECT_EQ(Room(kNextCell).State(), RoomState::Unlocking);

    // One second more than the work still needs, so the cell is finished while the game is shut.
    Restart(Room(kNextCell).UnlockingTimeRemain() + 1);
    EXPECT_TRUE(Room(kNextCell).IsUnlocked());
    EXPECT_EQ(BedOf(kNextCell)->Level(), 2);
    // The bed comes at level 2, yet the spare wood falls only by what the cell itself occupies:
    // items taken over add no capacity.
    EXPECT_EQ(ItemAttributeManager::SpareWood(), spareWood - Room(kNextCell).RoomInstanceInfo().OccupyWood);

    const int before = Cash();
    const int price = BedOf(kBuiltCell)->NextLevelInfo().CostToReachLevel.at(0).Value;
    ASSERT_TRUE(BedOf(kBuiltCell)->UpgradeMultiply({BedOf(kBuiltCell), BedOf(kNextCell)}));
    EXPECT_EQ(BedOf(kNextCell)->Level(), 3);
    EXPECT_EQ(Cash(), before - price) << "A group pays once";
}

TEST_F(LevelTest, WhatCannotBePaidChangesNothing) {
    AccountManager::Instance()->SetCurrLevelCash(100);
    // Each 60 alone could be paid out of 100, both together could not. In the next case the cash
    // would do but the gems would not, and the cash must stay whole.
    EXPECT_FALSE(CostUtility::Cost({{CostType::Cash, 60}, {CostType::Cash, 60}})) << "It is the sum that counts";
    EXPECT_FALSE(CostUtility::Cost({{CostType::Cash, 60}, {CostType::Gem, 1'000'000}}));
    EXPECT_EQ(Cash(), 100);

    AccountManager::Instance()->SetCurrLevelCash(0);
    Room(kNextCell).Unlock();
    EXPECT_FALSE(BedOf(kBuiltCell)->Upgrade());
    EXPECT_EQ(Room(kNextCell).State(), RoomState::Allow);
    EXPECT_EQ(BedOf(kBuiltCell)->Level(), 1);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("meetMoney:False"));
}

TEST_F(LevelTest, ASaveAskedForBetweenTwoPrisonsWaitsAndLosesNoRoom) {
    Room(kNextCell).Unlock_Debug();
    GameLevelManager::Instance()->LoadGameLevel(2, false);
    // The switch is under way and not finished here, so the gems ask for a save at a moment when
    // it has to wait.
    const int saves = RecordManager::Current()->SaveCount();
    Cheats::AddGems(777);
    const int gems = AccountManager::Instance()->Gem();
    EXPECT_EQ(RecordManager::Current()->SaveCount(), saves);

    game.UntilInPrison();
    const Engine::Json record = game.Record();
    EXPECT_EQ(record["Gem"].AsInteger(), gems);
    EXPECT_EQ(record["_roomRecordData"]["210502"]["State"].AsInteger(), 4);
}

TEST_F(LevelTest, QuittingBetweenTwoPrisonsKeepsTheLastWholeSave) {
    Room(kNextCell).Unlock_Debug();
    // The restart comes before the switch is done, so the prison to return to is still the first.
    GameLevelManager::Instance()->LoadGameLevel(2, false);
    Restart();
    EXPECT_EQ(GameLevelManager::Instance()->CurrLevelID(), 1);
    EXPECT_TRUE(Room(kNextCell).IsUnlocked());
}

TEST_F(LevelTest, APrisonWhoseSceneCannotBeLoadedEndsTheRunWithTheReasonAndKeepsTheSave) {
    Room(kNextCell).Unlock_Debug();
    Engine::Assets::Provide("scenes/prefecture_prison.xml", "<Scene");
    GameLevelManager::Instance()->LoadGameLevel(2, true);
    // The condition never comes true, so the wait can end only by an error. The scene's name in
    // its message tells a failed load from a mere timeout.
    EXPECT_THAT([&] { game.WaitUntil([] { return false; }, "the end of the run", 60); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("prefecture_prison")))
        << "The clouds must not stay up for ever";
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("cannot be loaded"));
    EXPECT_EQ(game.Record()["currentGameLevel"].AsInteger(), 1) << "The prison that was left is the one saved";

    Restart();
    EXPECT_EQ(GameLevelManager::Instance()->CurrLevelID(), 1);
    EXPECT_TRUE(Room(kNextCell).IsUnlocked());
}

TEST_F(LevelTest, AnHourIsPaidOnceEvenAfterAMapSwitch) {
    // If a switch left the old level's clock listener behind, the hour would now be paid twice.
    game.EnterPrison(2);
    game.EnterPrison(1);
    Engine::Referable owner;
    std::vector<int> payouts;
    GameLevelManager::Instance()->AddCashEarningListener({&owner, [&](int cash) { payouts.push_back(cash); }});
    // One minute before the hour, so the wait crosses four o'clock and no other full hour.
    SimGameTimer::Instance()->SetGameTime(3, 59);
    const int cash = Cash();
    game.Wait(3);
    ASSERT_EQ(payouts, std::vector{GameLevelManager::Instance()->GetCashEarningPerHour()});
    EXPECT_EQ(Cash(), cash + payouts[0]);
}

TEST_F(LevelTest, UnclaimedOfflineEarningsSurviveQuittingAndArePaidOnce) {
    game.EnterPrison(2);
    game.Wait(1);
    // An hour passes while the first prison is left alone; its earnings are worked out on the way
    // back.
    game.Host().Advance(3600);
    game.EnterPrison(1);
    ASSERT_TRUE(game.IsOpen("OfflinePage"));
    const int earned = GameLevelManager::Instance()->CalculateOfflineEarning().MoneyEarned;
    ASSERT_GT(earned, 0);
    // A save with the page open must not take the hour as claimed, as the restart has to offer it
    // again.
    game.Wait(2);
    Save();

    Restart();
    ASSERT_TRUE(game.IsOpen("OfflinePage"));
    const int cash = Cash();
    GameLevelManager::Instance()->ApplyOfflineReward(false, {}, {});
    // The second call must find nothing left to pay; paid again, the gain would reach at least
    // twice the sum.
    GameLevelManager::Instance()->ApplyOfflineReward(true, {}, {});
    EXPECT_GE(Cash() - cash, earned);
    EXPECT_LT(Cash() - cash, earned * 2);
}

TEST_F(LevelTest, AnOfflinePopUpThatIsLeftBehindHoldsNothingUpAndIsOfferedAgain) {
    GameLevelManager& levels = *GameLevelManager::Instance();
    levels.LoadGameLevel(2, true);
    game.Away(3600);
    ASSERT_TRUE(game.IsOpen("OfflinePage")) << "The player came back while the clouds were closing";
    game.WaitUntil([&] { return levels.CurrLevelID() == 2; }, "the second prison");
    game.UntilInPrison();
    EXPECT_TRUE(levels.EnableLvActiveTimeStampUpdate);

    const int cash = Cash();
    levels.ApplyOfflineReward(true, {}, {});
    EXPECT_EQ(Cash(), cash) << "A late video pays nothing into another prison";
    game.EnterPrison(1);
    EXPECT_TRUE(game.IsOpen("OfflinePage"));
}

class LevelWithoutOfflinePageTest : public LevelTest {
protected:
    // Before the first frame, so that not even the loading screen can make the page.
    LevelWithoutOfflinePageTest() { Engine::Assets::Provide("pages/common/UI_OfflinePage.xml", "<Scene"); }
};

TEST_F(LevelWithoutOfflinePageTest, EarningsThatCannotBeShownArePaidOnceAndHoldNothingUp) {
    // The second round shows that a failed page does not block the payment of the next absence.
    for (int absence = 0; absence < 2; ++absence) {
        const int cash = Cash();
        game.Away(3600);
        game.Wait(1);
        EXPECT_FALSE(game.IsOpen("OfflinePage"));
        EXPECT_GT(Cash(), cash) << "Absence " << absence << " is paid, and the queue is not left waiting for it";
        EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("cannot be shown"));
        const int paid = Cash();
        game.Wait(1);
        EXPECT_EQ(Cash(), paid) << "and only once";
    }
}

TEST_F(LevelTest, APrisonIsFoundAsItWasLeft) {
    const auto survey = [] {
        const GameLevelManager& levels = *GameLevelManager::Instance();
        return std::tuple(ItemAttributeManager::SpareWood(), ItemAttributeManager::SpareWater(),
                          levels.GetPlayerProgress(), levels.GetCashMaxPureEarningPerHour(),
                          levels.TotalSalaryExpandPerHour(), Cash());
    };
    Cheats::BuildEverything();
    Cheats::HireEveryone();
    const auto left = survey();
    game.EnterPrison(2);
    // Shows that the figures do depend on the prison, so the equality below is no accident.
    EXPECT_NE(survey(), left);
    EXPECT_FALSE(GameLevelManager::Instance()->IsCurrLevelPass());
    // Restarting in the second prison makes the first come back from the save and not from memory.
    Restart();
    game.EnterPrison(1);
    EXPECT_EQ(survey(), left);
    EXPECT_TRUE(GameLevelManager::Instance()->IsCurrLevelPass());
}

TEST_F(LevelTest, AConstructionCanBeShortenedAndThenJoinsThePagesRound) {
    const RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    RoomInstance& laundry = Room(kLaundry);
    // Goes from the kitchen from room to room until the round is back at the kitchen or breaks
    // off.
    const auto isInRound = [&] {
        const Engine::Ref<RoomInstance> first = Room(kKitchen);
        for (auto room = rooms.SwitchRoomInstance(*first, false); room && room != first;
             room = rooms.SwitchRoomInstance(*room, false))
            if (room == &laundry)
                return true;
        return false;
    };
    Cheats::AddCash(1'000'000);
    Cheats::AddExp(1'000'000);
    // The stores are raised to their highest level so that spare wood and water cannot hold up the
    // laundry.
    for (const PrisonRoomType store : {PrisonRoomType::Storehouse, PrisonRoomType::WaterStation})
        for (const auto& item : rooms.GetRoomInstanceByType(store, true)->ItemInstanceList())
            item->UpgradeToLevel(item->MaxLevel());
    laundry.Unlock();
    const double seconds = laundry.UnlockingTimeRemain();
    laundry.UnlockAccelerate(static_cast<float>(seconds / 2));
    game.Frame();
    EXPECT_NEAR(laundry.UnlockingProgress(), 0.5, 0.1);
    EXPECT_FALSE(isInRound());

    laundry.UnlockNow();
    game.Frame();
    EXPECT_TRUE(isInRound());
    EXPECT_EQ(game.Record()["_roomRecordData"][std::to_string(kLaundry)]["State"].AsInteger(), 4);
}

TEST_F(LevelTest, TheDoubleGainHintIsPutOffByEachLookAtItsPanel) {
    AccelerateManager& boosts = *AccelerateManager::Instance();
    const int coolDown = EconomyConfig::Instance().DoubleGainEntryHintCoolDown;
    // Counts simulated seconds from a look at the panel until the hint is due, giving up after the
    // given number.
    const auto secondsUntilHint = [&](int most) {
        boosts.ResetCountingHint();
        boosts.StartCountingHint();
        int seconds = 0;
        for (; seconds < most && boosts.CurrDoubleHintState() == DoubleGainHintState::Counting; ++seconds) {
            game.Host().Advance(1);
            game.Frame();
        }
        return seconds;
    };
    // The first count is broken off halfway. With a cool-down of 100 the second has to last 100
    // seconds again, not the 50 that were left.
    ASSERT_EQ(secondsUntilHint(coolDown / 2), coolDown / 2);
    EXPECT_EQ(secondsUntilHint(2 * coolDown), coolDown);
}

TEST_F(LevelTest, TheSuperSpeedUpFallsBackToTheNormalOneAndThenRunsOut) {
    AccelerateManager& boosts = *AccelerateManager::Instance();
    boosts.ActiveSuperAcceleration();
    // Leaves one second of the super speed-up, which the wait of 1.5 seconds outlasts.
    game.Away(boosts.GetSuperAccelerationTimeLeft().TotalSeconds() - 1);
    boosts.StartGameAccelerate();
    const float superScale = Engine::Time::Scale();
    game.Wait(1.5);
    EXPECT_GT(Engine::Time::Scale(), 1);
    EXPECT_LT(Engine::Time::Scale(), superScale);
    game.WaitUntil([] { return Engine::Time::Scale() == 1; }, "the bar to run out", 60);
    EXPECT_EQ(boosts.CurrAccelerationState(), AccelerationState::Recovering);

    for (int i = 0; i < 20; ++i)
        boosts.AddDoubleGainTime();
    EXPECT_EQ(boosts.GetIntDoubleGainTimeLeft(), 3600) << "The bank has a limit";
}

TEST_F(LevelTest, ASaveOfAnOldBuildIsBroughtUpToDateOnce) {
    // Writes an old version number and officer level into each save it takes part in, so the next
    // start finds a record to convert.
    struct OldBuild : Engine::Referable, IRecorder {
        void Save(GameRecord& record) override {
            record.LastSavedBundleVersion = 6999;
            record.officerLevel = 2;
        }
        bool Validate(const GameRecord&) override { return true; }
    } oldBuild;
    RecordManager::Current()->AddRecorder(&oldBuild);
    Save();

    Restart();
    // The switches and the second restart give the conversion a chance to run again; done twice,
    // it could push the levels beyond 4 and 2.
    game.EnterPrison(2);
    game.EnterPrison(1);
    Restart();
    EXPECT_EQ(AccountManager::Instance()->OfficerLevel(), 4);
    EXPECT_EQ(BedOf(kBuiltCell)->Level(), 2);
}

TEST_F(LevelTest, OldItemLevelsAreRescaledAndAveragedOverACellGroup) {
    const int firstBed = BedOf(kBuiltCell)->Id();
    const int secondBed = BedOf(kNextCell)->Id();
    ASSERT_EQ(BedOf(kBuiltCell)->MaxLevel(), 10);
    // The two beds are at 2 and 3 and both must end at 4, as their cells form one group and are
    // both open. -1 belongs to no item and keeps its level.
    Engine::OrderedMap<int, ItemRecordData> items{{firstBed, {2}}, {secondBed, {3}}, {-1, {5}}};
    RescaleEightLevelItems(items, {{kBuiltCell, {RoomState::Unlocked}}, {kNextCell, {RoomState::Unlocked}}});
    EXPECT_EQ(items[firstBed].Level, 4);
    EXPECT_EQ(items[secondBed].Level, 4);
    EXPECT_EQ(items[-1].Level, 5);
}

} // namespace
} // namespace Gaolwick
