/*
 * Checks the dispatch missions, the jailers sent on them and the gacha draws, from the bare
 * formulas up to the pages that players tap. The rules tests pass plain values to functions and
 * need no running game. The DispatchTest cases work on the live managers: a level opens points,
 * stock is spent to place missions on them, a team is dispatched, and the device clock decides
 * when the mission can be collected. Several of them restart the game or move its clock to show
 * that rewards are neither lost nor paid twice. Errors that a test provokes are taken and compared
 * at its end.
 */
#include "../../game_test.h"
#include "engine/core/message.h"
#include "engine/ui/text.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/gacha_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/dispatch_complete_page.h"
#include "game/features/dispatch/pages/dispatch_handle_page.h"
#include "game/features/dispatch/pages/gacha_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {
namespace {

using DispatchRules::Ranked;

// The expected numbers fit a weighted mean over the ranks a row spans, raised by the increase,
// plus a level term of up to 1, with the sum rounded down. The fourth number of a row acts as the
// weight of the level: at 1, a level of 1 leaves a term of (10 - 1) / 10 = 0.9, and at 0 the term
// stays 1.
TEST(DispatchRulesTest, TheRequirementWeighsTheBestJailersAndRaisesItForLowLevels) {
    const std::vector<DispatchRequirePara> one{{1, 1, 1, 1}};
    const std::vector<DispatchRequirePara> three{{1, 3, 1, 0}};
    const std::vector<DispatchRequirePara> beyond{{3, 4, 1, 0}};
    const std::vector<Ranked> single{{10, 1}};
    const std::vector<Ranked> pair{{12, 1}, {8, 1}};
    struct Case {
        std::vector<Ranked> jailers;
        const std::vector<DispatchRequirePara>* paras;
        float increase;
        int expected;
    };
    const Case cases[] = {
        {{}, &one, 0.5f, 1},      // nobody owned: the level term alone
        {single, &one, 0.5f, 15}, // floor(10 x 1.5 + 0.9)
        {pair, &three, 0, 10},    // ranks 12, 8, 8: 9.33 + 1
        {pair, &beyond, 0, 9},    // both ranks beyond the list count as its last jailer: 8 + 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(DispatchRules::Requirement(c.jailers, *c.paras, c.increase, 10, 1), c.expected)
            << c.jailers.size() << " jailers";
    // A weighted level of 10 or more adds nothing.
    EXPECT_EQ(DispatchRules::Requirement(std::vector<Ranked>{{10, 10}}, one, 0, 10, 1), 10);
}

// The results fit a span rounded down to whole minutes and then divided by the interval with the
// fraction cut off toward zero. So 25 minutes give 2 units and -9 gives 0, but -9.5 becomes -10
// and gives -1. A negative result therefore appears only once the clock has gone back by about a
// whole interval.
TEST(DispatchRulesTest, StockCountsWholeIntervalsAndAClockSetBackByOneResetsIt) {
    const Engine::DateTime since = Engine::DateTime::From(2030, 1, 1, 9);
    for (const auto& [minutes, units] :
         {std::pair{25.0, 2}, {9.99, 0}, {0.0, 0}, {-9.0, 0}, {-9.5, -1}, {-10.0, -1}, {-31.0, -3}})
        EXPECT_EQ(DispatchRules::StockUnits(since, since.AddMinutes(minutes), 10), units) << minutes;
    // The increase is added on top of the base: 20 x 1.25 = 25, and 10 x 1.15 = 11.5, which is
    // paid as 12.
    EXPECT_EQ(DispatchRules::GemsPaid(20, 0.25f), 25);
    EXPECT_EQ(DispatchRules::GemsPaid(10, 0.15f), 12) << "Rounded up when paid";
}

// Progress is a pair: the length of the segment between two star levels, and the place of the
// level in it, counted from 1. With stars at 1, 6 and 11, level 5 is the fifth of 5. The last
// segment runs to the largest level, so level 12 of 15 gives a length of 15 - 11 = 4 and a place
// of 12 - 11 + 1 = 2.
TEST(HoldJailerRulesTest, StarsCutTheLevelsIntoSegments) {
    const std::vector<int> stars{1, 6, 11};
    for (const auto& [level, progress] : {std::pair{1, std::pair{5, 1}}, {5, {5, 5}}, {6, {5, 1}}, {12, {4, 2}}})
        EXPECT_EQ(HoldJailerRules::LevelProgress(stars, 15, level), progress) << level;
    // Here the first star comes later than level 1, so the levels before it form a segment that
    // starts from 0. Level 1 is then in second place of 3, and level 3 begins the next segment,
    // which has a length of 8 - 3 = 5.
    const std::vector<int> late{3, 8};
    for (const auto& [level, progress] : {std::pair{1, std::pair{3, 2}}, {2, {3, 3}}, {3, {5, 1}}, {9, {2, 2}}})
        EXPECT_EQ(HoldJailerRules::LevelProgress(late, 10, level), progress) << level;
    // The count is the number of star levels already reached, the level itself included: level 6
    // has reached 1 and 6. Level 0, a jailer not yet unlocked, has no star.
    for (const auto& [level, count] : {std::pair{0, 0}, {1, 1}, {5, 1}, {6, 2}, {15, 3}})
        EXPECT_EQ(HoldJailerRules::StarCount(stars, level), count) << level;
    // A zero in either of the last two values is enough to make a record new.
    EXPECT_TRUE(HoldJailerRules::IsNew({1, 1, 0}));
    EXPECT_TRUE(HoldJailerRules::IsNew({1, 0, 1}));
    EXPECT_FALSE(HoldJailerRules::IsNew({1, 1, 1}));
}

TEST(GachaRulesTest, TheRollFallsIntoSuperRareThenRareThenNormal) {
    // The chances are laid end to end, and each upper bound belongs to the next band: SuperRare
    // takes rolls from 0 up to 5, Rare those from 5 up to 5 + 20 = 25. Normal has no entry of its
    // own and takes whatever is left, a roll of exactly 100 included.
    const Engine::OrderedMap<HoldJailerRarity, int> chances{{HoldJailerRarity::SuperRare, 5},
                                                            {HoldJailerRarity::Rare, 20}};
    for (const auto& [roll, rarity] : {std::pair{0.0f, HoldJailerRarity::SuperRare},
                                       {4.99f, HoldJailerRarity::SuperRare},
                                       {5.0f, HoldJailerRarity::Rare},
                                       {24.9f, HoldJailerRarity::Rare},
                                       {25.0f, HoldJailerRarity::Normal},
                                       {100.0f, HoldJailerRarity::Normal}})
        EXPECT_EQ(GachaRules::RarityFor(chances, roll), rarity) << roll;
}

class DispatchTest : public GameTest {
protected:
    // These look the manager up again at each call, so a test that restarts the game need not
    // carry a reference across the restart.
    static HoldJailerManager& Jailers() { return *HoldJailerManager::Instance(); }
    static DispatchManager& Dispatch() { return *DispatchManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }

    /// Opens the points of the first rank of dispatch, with a full stock, and places their missions.
    void PlaceMissions() {
        // The order matters: the level opens the points, and the refresh then spends stock to
        // place missions on them. With no open point or no stock there would be nothing to place,
        // and the tests that read the front record would have none.
        Account().DebugLevelUp(5);
        Dispatch().FullDispatchStock();
        Dispatch().CheckAndRefreshDispatch();
        ASSERT_FALSE(Dispatch().Records().empty());
    }
};

// The team's picker shows two whole rows of jailers, each with the values that the mission asks of him.
TEST_F(DispatchTest, ThePickersFirstTwoRowsShowTheirJailersWhole) {
    PlaceMissions();
    // One piece is enough to unlock a jailer, so this fills the picker with everyone in the table.
    for (const auto& jailer : TableManager::TbHoldJailer().DataList())
        Jailers().AddPieces(jailer.Id, 1);
    const auto page = UIManager::Instance()->OpenPage<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    ASSERT_TRUE(page);
    page->SetData(Dispatch().Records().front()->AreaId);
    game.Until("DispatchHandlePage");
    game.Tap("Slot1");
    game.Wait(0.5);
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    const Engine::SceneObject& list = *page->Object().FindDescendant("List");
    const Engine::SceneObject& cells = *list.FindDescendant("Content");
    const Engine::Rect view = rectOf(list);
    const int columns = 6;
    ASSERT_GT(cells.ChildCount(), columns) << "Enough jailers for a second row";
    for (int i = 0; i < std::min(cells.ChildCount(), 2 * columns); ++i) {
        // The view is an upright rectangle, so holding two opposite corners means that it holds
        // the whole of the values. A row cut off at the bottom would fail by its min or max
        // corner.
        const Engine::Rect values = rectOf(*cells.Child(i).FindDescendant("proCell1"));
        EXPECT_TRUE(view.Contains(values.min) && view.Contains(values.max)) << "cell " << i;
    }
}

// The mission's page says how long it takes, and the map counts down what is left of it, in the same seconds.
TEST_F(DispatchTest, AMissionsTimeIsWrittenAlikeOnItsPageAndOnTheMap) {
    PlaceMissions();
    const auto record = Dispatch().Records().front();
    const int point = record->AreaId;
    const int seconds = TableManager::TbDispatchPoint().GetById(point).Time;
    const auto handle = UIManager::Instance()->OpenPage<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    ASSERT_TRUE(handle);
    handle->SetData(point);
    game.Until("DispatchHandlePage");
    const std::string takes = handle->Object().FindDescendant("timeText")->GetComponent<Engine::Text>()->GetText();
    // The number stands between markup tags, and both brackets are part of the match. Without the
    // first one, an expected 20s would also be found inside 120s.
    EXPECT_THAT(takes, testing::HasSubstr(">" + std::to_string(seconds) + "s<")) << takes;
    UIManager::Instance()->ClosePage(UIPageID::DispatchHandlePage, true);

    const int jailer = TableManager::TbHoldJailer().DataList().at(0).Id;
    Jailers().AddPieces(jailer, 1);
    Dispatch().Dispatch(point, {jailer});
    // Some seconds have to pass, or the time left could still equal the full time and the last
    // check, which asks for less, would fail.
    game.Away(3);
    UIManager::Instance()->OpenPage(UIPageID::DispatchPage);
    game.Until("DispatchPage");
    game.Wait(0.5);
    const Engine::SceneObject& map = UIManager::Instance()->GetPage(UIPageID::DispatchPage)->Object();
    const std::string left = map.FindDescendant("Point" + std::to_string(point))
                                 ->FindDescendant("TimeText")
                                 ->GetComponent<Engine::Text>()
                                 ->GetText();
    // The pattern must match the whole text, so markup or a form with minutes fails here. It also
    // ensures that the text starts with digits, which stoi needs; stoi then stops at the letter.
    EXPECT_THAT(left, testing::MatchesRegex("[0-9]+s"));
    EXPECT_LT(std::stoi(left), seconds);
}

TEST_F(DispatchTest, AFirstPieceUnlocksAJailerWhoseViewSharesHisRecord) {
    std::vector<int> levelUps;
    Messages::HoldJailer_LevelUp.AddListener(Engine::Callback<int>::Unowned([&](int id) { levelUps.push_back(id); }));
    const int id = TableManager::TbHoldJailer().DataList().at(0).Id;
    EXPECT_TRUE(Jailers().JailerDetailClassList().empty());
    Jailers().AddPieces(id, 1);
    const auto& data = Jailers().GetHoldJailerData(id);
    // The first piece is used up by the unlock, so the jailer stands at level 1 with no pieces
    // left. The unlock is announced through the same message as a level-up, which is why the
    // listener has already heard his id once.
    EXPECT_EQ(data->Level, 1);
    EXPECT_EQ(data->Pieces, 0);
    EXPECT_TRUE(HoldJailerRules::IsNew(*data));
    EXPECT_EQ(levelUps, std::vector{id});
    ASSERT_EQ(Jailers().JailerDetailClassList().size(), 1u);
    EXPECT_EQ(Jailers().JailerDetailClassList()[0]->Record, data) << "One record, shared";

    // More pieces are only kept; the level-up spends them, and refuses what it cannot pay.
    Jailers().AddPieces(id, 2);
    EXPECT_EQ(data->Level, 1);
    EXPECT_EQ(Jailers().JailerDetailClassList().size(), 1u);
    // The pieces given above suffice for the next level, as the paid attempt further down shows.
    // Taking away the cash therefore tests that shortage alone.
    Account().SetCurrLevelCash(0);
    EXPECT_FALSE(Jailers().CanHoldJailerLevelUp(id));
    Jailers().HoldJailerLevelUp(id, true);
    EXPECT_EQ(data->Level, 1);
    Account().SetCurrLevelCash(1'000'000);
    Jailers().HoldJailerLevelUp(id, true);
    EXPECT_EQ(data->Level, 2);
    EXPECT_LT(Account().CurrLevelCash(), 1'000'000);
    EXPECT_EQ(Jailers().JailerDetailClassList()[0]->LevelInfo->Level, 2) << "The view follows the level";
    // One announcement came from the unlock and one from the paid level-up. The refused attempt
    // sent none.
    EXPECT_EQ(levelUps.size(), 2u);
}

TEST_F(DispatchTest, TheConsoleGivesPiecesOnlyOfKnownJailersAndOnlyWholeOnes) {
    const int id = TableManager::TbHoldJailer().DataList().at(0).Id;
    EXPECT_FALSE(Jailers().AddPieces_Debug(0, 3)) << "Text that is no number reads as 0";
    EXPECT_FALSE(Jailers().AddPieces_Debug(9999, 3));
    EXPECT_FALSE(Jailers().AddPieces_Debug(id, 0));
    EXPECT_FALSE(Jailers().AddPieces_Debug(id, -5));
    EXPECT_EQ(Jailers().GetHoldJailerData(id)->Pieces, 0);
    EXPECT_TRUE(Jailers().AddPieces_Debug(id, 2));
    // The first of the two pieces unlocks him, which shows that the debug entry follows the same
    // path as an ordinary gain.
    EXPECT_EQ(Jailers().GetHoldJailerData(id)->Level, 1);
    // The saved record is read as well, because a refused id could still leave an empty entry
    // behind that would then be written out with the rest.
    const Engine::Json saved = game.Record()["HoldJailerDataDic"];
    EXPECT_FALSE(saved.Find("0")) << saved.Dump();
    EXPECT_FALSE(saved.Find("9999")) << saved.Dump();
}

TEST_F(DispatchTest, AMissionRunsOnTheDeviceClockAndPaysOnce) {
    PlaceMissions();
    const auto record = Dispatch().Records().front();
    const int point = record->AreaId;
    const int seconds = TableManager::TbDispatchPoint().GetById(point).Time;
    Jailers().AddPieces(TableManager::TbHoldJailer().DataList().at(0).Id, 1);
    Dispatch().TrySetDispatchCashReward(point);
    EXPECT_GE(record->CashReward, 0);
    Dispatch().Dispatch(point, {TableManager::TbHoldJailer().DataList().at(0).Id});
    EXPECT_EQ(record->StageType, DispatchStageType::Dispatching);

    // Speed-ups do not shorten it.
    AppUtil::ScaleTime(20);
    // The wait is long enough for game time, running twenty times as fast, to pass the mission's
    // end, while the device clock stays well short of it. For a mission of 200 seconds it would be
    // 14 seconds, or 280 in game time.
    game.Wait(seconds / 20.0 + 4);
    EXPECT_EQ(record->StageType, DispatchStageType::Dispatching);
    AppUtil::ScaleTime(1);

    // A clock set back starts its time again rather than finishing it.
    game.Host().now = game.Host().now.AddSeconds(-3600);
    // The time is read after the clock was moved, so it is the lower bound for the new start. The
    // old start now lies almost an hour in the future, and a mission that kept it would not end
    // until the clock had caught up.
    const Engine::DateTime setBack = game.Host().now;
    game.Wait(4);
    EXPECT_EQ(record->StageType, DispatchStageType::Dispatching);
    EXPECT_GE(record->StartTime, setBack) << "Restarted at the clock";
    EXPECT_LE(record->StartTime, game.Host().now);

    // The whole duration is needed again, since the mission was restarted above. The wait after it
    // gives the running game time to notice that the mission has ended.
    game.Away(seconds + 1);
    game.Wait(4);
    ASSERT_EQ(record->StageType, DispatchStageType::Completed);
    EXPECT_TRUE(Dispatch().HasCompleteDispatch());

    const int cash = Account().CurrLevelCash();
    EXPECT_TRUE(Dispatch().CompleteDispatch(point));
    EXPECT_FALSE(Dispatch().GetDispatchRecord(point));
    // Collecting also releases the team, so the jailer can be sent out again.
    EXPECT_FALSE(Dispatch().IsJailerOccupied(TableManager::TbHoldJailer().DataList().at(0).Id));
    const int paid = Account().CurrLevelCash();
    EXPECT_FALSE(Dispatch().CompleteDispatch(point)) << "A second collection pays nothing";
    EXPECT_EQ(Account().CurrLevelCash(), paid);
    EXPECT_GE(paid, cash);
    // The refused second collection logs this error with the point's id. Taking it here also
    // removes it from the errors the game has gathered.
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("无派遣事件！ PointID:" + std::to_string(point)));
}

TEST_F(DispatchTest, AFailedCollectionFliesNothingAndOffersNoSpecialReward) {
    PlaceMissions();
    const auto record = Dispatch().Records().front();
    // The flag is set by hand so that a successful collection would lead to the special reward.
    // Its page staying shut below is then due to the failed collection and not to a mission that
    // had nothing to offer.
    record->IsSpecialReward = true;
    Dispatch().Dispatch(record->AreaId, {});
    Dispatch().CompleteDispatch_Debug();
    const auto page = UIManager::Instance()->OpenPage<DispatchCompletePage>(UIPageID::DispatchCompletePage);
    ASSERT_TRUE(page);
    page->SetData(record);
    game.Until("DispatchCompletePage");
    // Collected elsewhere meanwhile: the page still holds the record, which outlives its removal.
    ASSERT_TRUE(Dispatch().CompleteDispatch(record->AreaId));
    game.Tap("getBtn");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("DispatchSpecialRewardPage"));
    // The page closes even though the collection failed, so the player is not left on a mission
    // that no longer exists.
    EXPECT_FALSE(game.IsOpen("DispatchCompletePage"));
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("无派遣事件！"));
}

// A special reward is saved with the collection of its mission. Quitting on its page, or on the page of the reward that
// a choice hides, loses nothing: the map offers it again, after any number of restarts, until it has been taken.
TEST_F(DispatchTest, ASpecialRewardLeftOnItsPageIsOfferedAgainUntilItIsTaken) {
    PlaceMissions();
    const auto record = Dispatch().Records().front();
    const int point = record->AreaId;
    record->IsSpecialReward = true;
    Dispatch().Dispatch(point, {});
    Dispatch().CompleteDispatch_Debug();
    const auto openMap = [this] {
        UIManager::Instance()->OpenPage(UIPageID::DispatchPage);
        game.Wait(1);
    };
    openMap();
    game.Until("DispatchPage");
    game.Tap("Point" + std::to_string(point));
    game.Until("DispatchCompletePage");
    game.Tap("getBtn");
    game.Until("DispatchSpecialRewardPage");

    // The restart happens while the reward page is open and nothing has been chosen. What opens
    // afterwards can therefore come only from the saved record.
    Restart();
    EXPECT_FALSE(Dispatch().GetDispatchRecord(point)) << "The mission was collected";
    openMap();
    game.Until("DispatchSpecialRewardPage");

    // The chest of the fourth special reward hides forty ingots, and the game is quit once it has been chosen.
    constexpr int kChest = 4;
    const auto& chest = TableManager::TbDispatchSpecialReward().GetById(kChest).ChoiceA;
    // The steps below depend on these two facts of the table. The first choice must hide its
    // reward, so that it leads to the page of the unknown reward, and must ask for no video, so
    // that a single tap settles it.
    ASSERT_EQ(chest.RewardType, DispatchSpecialRewardType::Unknown);
    ASSERT_FALSE(chest.IsVideo);
    const int hidden = static_cast<int>(chest.UnkonwnRewardValue.at(0));
    // Writes still under way have to finish first; otherwise the record read next could be out of
    // date, or a late write could replace the edited save.
    RecordManager::Current()->WaitForWrites();
    Engine::Json saved = game.Record();
    // The list of pending rewards is replaced by a single entry, so the map has just this reward
    // to offer after the restart. The text is encrypted as the game's own saves are, since the
    // game has to be able to load it.
    saved.Set("pendingSpecialRewards", Engine::Json::Array().Add(Engine::Json().Set("Id", kChest)));
    const SaveFolder folder(RecordManager::SaveFolderPath());
    folder.Write(folder.List().back(), IOUtils::RijndaelEncrypt(saved.Dump()));
    Restart();
    openMap();
    game.Until("DispatchSpecialRewardPage");
    game.Tap("choiceA");
    game.Until("DispatchSpecialRewardUnknownPage");
    Restart();
    // The gems are read after the restart and before the reward is taken, so the difference below
    // is the hidden amount alone.
    const int gems = Account().Gem();
    openMap();
    game.Until("DispatchSpecialRewardUnknownPage");
    EXPECT_FALSE(game.IsOpen("DispatchSpecialRewardPage")) << "The choice has been made";
    game.Tap("getBtn");
    EXPECT_EQ(Account().Gem(), gems + hidden);

    // A last restart shows that the removal was saved too. Had it lived only in memory, the map
    // would offer the reward again and pay it a second time.
    Restart();
    EXPECT_FALSE(Dispatch().HasPendingSpecialReward());
    openMap();
    game.Until("DispatchPage");
    EXPECT_FALSE(game.IsOpen("DispatchSpecialRewardPage") || game.IsOpen("DispatchSpecialRewardUnknownPage"));
    EXPECT_EQ(Account().Gem(), gems + hidden) << "Paid once";
}

TEST_F(DispatchTest, StockRecoversWithTimeAwayUpToItsLargest) {
    Account().DebugLevelUp(4);
    Dispatch().RefreshStockMaxAndDispatchMax();
    ASSERT_GT(Dispatch().StockMax(), 0);
    game.Away(60 * 60 * 5);
    Dispatch().CheckDispatchStock();
    // Five hours away fill the stock exactly to its maximum, so the surplus time is not carried
    // over.
    EXPECT_EQ(Dispatch().DispatchStock(), Dispatch().StockMax());
    Dispatch().CheckAndRefreshDispatch();
    // Two limits apply and the smaller one wins: the number of missions allowed at once, and the
    // number of open points, as a point holds one mission. With 3 allowed and 5 points open, 3
    // missions are placed.
    EXPECT_EQ(static_cast<int>(Dispatch().Records().size()),
              std::min<int>(Dispatch().DispatchMax(), static_cast<int>(Dispatch().UnlockPoints().size())));
    // Every point is busy: the refresh spends nothing more.
    const int stock = Dispatch().DispatchStock();
    Dispatch().CheckAndRefreshDispatch();
    EXPECT_EQ(Dispatch().DispatchStock(), stock);
}

TEST_F(DispatchTest, ThreeDrawsOfOneOpeningUseThreeTablesAndTheFirstCostsGems) {
    GachaManager& gacha = *GachaManager::Instance();
    gacha.ResetGachaStage();
    // Passing -1 draws from the table of the current stage and then moves the stage on. It stops
    // at 3, so the fourth draw still finds 3. Naming a table, as below, leaves the stage where it
    // is.
    for (const int stage : {1, 2, 3, 3}) {
        EXPECT_EQ(gacha.GachaStage(), stage);
        gacha.Gacha(-1);
    }
    gacha.Gacha(2);
    EXPECT_EQ(gacha.GachaStage(), 3) << "A draw of a named table leaves the stage alone";
    EXPECT_EQ(RateIncreaseText(2), "200%");

    Account().SetGem(10);
    const auto page = UIManager::Instance()->OpenPage<GachaPage>(UIPageID::GachaPage);
    game.Until("GachaPage");
    // The first card costs 20 gems, as the fall from 100 to 80 below shows, so 10 cannot pay for
    // it and the card keeps its state.
    page->OnGachaBtnPressed(0);
    EXPECT_EQ(Account().Gem(), 10) << "Too few gems: nothing is drawn";
    EXPECT_EQ(page->Cards()[0]->StageType, GachaCardStageType::GemUngained);
    Account().SetGem(100);
    page->OnGachaBtnPressed(0);
    EXPECT_EQ(Account().Gem(), 80);
    EXPECT_EQ(page->Cards()[0]->StageType, GachaCardStageType::Gained);
    // Once the first card is gained, the next one is offered for a video instead of gems.
    EXPECT_EQ(page->Cards()[1]->StageType, GachaCardStageType::VideoUngained);
}

} // namespace
} // namespace Gaolwick
