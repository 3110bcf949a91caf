/*
 * Checks the way of a sick prisoner into a clinic bed and back to his schedule. The tests lower
 * his health, run the game until he lies sick, and then read his state machine for the treatment
 * and the clinic's list for his bed. He must give the bed back both when he is well and when no
 * doctor is left.
 */
#include "game/framework/assets/game_config.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/root/cheats.h"
#include "prisoners_fixture.h"

namespace Gaolwick {
namespace {

class PrisonerTreatmentTest : public PrisonersFixture {
protected:
    static DoctorManager& Doctors() { return *DoctorManager::Current(); }
    static bool IsTreated(const PrisonerController& prisoner) {
        return prisoner.PrisonerSM->IsIn(PrisonerState::Treat);
    }

    PrisonerController& AdmitSick() {
        PrisonerController& prisoner = Admit();
        // Puts his health exactly on the limit, so the limit itself must already count as sick.
        prisoner.Record->Attributes.Health =
            GameConfig::Instance().MaxPrisonerAttributes.Health * GameConfig::Instance().LowerHealth;
        game.Frame();
        return prisoner;
    }

    // Null when he has no bed, so a caller that uses the result must first wait until he lies in
    // one.
    static const SickbedState* BedOf(const PrisonerController& prisoner) {
        for (const auto& sickbed : Doctors().CinicState()->AllSickbed)
            if (sickbed->Patient() == &prisoner)
                return sickbed.get();
        return nullptr;
    }
};

TEST_F(PrisonerTreatmentTest, ASickPrisonerIsTreatedOnceThereIsAClinicAndAgainUntilHeIsWell) {
    PrisonerController& prisoner = AdmitSick();
    EXPECT_FALSE(IsTreated(prisoner));
    Cheats::BuildEverything();
    UntilHePlays(prisoner, "Sick");
    EXPECT_EQ(prisoner.GetEventStateType(), PrisonEventTriggerType::PrisonerTreated);

    // The first treatment does him no good.
    const auto first = BedOf(prisoner)->Interaction->InteractActors().front();
    game.WaitUntil(
        [&] {
            // Health is put back to 0 at each check until the first treatment ends. He then gets
            // well only if he is treated again.
            prisoner.Record->Attributes.Health = 0;
            return first->IsFinished();
        },
        "the first treatment to end");
    game.WaitUntil([&] { return !IsTreated(prisoner); }, "his recovery");
    EXPECT_GT(prisoner.Record->Attributes.GetRatioByType(PrisonAttributeType::Health), 0.95f);
    EXPECT_EQ(BedOf(prisoner), nullptr);
}

TEST_F(PrisonerTreatmentTest, APatientGetsUpWhenTheLastDoctorIsDismissed) {
    Cheats::BuildEverything();
    const PrisonerController& prisoner = AdmitSick();
    UntilHePlays(prisoner, "Sick");
    // With exactly one doctor, the single dismissal below leaves none.
    ASSERT_EQ(Doctors().LiveCount(), 1);
    Doctors().Layoff();
    game.Frame();
    EXPECT_TRUE(prisoner.PrisonerSM->IsIn(PrisonerState::Schedule));
    EXPECT_EQ(BedOf(prisoner), nullptr);
}

} // namespace
} // namespace Gaolwick
