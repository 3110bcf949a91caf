/*
 * Checks the prisoner rules on plain values, without opening a prison: attributes and their
 * limits, pressure terms, the storing of a record, the length of a term, the weighted draw and the
 * pressure chart. One test runs frames, because a growing term follows real time. The samples and
 * the chart do without the engine fixture.
 */
#include "engine/core/codec.h"
#include "game/config/table_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/save/prisoner_records.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/pages/pressure_chart.h"
#include "game/prison/inmates/prisoner_draw.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/inmates/prisoner_rules.h"
#include "support/engine_test.h"

#include <map>

namespace Gaolwick {
namespace {

using enum DynamicPressureType;
using testing::ElementsAre;

// Every attribute's maximum is 100 in the shipped configuration.
using PrisonerRulesTest = EngineTest;

// A term's value is its share times the static pressure it was started with. With a static
// pressure of 1, the value is simply the number given.
DynamicPressure Term(float value) {
    return {.Type = Add_Current, .CurrentStaticPressure = 1, .TotalAddPressure = value};
}

TEST_F(PrisonerRulesTest, AttributesClampExceptInSums) {
    PrisonerAttributes attributes{90, 10, 50, 50, 50, 50};
    PrisonerAttributes sum = attributes;
    const PrisonerAttributes change{30, -30, 0, 0, 0, 0};
    attributes.Add(change, true);
    sum.Add(change, false);
    EXPECT_EQ(attributes, (PrisonerAttributes{100, 0, 50, 50, 50, 50}));
    EXPECT_EQ(sum, (PrisonerAttributes{120, -20, 50, 50, 50, 50}));
    // An unclamped sum still gives ratios between 0 and 1: 120 of 100 reads as 1, and at -20 the
    // need is 1 and not 1.2.
    EXPECT_EQ(sum.GetRatioByType(PrisonAttributeType::Cleanliness), 1);
    EXPECT_EQ(sum.GetNeedRatioByType(PrisonAttributeType::Satiety), 1);
    // There are six attributes, so 6 names none of them and must throw.
    EXPECT_ANY_THROW(attributes.Minus(static_cast<PrisonAttributeType>(6), 0.1f));
}

TEST_F(PrisonerRulesTest, GarbageWearsDownComfortAlone) {
    PrisonerAttributes attributes{50, 50, 50, 50, 1, 50};
    attributes.Minus({2, 2, 2, 2, 2, 2}, 1, 0.5f);
    // Wear takes 2 from each, and the garbage takes 1 more from comfort, the last value: 50
    // becomes 47. The fifth has only 1 to lose and stops at 0.
    EXPECT_EQ(attributes, (PrisonerAttributes{48, 48, 48, 48, 0, 47}));
}

TEST_F(PrisonerRulesTest, RecoveryRaisesOnlyWhatIsBelowItsLimit) {
    PrisonerAttributes attributes{0, 25, 50, 80, 80, 80};
    // A quarter is added to what is below half, so 0 becomes 25 and 25 becomes 50. The result is
    // false while any value is still below the limit; the second call lifts the last one to 50 and
    // returns true.
    EXPECT_FALSE(attributes.Add(0.25f, 0.5f));
    EXPECT_EQ(attributes, (PrisonerAttributes{25, 50, 50, 80, 80, 80}));
    EXPECT_TRUE(attributes.Add(0.25f, 0.5f));
}

TEST_F(PrisonerRulesTest, AnInstrumentCountsOnlyUpToTheMaximum) {
    TortureInstrumentInfo instrument;
    instrument.Mood = {.Single = 0.6f, .Multiple = 0.12f};
    const PrisonerAttributes attributes{70, 70, 70, 70, 70, 70};
    // At 70 only 0.3 of the 0.6 fits below the maximum, and one attribute counts for a sixth: 0.3
    // / 6 = 0.05. The smaller effect of 0.12 fits whole.
    EXPECT_NEAR(PrisonerController::GetTortureInstrumentPressure(attributes, instrument, true), 0.3 / 6, 1e-6);
    EXPECT_NEAR(PrisonerController::GetTortureInstrumentPressure(attributes, instrument, false), 0.12 / 6, 1e-6);
}

TEST_F(PrisonerRulesTest, AnIncreasingTermGrowsInRealTime) {
    DynamicPressure term{.Type = Increasing_Current, .IncreasingTime = 10, .TotalAddPressure = 0.5f};
    RunFrames();
    // Fixes the full value at 0.8 * 0.5 = 0.4. Half of the ten seconds gives 0.2, and after 65
    // seconds it is still 0.4.
    term.Init(0.8f);
    RunLongFrame(5);
    EXPECT_NEAR(term.GetValue(), 0.2, 1e-3);
    RunLongFrame(60);
    EXPECT_FLOAT_EQ(term.GetValue(), 0.4f);
    // A start that lies in the future, as after the clock was set back, gives 0 and not a negative
    // pressure.
    term.StartTime = AppUtil::GetNow() + 100;
    EXPECT_EQ(term.GetValue(), 0);
    // With no growing time the full value holds at once, even with the start still ahead, and
    // nothing is divided by 0.
    term.IncreasingTime = 0;
    EXPECT_FLOAT_EQ(term.GetValue(), 0.4f);
}

TEST_F(PrisonerRulesTest, ExcessPressureComesOffTheNewestTerms) {
    std::vector terms{Term(0.25f), Term(0.5f)};
    // The newest term gives 0.375 of its 0.5 and keeps 0.125; the older one is not touched.
    PrisonerRules::TrimTerms(terms, 0.375f);
    EXPECT_EQ(terms.at(0).Type, Add_Current);
    EXPECT_EQ(terms.at(1).GetValue(), 0.125f);

    // An excess that uses up a term exactly freezes the one before it.
    PrisonerRules::TrimTerms(terms, 0.125f);
    // The used-up term is removed and not kept with a value of 0.
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0].Type, Fixd);
    EXPECT_EQ(terms[0].GetValue(), 0.25f);
}

TEST_F(PrisonerRulesTest, ARecordSurvivesSavingWithItsFixedTerms) {
    PrisonerRecord record{7, 1, {1, 2, 3, 4, 5, 6}, 1004, -3.5f, true, {Term(0.5f), Term(0.5f)}, true};
    // Leaves 0.5 + 0.25 = 0.75, the sum that must come back after loading.
    PrisonerRules::TrimTerms(record.DynamicPressures, 0.25f);

    const auto saved = [](const Engine::Json& json) {
        return PrisonerRecord::FromData(
            Engine::FromJson<PrisonerRecordData>(json, Engine::Decoder::Rules::Stored, "test"));
    };
    const Engine::Json json = Engine::ToJson(record.ToData());
    EXPECT_EQ(saved(json).Attributes, record.Attributes);
    EXPECT_EQ(PrisonerRules::SumOfTerms(saved(json).DynamicPressures), 0.75f);
    // Writing the loaded record again must give the same JSON, which covers the fields not
    // compared one by one.
    EXPECT_EQ(Engine::ToJson(saved(json).ToData()), json);
    // A stored term with nothing but its type loads with a value of 0 and does not fail.
    EXPECT_EQ(saved(Engine::Json::Parse(R"({"DynamicPressures": [{"Type": 2}]})")).DynamicPressures.at(0).GetValue(),
              0);
}

TEST_F(PrisonerRulesTest, ATermGrowsWithThePrisonsProgress) {
    PrisonLevelInfo level;
    level.MinEducationTime = 10;
    level.MaxEducationTime = 20;
    // A quarter of the way from 10 to 20 hours is 12.5 hours, or 45,000 seconds.
    EXPECT_EQ(PrisonerRules::EducationTime(level, 0.25f), 45'000);
}

TEST_F(PrisonerRulesTest, TheDrawFollowsTheWeightsOfTheHazardLevelsThatHaveRows) {
    const auto row = [](int id, PrisonerHazardLevel hazard, std::optional<int> onlyIn) {
        auto prisoner = std::make_shared<Prisoner>();
        prisoner->HazardLevel = hazard;
        prisoner->Level = onlyIn;
        return Actor{id, prisoner};
    };
    const std::vector actors{row(1, PrisonerHazardLevel::Low, {}), row(2, PrisonerHazardLevel::Medium, 3),
                             row(3, PrisonerHazardLevel::High, {}), Actor{4, std::make_shared<Jailer>()}};
    PrisonLevelInfo level;
    level.SpawnPrisonerHazardLow = 3;
    level.SpawnPrisonerHazardMedium = 1;
    // The level is captured by reference, so a weight changed between two calls counts in the next
    // one. No row has the id 0, which leaves 0 free to mean that nothing was drawn.
    const auto drawIn = [&](int levelId) {
        level.Id = levelId;
        const PrisonerDraw draw(actors, level);
        std::map<int, int> counts;
        for (int i = 0; i < 1000; ++i)
            ++counts[draw.Draw().value_or(0)];
        return counts;
    };

    // The medium row belongs to prison 3 alone. In prison 1 its weight must drop out, so that the
    // low row gets all 1000 draws and none comes back empty.
    EXPECT_THAT(drawIn(1), ElementsAre(std::pair(1, 1000)));
    const auto counts = drawIn(3);
    EXPECT_EQ(counts.size(), 2u);
    // The weights are 3 to 1, so about a quarter of the draws go to the medium row.
    EXPECT_NEAR(counts.at(2), 250, 50);
    level.SpawnPrisonerHazardLow = 0;
    EXPECT_THAT(drawIn(1), ElementsAre(std::pair(0, 1000)));
}

TEST(HourlySamplesTest, TakesOneSampleAnHourAndStartsAfreshAtMidnight) {
    HourlySamples samples;
    // Each sample has its hour as its value, so the list shows which hours were taken. A second
    // offer in the same hour is dropped.
    for (const int hour : {22, 22, 23})
        samples.Offer(hour, hour);
    EXPECT_THAT(samples.Samples(), ElementsAre(22, 23));
    for (const int hour : {0, 0, 1})
        samples.Offer(hour, hour);
    EXPECT_THAT(samples.Samples(), ElementsAre(0, 1));
}

TEST(PressureChartRulesTest, EndsAtTheCurrentHourAndChangesLookAtItsBounds) {
    using namespace PressureChartRules;
    using Engine::Vec2;
    // The last sample sits at the current hour and the others go back an hour each: at hour 10
    // three samples lie at 8, 9 and 10 of 24.
    EXPECT_THAT(PointsOf({0.25, 0.5, 1}, 10),
                ElementsAre(Vec2(8 / 24.0f, 0.25f), Vec2(9 / 24.0f, 0.5f), Vec2(10 / 24.0f, 1)));
    // At hour 0 there is room for the newest sample only; the one before it would lie left of the
    // chart.
    EXPECT_THAT(PointsOf({0.25, 0.5}, 0), ElementsAre(Vec2(0, 0.5f)));
    // A bound belongs to the upper side: 0.24 is still in band 0, and 0.25 is in band 1.
    EXPECT_THAT((std::array{BandOf(0.24f), BandOf(0.25f), BandOf(0.74f), BandOf(0.75f)}), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT((std::array{FaceOf(0.32f), FaceOf(0.33f), FaceOf(0.66f)}), ElementsAre(0, 1, 2));
}

} // namespace
} // namespace Gaolwick
