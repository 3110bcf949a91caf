// The New Year event: closed as this build ships it, and forced open as the test driver can.
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/pages/new_year_pages.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/festival/cai_shen.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"

namespace Gaolwick {
namespace {

// Looks the manager up on each call, so a test need not hold a reference across Restart.
NewYearActivityManager& Festival() {
    return *NewYearActivityManager::Instance();
}

using ClosedFestivalTest = GameTest;

TEST_F(ClosedFestivalTest, NothingRunsAndTheSavedMembersPassThroughUnchanged) {
    EXPECT_FALSE(Festival().IsActivityEnable());
    EXPECT_FALSE(Festival().IsMainPageBtnShowed());
    EXPECT_FALSE(game.Locate("newYearSlotButton"));
    // In an open event these three calls would move quest progress, add charms and count a video
    // spin; here the record must stay as it was.
    Messages::OnItemUpgrade.Broadcast({});
    Festival().AllFuAddOne_Debug();
    Festival().RunSlot(true);
    const Engine::Json record = game.Record();
    EXPECT_EQ(record["fuAmount"].Dump(), "[]") << "A new game's record keeps what it had";
    EXPECT_EQ(record["questRecordList"].Dump(), "[]");
    EXPECT_EQ(record["adSlotToday"].AsNumber(), 0);
}

class OpenFestivalTest : public GameTest {
protected:
    OpenFestivalTest() : GameTest(Options()) {}
    // Static because it is called to build the base class, before this object's own part exists.
    static Dev::DriverOptions Options() {
        Dev::DriverOptions options;
        options.festivalOpen = true;
        return options;
    }
};

TEST_F(OpenFestivalTest, QuestsPayCharmsAndFiveCharmsSpinThroughEveryPrizeOnce) {
    ASSERT_TRUE(Festival().IsActivityEnable());
    ASSERT_EQ(Festival().QuestList().size(), 3u);
    // A quest is listed as passed when it is drawn, not when it is done, so the three on offer are
    // already there.
    EXPECT_EQ(game.Record()["questPassed"].Items().size(), 3u);

    // An upgrade counts for every open upgrade quest at once.
    std::vector<int> before;
    for (const NewYearQuestModel& quest : Festival().QuestList())
        before.push_back(quest.Record.Progress);
    Messages::OnItemUpgrade.Broadcast({});
    for (std::size_t i = 0; i < Festival().QuestList().size(); ++i) {
        const NewYearQuestModel& quest = Festival().QuestList()[i];
        const bool counts = quest.Info->QuestType == NewYearQuestType::UpdateFacility;
        EXPECT_EQ(quest.Record.Progress, before[i] + (counts ? 1 : 0));
    }

    // A quest that is not done pays nothing; a done one pays its charm and is replaced.
    Festival().CompleteQuest(0);
    // A copy, since claiming puts another quest in slot 0 and a reference would then show the new
    // one.
    const NewYearQuestModel first = Festival().QuestList()[0];
    // Steps the full QuestValue even if the upgrade above already counted one, so the quest must
    // also be complete when it gets more steps than it needs.
    for (int i = 0; i < first.Info->QuestValue; ++i)
        Festival().UpdateQuestProgress(first.Info->QuestType);
    ASSERT_TRUE(Festival().QuestList()[0].IsComplete());
    EXPECT_TRUE(Festival().IsShowRedPoint());
    // The table numbers charms from 1 and FuAmount from 0, so a Fu of 3 is read at index 2.
    const int charm = first.Info->Fu - 1;
    Festival().CompleteQuest(0);
    EXPECT_EQ(Festival().FuAmount(charm), 1);
    EXPECT_EQ(Festival().QuestList()[0].Record.Progress, 0);

    // Without all five charms the wheel does not turn.
    const int gems = AccountManager::Instance()->Gem();
    Festival().RunSlot(false);
    // Only one kind of charm is held, so the spin is refused and no prize is recorded.
    EXPECT_EQ(game.Record()["rewardPassed"].Items().size(), 0u);
    // Eight spins win the eight prizes once each, and a new round begins.
    std::vector<int> won;
    // The callback writes to the local list and stays registered, so the list is compared before
    // the video spin further down can add to it.
    Messages::NewYearRunSlot.AddListener(
        Engine::Callback<int, int>::Unowned([&won](int id, int) { won.push_back(id); }));
    for (int spin = 0; spin < 8; ++spin) {
        // One of each charm pays for one spin. The charm earned above goes from 1 to 2 and back to
        // 1 each time, which is why it ends at 1.
        Festival().AllFuAddOne_Debug();
        Festival().RunSlot(false);
    }
    std::ranges::sort(won);
    // Prizes come in no fixed order, so the ids are sorted first; equality with 1 to 8 then rules
    // out both a repeat and a gap.
    EXPECT_EQ(won, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The eighth win empties the list, so an empty list can mean a finished round as well as no
    // spin yet.
    EXPECT_EQ(game.Record()["rewardPassed"].Items().size(), 0u);
    EXPECT_GT(AccountManager::Instance()->Gem(), gems);
    EXPECT_EQ(Festival().FuAmount(charm), 1) << "Each spin takes one of each";

    // Videos buy spins without charms, counted for the day.
    Festival().RunSlot(true);
    EXPECT_EQ(Festival().AdRemain(), 2);

    // Red envelopes stay within their bounds.
    for (int i = 0; i < 5; ++i)
        Festival().AddRedEnvelope();
    // Five additions must end at 3 from whatever count the spins left, and five removals at 0
    // rather than below it.
    EXPECT_EQ(Festival().RedEnvelopeAmount(), 3);
    for (int i = 0; i < 5; ++i)
        Festival().MinusRedEnvelope();
    EXPECT_EQ(Festival().RedEnvelopeAmount(), 0);

    // All of it is saved.
    Restart();
    // Still 1, so neither the video spin nor the restart took a charm.
    EXPECT_EQ(Festival().FuAmount(charm), 1);
    // The saved quest must be joined again to the table row with the same id.
    EXPECT_EQ(Festival().QuestList()[0].Record.ID, Festival().QuestList()[0].Info->Id);

    // A saved list of charms longer than five is cut to five.
    Festival().Load(GameRecord::Parse(R"({"version":2,"fuAmount":[1,2,3,4,5,6,7]})"));
    GameRecord saved;
    Festival().Save(saved);
    // The first five keep their order and the last two, 6 and 7, are dropped.
    EXPECT_EQ(saved.fuAmount, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(OpenFestivalTest, ARecordThatHasDrawnEveryIdBeginsANewRound) {
    // As a record may be after the tables have changed under it.
    Engine::Json quests = Engine::Json::Array();
    // Marks every quest in the table as drawn, so that none is left to offer; the record below
    // does the same for the eight prizes.
    for (const NewYearSlotQuestInfo& row : TableManager::TbNewYearSlotQuest().DataList())
        quests.Add(row.Id);
    Engine::Json record =
        Engine::Json::Parse(R"({"version":2,"fuAmount":[1,1,1,1,1],"rewardPassed":[1,2,3,4,5,6,7,8]})");
    record.Set("questPassed", quests);
    Festival().Load(GameRecord::Parse(record.Dump()));
    // Init comes after Load so that it meets the used-up lists and has to start the quests afresh.
    Festival().Init();
    EXPECT_EQ(Festival().QuestList().size(), 3u);
    Festival().RunSlot(false);
    EXPECT_EQ(Festival().FuAmount(0), 0);
    // One entry means that the old eight were cleared and only the new prize was recorded.
    EXPECT_EQ(game.Record()["rewardPassed"].Items().size(), 1u);
}

TEST_F(OpenFestivalTest, TheFortuneGodGoesWithHisPrisonAndComesWithTheNext) {
    game.Until("MainPage");
    const Engine::Ref<CaiShenManager> first = CaiShenManager::Current();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->CaiShen());
    game.EnterPrison(2);
    EXPECT_FALSE(first) << "He went with the prison that was left";
    // Asked for again after the move, since the first reference is empty by now and does not turn
    // to the new one.
    const Engine::Ref<CaiShenManager> second = CaiShenManager::Current();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->CaiShen()) << "and walks the one entered";
}

TEST_F(OpenFestivalTest, CharmsClaimedOneAfterAnotherEachFlyAllTheWay) {
    game.Until("MainPage");
    // Steps are given by quest type, so work on the first quest may also advance the second; the
    // inner loop adds only what is still lacking.
    for (int quest = 0; quest < 2; ++quest)
        while (!Festival().QuestList()[quest].IsComplete())
            Festival().UpdateQuestProgress(Festival().QuestList()[quest].Info->QuestType);
    game.Tap("newYearSlotButton");
    game.Until("NewYearSlotPage");
    const auto flying = [] {
        const auto page = UIManager::Instance()->GetPage<NewYearSlotPage>(UIPageID::NewYearSlotPage);
        // Counts the images by the start of their object name, looking the page up on each call so
        // that the number is current.
        return std::ranges::count_if(
            page->Object().GetComponentsInChildren<Engine::Image>(),
            [](const Engine::Ref<Engine::Image>& image) { return image->Object().Name().starts_with("FlyingFu"); });
    };
    game.Tap("Quest1");
    game.Wait(0.3);
    game.Tap("Quest2");
    game.Wait(0.5);
    // The first charm has flown for about 0.8 seconds and the second for 0.5, so a flight must
    // last between the two. A second claim that restarted or cut short the first flight would
    // break the count.
    EXPECT_EQ(flying(), 1) << "The first has arrived, and the second is still on its way";
    game.Wait(1);
    EXPECT_EQ(flying(), 0);
}

TEST_F(OpenFestivalTest, AJailerInARedEnvelopeIsDrawnAsItOpensAndShownOnHisOwnPage) {
    const auto& envelopes = TableManager::TbRedEnvelope().DataList();
    const auto jailer = std::ranges::find(envelopes, NewYearRewardType::HoldJailer, &RedEnvelopeInfo::RewardType);
    ASSERT_NE(jailer, envelopes.end()) << "Some red envelope holds a jailer";
    // Takes level and pieces together, because a draw may show in either. Rows keep the table's
    // order, so the same index means the same jailer in both lists.
    const auto progress = [] {
        std::vector<std::pair<int, int>> jailers;
        for (const HoldJailerInfo& row : TableManager::TbHoldJailer().DataList()) {
            const HoldJailerData& data = *HoldJailerManager::Instance()->GetHoldJailerData(row.Id);
            jailers.emplace_back(data.Level, data.Pieces);
        }
        return jailers;
    };
    const auto before = progress();
    game.Until("MainPage");
    // Puts one envelope in hand, so that the count can fall to 0 when it is taken below.
    Festival().AddRedEnvelope();
    UIManager::Instance()->OpenPage<NewYearRedEnvelopePage>(UIPageID::NewYearRedEnvelopePage)->Init(*jailer);
    game.Until("NewYearRedEnvelopePage");
    // Read before any tap, so the change counted here comes from opening the page; the tap that
    // follows must change the numbers once more.
    const auto drawn = progress();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += before[i] != drawn[i] ? 1 : 0;
    EXPECT_EQ(changed, 1) << "One jailer is drawn as the envelope comes";

    // He is taken at once, with no prize to choose, and the envelope waits for his page to close.
    game.Tap("clickBtn");
    game.Until("HoldJailerGainPage");
    EXPECT_EQ(Festival().RedEnvelopeAmount(), 0);
    EXPECT_NE(progress(), drawn) << "The envelope gives him one piece more";
    EXPECT_TRUE(game.IsOpen("NewYearRedEnvelopePage"));
    game.Tap("closeBtn");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("HoldJailerGainPage"));
    EXPECT_FALSE(game.IsOpen("NewYearRedEnvelopePage"));
}

} // namespace
} // namespace Gaolwick
