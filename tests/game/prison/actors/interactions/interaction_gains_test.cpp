/*
 * Plays sleep, baths and a clinic round in the running game and checks when an interaction pays
 * out and whom a doctor serves. The prisoner tests wait for an animation to begin and then read
 * the attribute record directly, while the clinic test calls TryToWork itself to have the doctor
 * assigned.
 */
#include "engine/core/time.h"
#include "game/prison/actors/interactions/interaction_fixed_bed.h"
#include "game/prison/actors/service/cinic_state.h"
#include "game/prison/inmates/prisoners_fixture.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/root/cheats.h"

namespace Gaolwick {
namespace {

using InteractionGainsTest = PrisonersFixture;

TEST_F(InteractionGainsTest, ASleeperGainsHisShareAfterEachWholeInterval) {
    SetClock(23);
    PrisonerController& prisoner = Admit();
    UntilHePlays(prisoner, "Sleep");
    const InteractingInfo& rule = prisoner.Bed->InteractingInfo;
    const float gain = rule.GetItemAttributes(*prisoner.Bed).Comfort * rule.AttributeRatio;
    float& comfort = prisoner.Record->Attributes.Comfort;
    // Half the gain is the threshold: with a gain of 4 the loop ends on the first frame that shows
    // 12 or more. The bound of two intervals ends it if nothing is paid at all.
    for (int interval = 0; interval < 2; ++interval) {
        const double start = Engine::Time::Scaled();
        // Setting it anew in each frame keeps the slow wear out of the sum.
        do {
            comfort = 10;
            game.Frame();
        } while (comfort < 10 + gain / 2 && Engine::Time::Scaled() - start < 2 * rule.EffectiveInterval);
        EXPECT_NEAR(comfort, 10 + gain, 0.05f);
        EXPECT_NEAR(Engine::Time::Scaled() - start, rule.EffectiveInterval, 0.5);
    }
}

TEST_F(InteractionGainsTest, OnlyABathThatIsFinishedCleans) {
    SetClock(14);
    PrisonerController& prisoner = Admit();
    float& cleanliness = prisoner.Record->Attributes.Cleanliness;
    cleanliness = 10;
    UntilHePlays(prisoner, "Bath");
    // The forced change breaks the bath off, so nothing may have been paid by then. The second
    // bath runs to the end of its animation and must bring more than 10.
    prisoner.PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
    EXPECT_LE(cleanliness, 10);

    UntilHePlays(prisoner, "Bath");
    game.WaitUntil([&] { return prisoner.CurrentAnim() != "Bath"; }, "the end of the bath");
    EXPECT_GT(cleanliness, 20);
}

TEST_F(InteractionGainsTest, ALoneDoctorGoesToTheFirstPatientAndThenToTheNext) {
    Cheats::BuildEverything();
    CinicState& clinic = *DoctorManager::Current()->CinicState();
    ASSERT_EQ(clinic.AllDoctor.size(), 1u);
    SickbedState& first = *clinic.AllSickbed.at(0);
    SickbedState& second = *clinic.AllSickbed.at(1);
    // The second bed is filled first, so the doctor's choice shows that the order of the bed list
    // decides, not that of the patients' arrival.
    second.SetPatient(Admit());
    first.SetPatient(Admit());
    clinic.TryToWork();
    EXPECT_EQ(first.Doctor(), clinic.AllDoctor[0]);
    EXPECT_FALSE(second.Doctor());

    first.SetPatient(nullptr);
    clinic.TryToWork();
    EXPECT_TRUE(first.Interaction->WorkActor().empty());
    EXPECT_EQ(second.Interaction->WorkActor().size(), 1u);
}

} // namespace
} // namespace Gaolwick
