/*
 * Feeds hand-made values to the fight, rebellion, cutscene and penalty rules and compares the
 * results, without admitting a prisoner. The first three groups call the rules directly. The
 * penalty tests share four instruments, whose values differ just enough for the expected id to
 * tell which rule chose it.
 */
#include "discipline_fixture.h"
#include "game/config/records/instrument_records.h"
#include "game/prison/inmates/fights/fight_rules.h"
#include "game/prison/inmates/penalty/penalty_rules.h"
#include "game/prison/inmates/penalty/torture_instrument_time_line.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_rules.h"

#include <set>

namespace Gaolwick {
namespace {

using testing::ElementsAre;

TEST(FightRulesTest, EachWhoJoinsIsNearerThanTheLast) {
    const FightRules::Group group = FightRules::GroupOf({{0, 0, 0}, {1, 0, 2}, {2, 0, 2}, {1, 1, 1}});
    // From the first point the others lie √5, √8 and √3 away: point 2 is farther than point 1 and
    // is passed over, point 3 is nearer and joins.
    EXPECT_THAT(group.members, ElementsAre(0, 1, 3));
    EXPECT_EQ(group.tightness, 3);
    EXPECT_FALSE(FightRules::GroupOf({{0, 0, 0}, {2, 2, 2}}).CanFight());
    EXPECT_FALSE(FightRules::GroupOf({}).CanFight());
}

TEST(RebellionRulesTest, TheFormulas) {
    const RebellionConfig defaults;
    EXPECT_FLOAT_EQ(RebellionRules::Probability(defaults, 0.8f), 0.4f);
    EXPECT_EQ(RebellionRules::Probability(defaults, defaults.RebellionProbabilityThreshold), 0);
    // Areas 7 and 5 occur twice, 9 once; tied areas come back in order of first appearance, not
    // sorted.
    EXPECT_THAT(RebellionRules::FullestAreas({7, 5, 9, 5, 7}), ElementsAre(7, 5));
    for (const auto& [allowance, paid] : {std::pair{1250, 1300}, {1200, 1200}, {1, 100}, {0, 0}})
        EXPECT_EQ(RebellionRules::Compensation(allowance), paid);
}

TEST(CutsceneRulesTest, TheModelGoesByTheFirstNameThatTheKeyContains) {
    // The order of the known names decides, not their position in the key, so the second key still
    // gives 0.
    for (const auto& [key, index] :
         {std::pair{"a/Prisoner_12", 0}, {"Prisoner_2 Prisoner_1", 0}, {"Prisoner_2_Stage", 1}, {"", 2}})
        EXPECT_EQ(TortureInstrumentTimeLine::ModelIndexOf(key), index) << key;
}

// Every maximum is 100.
class PenaltyRulesTest : public GameTest {
protected:
    PenaltyRulesTest() : instruments(4) {
        for (int i = 0; i < 4; ++i)
            instruments[i].Id = 3001 + i;
        instruments[0].Mood = instruments[0].Health = instruments[0].Satiety = {1, 1};
        instruments[1].Mood = {0.5f, 0.1f};
        instruments[2].Mood = {0.5f, 0.2f};
        instruments[3].Health = {0.3f, 0.3f};
        instruments[3].Safety = {-0.2f, -0.2f};
    }

    int Suggested(const PrisonerAttributes& attributes, bool isSingle = true) const {
        return PenaltyRules::Suggest(attributes, instruments, isSingle).instrumentId;
    }

    std::vector<TortureInstrumentInfo> instruments;
};

TEST_F(PenaltyRulesTest, SuggestsWhatSuitsTheLowestAttribute) {
    EXPECT_EQ(Suggested({29, 29, 90, 10, 90, 90}), 3001) << "three are low";
    // The limit is strict: 29 is low, 30 is not. Mood, at 10, is the lowest, yet 3001 with its
    // larger gain is passed over because it is kept for three low attributes.
    EXPECT_EQ(Suggested({29, 30, 90, 10, 90, 90}), 3002) << "two are low, and the earlier of two equal rows wins";
    EXPECT_EQ(Suggested({29, 30, 90, 10, 90, 90}, false), 3003) << "a lesson goes by the other value";
    EXPECT_EQ(Suggested({90, 90, 10, 90, 90, 90}), 3001) << "nothing raises safety";

    std::set<int> drawn;
    // Values 0.0004 apart count as a tie, which is settled by a draw. With even odds, 40 draws
    // would practically never miss one of the two.
    for (int i = 0; i < 40; ++i)
        drawn.insert(Suggested({90, 90, 90, 50, 50.0004f, 90}));
    EXPECT_THAT(drawn, ElementsAre(3002, 3004));
}

TEST_F(PenaltyRulesTest, TheResultShowsGainsUpToTheMaximumAndNoLosses) {
    // Health would reach 90 + 30 = 120 and stops at 100; the loss of 20 Safety is left out, so 50
    // stays.
    EXPECT_EQ(PenaltyRules::WithGains({50, 50, 50, 50, 90, 50}, instruments[3], true),
              (PrisonerAttributes{50, 50, 50, 50, 100, 50}));
}

} // namespace
} // namespace Gaolwick
