/*
 * Works out hourly pay, pay for time away and the allowance from records filled in by hand,
 * without a running game. The prison points to the fixture's level and officer, so a test that
 * changes a field there changes the next result. The allowance test uses a configuration of its
 * own.
 */
#include "game/config/records/level_records.h"
#include "game/config/records/officer_records.h"
#include "game/prison/level/economy/earnings.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/economy/reward_utility.h"

#include <gtest/gtest.h>

namespace Gaolwick {
namespace {

class EarningsTest : public testing::Test {
protected:
    EarningsTest() {
        level.FixedSubsidyPerhour = 100;
        level.BasicSubsidyPerpeople = 10;
        level.MinMoralizeHour = 10;
        level.MaxMoralizeHour = 30;
        level.PrestigePermoral.Medium = 7;
        officer.CashIncomeIncrease = 0.25f;
        officer.OfflineMaxTimes = 120;
    }
    OfflineEarningResult ThreeDaysAway() const { return Earnings::CalculateOfflineEarning(prison, 3 * 86400, 30); }

    PrisonLevelInfo level;
    PrisonOfficerLevelInfo officer;
    PrisonEconomy prison{&level, &officer, {{true, 30, 1}, {true, 10, 0}, {false, 90, 2}}, 25, 4, 0.5f, 1};
};

TEST_F(EarningsTest, OnlyEnteredPrisonersOfBuiltCellsPay) {
    EXPECT_EQ(Earnings::CurrentActuralPureEarningPerHour(prison, false), 140);
    EXPECT_EQ(Earnings::CurrentActuralPureEarningPerHour(prison, true), 220);
    // 140 * (1 + 0.25 + 1) = 315: the officer's bonus and the double gain add up. Multiplied, they
    // would give 350.
    EXPECT_EQ(Earnings::CurrPureEarningPerHour(prison, DoubleGainState::Current), 315);
    EXPECT_EQ(Earnings::CurrPureEarningPerHour(prison, DoubleGainState::NotDoubled), 175);
}

TEST_F(EarningsTest, TimeAwayIsCappedIgnoresDoubleGainAndHasFloors) {
    // Of the 72 hours away 60 are paid.
    constexpr int kHours = 60;
    EXPECT_EQ(ThreeDaysAway().MoneyEarned, kHours * (175 - 25));
    EXPECT_EQ(ThreeDaysAway().PrestigeEarned, 12 * 7);

    // The wage rises from 25 to 100 and leaves 75 an hour, which the guarantee below then lifts to
    // 125.
    level.MaxSalaryExpend = 200;
    EXPECT_EQ(ThreeDaysAway().MoneyEarned, kHours * (175 - 100)) << "Wages have a floor";
    level.MaxMoneyearnPerhour = 1000;
    level.MinGuaranteeFactor = 0.25f;
    EXPECT_EQ(ThreeDaysAway().MoneyEarned, kHours * 125) << "And so has the pay";
    prison.isPassed = true;
    EXPECT_EQ(ThreeDaysAway().PrestigeEarned, 0);
}

TEST(AllowanceTest, EachBandOfIncomeHasItsOwnLine) {
    EconomyConfig config;
    config.AllowanceConstantList = {1000, 5000};
    config.AllowanceConstantCaluList1 = {500, 800, 2000};
    config.AllowanceConstantCaluList2 = {2, 1.5f, 1.25f};
    config.AllowanceMax = 30000;
    // 1000 already belongs to the second band: 800 + 1.5 * 1000 = 2300. 6000 gives 2000 + 1.25 *
    // 6000 = 9500, a negative income counts as 0, and the last case meets the cap.
    const std::pair<int, int> cases[] = {{-5, 500}, {1000, 2300}, {3000, 5300}, {6000, 9500}, {900000, 30000}};
    for (const auto& [income, allowance] : cases)
        EXPECT_EQ(RewardUtility::AllowanceFor(config, income, 1), allowance) << income;
}

} // namespace
} // namespace Gaolwick
