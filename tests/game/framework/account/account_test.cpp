/*
 * Checks the one AccountManager against the real tables: capped balances, promotion, the top rank,
 * stocks that cannot be overdrawn, and the way back from a save. The fixture loads an empty record
 * into the account and adds a recorder to a RecordManager. When that manager saves, the recorder
 * lets the account write its part of the record and notes the transaction's name. So a test can
 * see what was saved and also how often and why.
 */
#include "game/framework/account/account_manager.h"

#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/transaction_name.h"
#include "support/engine_test.h"

#include <limits>

using namespace Gaolwick;
using testing::ElementsAre;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Stands between the RecordManager and the account. It is Referable as well, so that tests can
// name it as the owner of their message listeners.
struct AccountRecorder : Engine::Referable, IRecorder {
    void Save(GameRecord& record) override {
        AccountManager::Instance()->Save(record);
        saves.push_back(record.transactionName);
    }
    bool Validate(const GameRecord&) override { return true; }

    std::vector<ETransactionName> saves;
};

class Account : public EngineTest {
protected:
    // The tables come first, because ranks and their rewards are rows of them. The account is a
    // shared instance that is not built anew here, so an empty record is loaded into it before
    // Init.
    Account() {
        TableManager::Init();
        Build("<RecordManager name='Records'/>")->GetComponent<RecordManager>()->AddRecorder(&recorder);
        account.Load(RecordManager::CreateEmptyRecord());
        account.Init();
    }

    AccountRecorder recorder;
    AccountManager& account = *AccountManager::Instance();
};

TEST_F(Account, BalancesReachTheirCapWithoutOverflowingAndMayGoNegative) {
    // Revenue figures come from outside the game: a senseless one must not leave a total that no save could hold.
    constexpr double kHugeRevenue = std::numeric_limits<double>::max();
    constexpr double kNotARevenue = std::numeric_limits<double>::infinity();
    // The second pass adds to totals that are already full. A plain int sum of 2147483647 and
    // 2147483647 would overflow, and twice the largest double would be infinity, so the cap has to
    // hold while adding and not only afterwards.
    for (int i = 0; i < 2; ++i) {
        account.AddCurrLevelCash(kMaxInt);
        account.AddGem(kMaxInt);
        account.AddAdTicket(kMaxInt);
        account.AddExp(kMaxInt);
        account.AddAdRevenue(kHugeRevenue);
        account.AddIapRevenue(kHugeRevenue);
        account.AddAdRevenue001Pool(kHugeRevenue);
        account.AddAllRevenue001Pool(kNotARevenue);
    }
    EXPECT_EQ(account.CurrLevelCash(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.Gem(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.AdTicket(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.OfficerExp(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.GetAdRevenue(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.GetIapRevenue(), AccountManager::kMaxBalance);
    EXPECT_EQ(account.GetAdRevenue001Pool(), AccountManager::kMaxBalance);
    // An infinite amount is ignored and not capped: the pool stays at 0, while the largest finite
    // double fills its total to kMaxBalance.
    EXPECT_EQ(account.GetAllRevenue001Pool(), 0);
    // The cap is an upper bound only; a negative level cash is kept as it is.
    account.SetCurrLevelCash(-5);
    EXPECT_EQ(account.CurrLevelCash(), -5);
}

TEST_F(Account, APromotionNeedsEveryTotalAndPaysAndSavesOnce) {
    const PrisonOfficerLevelInfo& first = account.CurrentLevelInfo();
    const PrisonOfficerLevelInfo& second = TableManager::TbPrisonOfficerLevel().GetById(2);
    account.AddOfficerPrisonerMoralize(first.PrisonerNeeded);
    // The prisoners are all there but the experience is one short, so LevelUp must leave the rank
    // at 1. One total alone is not enough.
    account.AddExp(first.Exp - 1);
    account.LevelUp();
    ASSERT_EQ(account.OfficerLevel(), 1);

    account.AddExp(1);
    // Forgets the saves made while the totals were filled, so that the list below holds those of
    // the promotion alone.
    recorder.saves.clear();
    std::vector<int> heard;
    Messages::OnOfficalLevelRewardGet.AddListener(&recorder, [&](int level) { heard.push_back(level); });
    // The rank is negated here so that one list shows both the message and the order: 2 is the
    // reward, -2 the promotion that follows it.
    Messages::OnOfficalLevelUp.AddListener(&recorder, [&](int level) { heard.push_back(-level); });
    account.LevelUp();

    EXPECT_THAT(heard, ElementsAre(2, -2));
    EXPECT_THAT(recorder.saves, ElementsAre(ETransactionName::LevelUp));
    EXPECT_EQ(account.CurrLevelCash(), second.Cash);
    EXPECT_EQ(account.Gem(), GameConfig::Instance().InitGemCount + second.Gem);
    // A promotion does not spend experience: the total stays at what rank 1 asked for, while cash
    // and gems are paid from the row of the rank reached.
    EXPECT_EQ(account.OfficerExp(), first.Exp);
    EXPECT_TRUE(account.CheckLevelUpCash(2));
    EXPECT_FALSE(account.CheckLevelUpCash(3));
}

TEST_F(Account, TheTopRankCountsNothingMore) {
    const int top = TableManager::TbPrisonOfficerLevel().Count();
    // A rank past the last row is refused and leaves the account at 1.
    account.LevelSet(top + 1);
    EXPECT_EQ(account.OfficerLevel(), 1);
    account.LevelSet(top);
    // Setting the top rank also brings the experience to what the row below it asks for, and the 5
    // added later must not change that.
    const int exp = TableManager::TbPrisonOfficerLevel().GetById(top - 1).Exp;
    // Listens only after LevelSet, so that a failure can come only from the two calls that follow.
    Messages::OnOfficerContidionChanged.AddListener([] { ADD_FAILURE() << "announced progress"; });
    account.AddExp(5);
    account.AddOfficerCase();
    EXPECT_EQ(account.OfficerExp(), exp);
    EXPECT_FALSE(account.CanLevelUp());
    EXPECT_TRUE(account.CheckIfAnyNewMapAvailable());
    account.SetLevelProgress(TableManager::TbPrisonLevel().Count());
    EXPECT_FALSE(account.CheckIfAnyNewMapAvailable());
}

TEST_F(Account, NothingIsTakenFromAnEmptyStock) {
    std::vector<int> counts;
    Messages::OnTortureInstrumentCountChange.AddListener(
        &recorder, [&](const TortureInstrumentState& state) { counts.push_back(state.Count); });
    // From a stock of 0 the first -1 changes nothing and is not announced; then 2 gives 2 and -1
    // gives 1, hence two messages for three calls.
    for (const int change : {-1, 2, -1})
        account.AddTortureInstrumentCount(3101, change);
    EXPECT_THAT(counts, ElementsAre(2, 1));

    account.AddAdTicket(1);
    // Zero tickets is no use at all, and 2 is more than the 1 in stock. Both refusals take
    // nothing, or the last call could not succeed.
    EXPECT_FALSE(account.UseAdTicket(0));
    EXPECT_FALSE(account.UseAdTicket(2));
    EXPECT_TRUE(account.UseAdTicket(1));
}

TEST_F(Account, ItComesBackFromTheSaveWithTodaysRankAsThePreviousOne) {
    account.LevelSet(4);
    account.SetNoAds(true);
    account.SetAnalytics(2, "best", 7);
    // With 2 as the first argument, the smaller 3 does not replace the 7 already held.
    account.SetAnalytics(2, "best", 3);
    account.AddAdRevenue(-1);
    // Neither the rank, the ads switch, the analytics nor a negative revenue has saved anything so
    // far. They reach the file with the next save, which writes the whole account.
    EXPECT_THAT(recorder.saves, ElementsAre());
    account.AddAdRevenue(0.25);
    account.AddTortureInstrumentCount(3104, 3);

    // Wipes the account in memory, so that what is checked below can only have come from the
    // record.
    account.SetDefaultData();
    account.Load(RecordManager::Current()->Load().value());
    EXPECT_EQ(account.LastExitOfficerLevel(), 4);
    EXPECT_EQ(account.LastExitOfficerExp(), account.OfficerExp());
    EXPECT_TRUE(account.IsNoAds());
    EXPECT_EQ(account.GetAnalyticsData("best"), 7);
    EXPECT_EQ(account.GetAllRevenue(), 0.25);
    EXPECT_EQ(account.GetTortureInstrumentState(3104).Id, 3104);
    EXPECT_EQ(account.GetTortureInstrumentState(3104).Count, 3);
}

} // namespace
