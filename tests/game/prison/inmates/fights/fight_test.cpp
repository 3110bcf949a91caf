/*
 * Runs fights between two admitted prisoners, from the trigger through the blows to the release.
 * Triggering charges both sides at once, while the beating itself needs frames to pass, so tests
 * that need a fight under way go through a helper that waits for the first blow. The remaining
 * tests cover what prevents a fight and what ends one: a release, a rebellion or a change of
 * prison.
 */
#include "engine/scene/scenes.h"
#include "game/prison/actors/world_ui/marker_widgets.h"
#include "game/prison/inmates/discipline_fixture.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/fights/fight_context.h"

namespace Gaolwick {
namespace {

class FightTest : public DisciplineFixture {
protected:
    void SetUp() override {
        DisciplineFixture::SetUp();
        BuildEverything();
        AdmitSeveral(2);
    }

    // Returns once the victim has lost hit points, which is later than the trigger: until the
    // beater reaches him he is still on his schedule.
    std::shared_ptr<FightContext> StartBeating() {
        EXPECT_TRUE(Manager().TriggerFightEvent().Beater);
        const auto fight = FightContext::List().at(0);
        Until([&] { return fight->VictimHp < FightConfig::Instance().FightHp; }, "the first blow");
        return fight;
    }
};

TEST_F(FightTest, CostsBothAndLastsUntilItIsReleased) {
    SetNeeds(0.5f);
    const auto [beater, victim] = Manager().TriggerFightEvent();
    ASSERT_TRUE(beater && victim && beater != victim);
    // No frame has run since the trigger, so the cost does not wait for a blow. With a maximum of
    // 100, both start at 50: the beater loses 10 Health, the victim 20 Safety.
    EXPECT_FLOAT_EQ(beater->Record->Attributes.Health, 40);
    EXPECT_FLOAT_EQ(victim->Record->Attributes.Safety, 30);
    EXPECT_GT(victim->GetDynamicPressure(), 0);
    EXPECT_TRUE(victim->PrisonerSM->IsIn(PrisonerState::Schedule)) << "he has not been reached yet";
    EXPECT_FALSE(Manager().TriggerFightEvent().Beater) << "one fight at a time";

    const auto fight = FightContext::List().at(0);
    // His term ends in mid-fight, so from here on the fight alone keeps him from being released.
    EndTerm(*victim);
    Until([&] { return fight->VictimHp == 0; }, "the victim's hit points to run out");
    game.Wait(1);
    EXPECT_TRUE(victim->PrisonerSM->IsIn(PrisonerState::Victim));
    EXPECT_FALSE(victim->CanBeRelease());

    Manager().ReleaseFight();
    EXPECT_FALSE(Manager().IsFight());
    EXPECT_EQ(CountIn(PrisonerState::Schedule), 2);
    EXPECT_TRUE(victim->CanBeRelease());
    // The shared pointer keeps the context usable after the manager has dropped the fight; a
    // second release reports that there was nothing left to do.
    EXPECT_FALSE(fight->Release());
}

TEST_F(FightTest, TheVictimHasHisBarFromTheFirstBlowToTheEnd) {
    StartBeating();
    EXPECT_EQ(Engine::Scenes::FindComponents<WUI_Hp>().size(), 1u);
    Manager().ReleaseFight();
    EXPECT_TRUE(Engine::Scenes::FindComponents<WUI_Hp>().empty());
}

TEST_F(FightTest, NoneStartsWhileBlockedOrBetweenThoseWhoAreApart) {
    Manager().AddBlockFightCause(BlockFightTriggerCause::TrialCaseRunning);
    EXPECT_FALSE(Manager().TriggerFightEvent().Beater);
    // The block has to go first, or the refusal below would not show that distance matters.
    Manager().RemoveBlockFightCause(BlockFightTriggerCause::TrialCaseRunning);

    Engine::SceneObject& second = Manager().AllPrisoner().back()->Object();
    second.SetPosition(second.Position() + Engine::Vec3(4, 0, 0));
    EXPECT_FALSE(Manager().TriggerFightEvent().Beater);
    // The net shift is now 3 instead of 4, which brings the two back within reach.
    second.SetPosition(second.Position() - Engine::Vec3(1, 0, 0));
    EXPECT_TRUE(Manager().TriggerFightEvent().Beater);
}

TEST_F(FightTest, ARebellionEndsIt) {
    StartBeating();
    StartRebellion();
    EXPECT_FALSE(Manager().IsFight());
    EXPECT_EQ(CountIn(PrisonerState::Rebellion), 2);
}

TEST_F(FightTest, ItDoesNotFollowToAnotherPrison) {
    StartBeating();
    game.EnterPrison(2);
    EXPECT_FALSE(Manager().IsFight());
}

} // namespace
} // namespace Gaolwick
