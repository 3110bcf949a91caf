/*
 * Checks the rules of staffing, first as bare calculations and then through the managers of a
 * running prison. The calculations need no game: they take plain numbers and return a workload
 * class or a gain in safety. The hiring tests put an exact amount of cash in hand, hire or
 * dismiss, and compare cash, live actors and saved head counts. Later ones switch prisons and
 * restart to see that those counts last.
 */
#include "engine/core/error.h"
#include "staff_fixture.h"

namespace Gaolwick {
namespace {

using HiringTest = StaffFixture;
using enum OccupationLoadType;

TEST(StaffRulesTest, TheWorkloadIsTheSurplusOverWhatTheBuiltCellsCallFor) {
    // The surplus is the share of staff hired minus the share of cells built, and a value equal to
    // a bound belongs to the class above it. For 1 of 4 staff and 3 of 8 cells it is 0.25 - 0.375
    // = -0.125, between -0.25 and 0, hence Middle. No staff at all is Nobody whatever the cells,
    // and a prison with no cells to build must not lead to a division by zero.
    const float bounds[] = {-0.5f, -0.25f, 0, 0.25f};
    const std::pair<StaffRules::Workload, OccupationLoadType> cases[] = {
        {{0, 4, 8, 8}, Nobody}, {{1, 4, 8, 8}, VeryHigh}, {{2, 4, 8, 8}, High},    {{3, 4, 8, 8}, Middle},
        {{4, 4, 8, 8}, Low},    {{1, 4, 0, 8}, VeryLow},  {{1, 4, 0, 0}, VeryLow}, {{1, 4, 3, 8}, Middle},
    };
    for (const auto& [load, expected] : cases)
        EXPECT_EQ(StaffRules::ClassOf(load, bounds), expected) << load.staff << " for " << load.builtCells << " cells";
    // Four bounds separate the five classes other than Nobody, so three are refused.
    EXPECT_THROW(StaffRules::ClassOf({1, 4, 1, 8}, std::span(bounds, 3)), Engine::Error);
}

TEST(StaffRulesTest, ARoundOfPatrolsIsWorthAThirdEachForShowingUpForStaffingAndForItems) {
    StaffRules::Patrol patrol{.jailers = 4,
                              .maxJailers = 4,
                              .itemLevels = 30,
                              .maxItemLevels = 30,
                              .patrolPoints = 5,
                              .maxSafety = 100,
                              .factor = 0.6f};
    EXPECT_FLOAT_EQ(StaffRules::SafetyGain(patrol), 3);
    // The item third drops out, leaving 3 * 2 / 3 = 2. A maximum of 0 must count as no gain, not
    // as 0 / 0.
    patrol.itemLevels = patrol.maxItemLevels = 0;
    EXPECT_FLOAT_EQ(StaffRules::SafetyGain(patrol), 2) << "a prison without such items gains the other two thirds";
}

TEST_F(HiringTest, EveryKindIsHiredAndDismissedByOneRule) {
    BuildEverything();
    for (const PrisonOfficialType kind : kStaffKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        StaffService& staff = *StaffService::Of(kind);
        const PrisonOfficialInfo& terms = staff.OfficialData();
        ASSERT_EQ(staff.LiveCount(), terms.InitialNumber);

        SetCash(terms.Price - 1);
        EXPECT_FALSE(staff.Recruit(false));
        EXPECT_FALSE(staff.Recruit(true)) << "even a free hire needs the price in hand";
        SetCash(terms.Price);
        EXPECT_TRUE(staff.Recruit(false));
        EXPECT_EQ(Cash(), 0);

        // Taken before the dismissal, which picks the first live actor. His object is switched
        // off, and no money comes back.
        const ActorController& first = staff.LiveActor(0);
        staff.Layoff();
        EXPECT_FALSE(first.Object().IsActiveInHierarchy());
        EXPECT_EQ(Cash(), 0);

        SetCash(terms.Price);
        // Free hires only need the price to be there and never spend it, so the loop ends at the
        // maximum head count with the cash untouched.
        while (staff.Recruit(true)) {
        }
        EXPECT_EQ(Cash(), terms.Price);
        EXPECT_EQ(staff.LiveCount(), terms.MaxNumber);
        EXPECT_EQ(staff.SavedCount(), terms.MaxNumber);
        EXPECT_GE(staff.CalculateLoad(), Low);
        EXPECT_LE(staff.CalculateLoad(), Middle) << "a full staff is enough for a full prison";

        // Dismisses once more than there are staff, so the surplus call must do no harm. The
        // jailers keep a last man, while the other kinds go down to none.
        for (int i = 0; i <= terms.MaxNumber; ++i)
            staff.Layoff();
        EXPECT_EQ(staff.SavedCount(), kind == PrisonOfficialType::Jailer ? 1 : 0);
        EXPECT_EQ(staff.CalculateLoad(), kind == PrisonOfficialType::Jailer ? VeryHigh : Nobody);
    }
}

TEST_F(HiringTest, APrisonWithoutJailersGetsItsFirstForNothingButNeedsThePriceInHand) {
    // Layoff would keep the last jailer, so the actor is destroyed and the saved count cleared
    // separately.
    Jailers().DestroyJailer(*Jailers().AllJailer().front());
    Jailers().SetJailerCount(0);
    const int price = Jailers().OfficialData().Price;
    SetCash(price - 1);
    EXPECT_FALSE(Jailers().Recruit(false));
    SetCash(price);
    EXPECT_TRUE(Jailers().Recruit(false));
    EXPECT_EQ(Cash(), price);
}

TEST_F(HiringTest, DoctorsComeWithTheClinic) {
    SetCash(kFortune);
    EXPECT_FALSE(Doctors().Recruit(false));
    EXPECT_EQ(Doctors().LiveCount(), 0);
    BuildEverything();
    EXPECT_EQ(Doctors().LiveCount(), Doctors().OfficialData().InitialNumber);
}

TEST_F(HiringTest, EveryNewPrisonHasTheRoomsThatItsStaffAppearIn) {
    for (const int prison : {2, 3, 1}) {
        game.EnterPrison(prison);
        SetCash(kFortune);
        EXPECT_TRUE(Jailers().Recruit(false) && Cooks().Recruit(false) && Cleaners().Recruit(false)) << prison;
    }
}

TEST_F(HiringTest, EachPrisonKeepsItsOwnHeadCountsAcrossASwitchAndARestart) {
    // The managers are looked up on every call, because a switch or a restart makes others
    // current.
    const auto counts = [] {
        return std::array{Jailers().LiveCount(), Cooks().LiveCount(), Doctors().LiveCount(), Cleaners().LiveCount()};
    };
    BuildEverything();
    Jailers().Recruit(false);
    Jailers().Recruit(false);
    Doctors().Recruit(false);
    // Leaves a saved count of zero, which on return must not be mistaken for a new prison and
    // filled up to the initial number.
    DismissAll(Cooks());
    const auto first = counts();

    game.EnterPrison(2);
    EXPECT_EQ(Cooks().LiveCount(), Cooks().OfficialData().InitialNumber);
    game.EnterPrison(1);
    EXPECT_EQ(counts(), first);
    Restart();
    EXPECT_EQ(counts(), first);
}

} // namespace
} // namespace Gaolwick
