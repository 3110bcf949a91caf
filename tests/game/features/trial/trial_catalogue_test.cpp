/*
 * Checks which cases the court offers, in what state, at which hours and against which
 * permissions. The tests mostly skip the pages: they set the clock, win cases or write counters,
 * then ask the manager behind Trials() for the resulting state. Since that manager holds the
 * progress, the order of steps matters: a win leaves the next case under investigation until the
 * game day passes, and a set closes once its cases are passed. The last test saves and restarts to
 * show that this state is read back.
 */
#include "trial_fixture.h"

#include "game/features/trial/trial_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/sim_game_timer.h"

namespace Gaolwick {
namespace {

using testing::ElementsAre;
using enum TrialCaseState;

class TrialCatalogueTest : public TrialFixture {
protected:
    // Ten o'clock lies within the day court's hours, so a case is not refused for the time unless
    // a test moves the clock.
    void SetUp() override {
        TrialFixture::SetUp();
        SetClock(10);
    }
};

TEST_F(TrialCatalogueTest, CourtHoursIncludeTheStartAndRunOverMidnight) {
    // The start hour counts and the end hour does not: 7 is in 7-22, 22 is not. A start later than
    // the end wraps over midnight, so 23-6 holds 23, 0 and 5 but not 6. Equal hours mean the whole
    // day, as 13 in 9-9 shows.
    const struct {
        int hour, start, end;
        bool isIn;
    } cases[] = {{7, 7, 22, true}, {21, 7, 22, true}, {22, 7, 22, false}, {6, 7, 22, false},  {23, 23, 6, true},
                 {0, 23, 6, true}, {5, 23, 6, true},  {6, 23, 6, false},  {22, 23, 6, false}, {13, 9, 9, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TrialManager::IsHourInWindow(c.hour, c.start, c.end), c.isIn)
            << c.hour << " in " << c.start << "-" << c.end;
}

TEST_F(TrialCatalogueTest, ANewGameOffersTheFixedOrderAndADayOfPermissions) {
    EXPECT_EQ(Trials().FreePermission(), AccountManager::Instance()->CurrentLevelInfo().JudgmentDailyFreeTimes);
    EXPECT_EQ(Trials().TrialPermissionAds, TrialConfig::Instance().MaxTrialAdsPermissionCount);
    EXPECT_EQ(Trials().CaseSucceed(), 0u);
    const std::vector<int>& order = Trials().FixedGeneralCaseOrderList();
    ASSERT_GE(order.size(), 5u);
    EXPECT_THAT(Trials().ActiveGeneralCaseList, ElementsAre(order[0], order[1], order[2], order[3]));

    // Recording the second case takes it out of the list; the others move up and the fifth of the
    // order fills the last place. The progress of 5 matches the four first offered plus this one,
    // not the single case recorded.
    Trials().RecordCaseProgress(General(order[1]));
    EXPECT_THAT(Trials().ActiveGeneralCaseList, ElementsAre(order[0], order[2], order[3], order[4]));
    EXPECT_EQ(Trials().GetGeneralCaseProgress(Trials().CurrUsedOrderLibID()), 5);
}

TEST_F(TrialCatalogueTest, AWonCaseClosesTheSetForTheDayAndTheLastOneOpensTheNext) {
    const VitalCaseSetData& first = Set(1);
    // The manager hands out the table's own row, so addresses can be compared.
    ASSERT_EQ(Trials().GetCurrCaseSet(), &first);
    VitalCaseProgress progress = Trials().GetCaseProgressInCaseSet(1);
    EXPECT_EQ(progress.CaseData->Id, first.CaseChainStartId);
    EXPECT_EQ(progress.CaseState, Normal);
    SetClock(22);
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(1).CaseState, NotAvailable) << "The court has risen";
    // The clock goes back before the win, so that the next state comes from the win and not from
    // the hour.
    SetClock(10);

    Win(1);
    progress = Trials().GetCaseProgressInCaseSet(1);
    // This counts on the first entry of CaseList being the chain's start, the case just won.
    EXPECT_EQ(progress.CaseData->Id, *first.CaseList.front().NextID);
    EXPECT_EQ(progress.CaseState, CaseInvestigating);
    Trials().OnGameDayPass();
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(1).CaseState, Normal);

    // Each turn needs its day pass, because a win leaves the following case under investigation
    // until then.
    while (!Trials().CheckCaseSetClose(first)) {
        Win(1);
        Trials().OnGameDayPass();
    }
    Trials().SetCaseSetInvestigating(1);
    // The later call decides which set is current; the finished one still reports CaseClose.
    Trials().SetCaseSetInvestigating(*first.NextCaseSet);
    const VitalCaseSetData* next = Trials().GetCurrCaseSet();
    ASSERT_EQ(next->Id, *first.NextCaseSet);
    EXPECT_EQ(next->CaseSetType, TrialVitalCaseSetType::Hell);
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(1).CaseState, CaseClose);
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(next->Id).CaseState, Locked) << "The rank is too low";
    EXPECT_FALSE(Trials().CheckIsHellCaseAvaliable()) << "It is switched off";

    int index = 0;
    // The call fills index with the current set's place in the returned list, which may hold
    // earlier sets before it.
    const auto around = Trials().GetCurrCaseSetRelevant(TrialConfig::Instance().MaxCaseSetShowedCount, index);
    ASSERT_GE(around.size(), 2u);
    EXPECT_EQ(around.at(static_cast<std::size_t>(index)), next);
    EXPECT_EQ(around.front(), &first);
}

TEST_F(TrialCatalogueTest, TheNightCourtHearsHellSetsAndTheDayCourtTheOthers) {
    const VitalCaseSetData& night = Set(*Set(1).NextCaseSet);
    // The higher rank keeps the night set from being Locked, as it is at the starting rank.
    AccountManager::Instance()->DebugLevelUp(3);
    // The cases are marked as passed directly, which closes the first set without wins or day
    // passes.
    for (const auto& c : Set(1).CaseList)
        Trials().SetVitalCasePass(1, c.Id);
    SetClock(12);
    EXPECT_EQ(Trials().GetHellVitalCaseState(night, 1, 0), CheckAtNight);
    SetClock(23, 30);
    // The last two arguments are the free and the ad permissions left: 1 and 0 give Normal, 0 and
    // 0 NotAvailable, 0 and 2 Ads.
    EXPECT_EQ(Trials().GetHellVitalCaseState(night, 1, 0), Normal);
    EXPECT_EQ(Trials().GetHellVitalCaseState(night, 0, 0), NotAvailable);
    EXPECT_EQ(Trials().GetHellVitalCaseState(night, 0, 2), Ads);
    Trials().SetCaseSetInvestigating(night.Id);
    // Investigation outranks a permission: the same arguments gave Normal a moment ago.
    EXPECT_EQ(Trials().GetHellVitalCaseState(night, 1, 0), CaseInvestigating);
    EXPECT_EQ(Trials().GetNormalVitalCaseState(Set(1), 1, 0), CaseClose);
    EXPECT_EQ(Trials().GetGeneralCaseState(), NotAvailable) << "Side cases are heard by day";
}

TEST_F(TrialCatalogueTest, OnceTheFixedOrderIsUsedUpCasesAreDrawnUntilThePoolRefills) {
    const std::size_t all = TableManager::TbTrialGeneralCase().DataList().size();
    Trials().ResetRandomCasePool();
    // All cases but one are drawn, so the next request has to cross a refill.
    std::vector<int> drawn = Trials().GetRandomCaseFromPool(static_cast<int>(all) - 1);
    EXPECT_EQ(Trials().CurrRandomGeneralCasePool.size(), 1u);
    const int left = Trials().CurrRandomGeneralCasePool.front().CaseID;
    drawn = Trials().GetRandomCaseFromPool(3);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.front(), left) << "What was left comes first";
    // With 20 cases, 19 are drawn first and one is left. Asking for three takes that one and two
    // from a refilled pool, which then holds 17, since the leftover is kept out of it too.
    EXPECT_EQ(Trials().CurrRandomGeneralCasePool.size(), all - 3) << "The fresh pool lacks all three";
    for (const int id : drawn)
        EXPECT_FALSE(std::ranges::count(Trials().CurrRandomGeneralCasePool, id, &RandomGeneralCaseData::CaseID));

    // A record of an older build may name a case that has gone: it is never handed out.
    Trials().CurrRandomGeneralCasePool = {{9999, CaseMethod::Dialogue}};
    const int id = Trials().GetRandomCaseFromPool();
    EXPECT_TRUE(TableManager::TbTrialGeneralCase().GetOrDefault(id));

    // An offered case missing from the table is replaced in its place, so the list keeps its four
    // entries.
    Trials().ActiveGeneralCaseList[2] = 9999;
    Trials().CheckActiveGeneralDataVaild();
    EXPECT_TRUE(TableManager::TbTrialGeneralCase().GetOrDefault(Trials().ActiveGeneralCaseList[2]));
    EXPECT_EQ(Trials().ActiveGeneralCaseList.size(), 4u);
}

TEST_F(TrialCatalogueTest, PermissionsAreUsedFreeFirstAndRefilledEachDay) {
    // The handler works on the counters held by Trials(), so the test can set and read them there.
    TrialPermissionHandler permissions;
    Trials().TrialPermissionFree = 2;
    Trials().TrialPermissionAds = 3;
    // Three uses against 2 free and 3 by ads take both free ones and then one by ads, leaving 0
    // and 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(permissions.AutoConsumePermission());
    EXPECT_EQ(Trials().TrialPermissionFree, 0);
    EXPECT_EQ(Trials().TrialPermissionAds, 2);
    // Asking for the free kind by name does not fall back on ads, though two are left.
    EXPECT_FALSE(permissions.ConsumePermission(TrialCasePermissionType::Free, 1));
    EXPECT_EQ(Trials().GetGeneralCaseState(), Ads);

    Trials().TrialPermissionAds = 0;
    EXPECT_FALSE(permissions.CheckPermission());
    EXPECT_EQ(Trials().GetGeneralCaseState(), NotAvailable);
    permissions.RecoverAllPermission();
    EXPECT_EQ(Trials().TrialPermissionFree, TrialPermissionHandler::MaxFreePermission());
    EXPECT_EQ(Trials().TrialPermissionAds, TrialPermissionHandler::MaxAdsPermission());
    EXPECT_EQ(Trials().GetGeneralCaseState(), Normal);

    // Collecting the earnings of an absence refills the free ones only.
    Trials().TrialPermissionFree = 0;
    Trials().TrialPermissionAds = 0;
    Trials().RecoveFreePermission();
    EXPECT_EQ(Trials().TrialPermissionFree, TrialPermissionHandler::MaxFreePermission());
    EXPECT_EQ(Trials().TrialPermissionAds, 0);
}

TEST_F(TrialCatalogueTest, TheProgressIsSavedAndEachPrisonKeepsItsOwnCounters) {
    Win(1);
    // The values 1, 4 and 2 differ, so a counter restored into another's place would show.
    Trials().TrialPermissionFree = 1;
    Trials().VitalCaseSucceed = 4;
    Trials().SetVitalTrialSucceed(2);
    Save();
    // This is a copy, so it still holds the offer from before the restart for comparison.
    const std::vector<int> offered = Trials().ActiveGeneralCaseList;
    Restart();
    EXPECT_THAT(*Trials().VitalCasePassedDic.Find(1), ElementsAre(Set(1).CaseChainStartId));
    EXPECT_THAT(Trials().InvestigatingCaseSet, ElementsAre(1));
    EXPECT_EQ(Trials().ActiveGeneralCaseList, offered);
    EXPECT_EQ(Trials().TrialPermissionFree, 1);
    EXPECT_EQ(Trials().CaseSucceed(), 4u);
    EXPECT_EQ(Trials().CurrLvCaseSucceed(), 2u);
}

} // namespace
} // namespace Gaolwick
