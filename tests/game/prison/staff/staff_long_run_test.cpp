// Three days in a full prison, with staff hired and dismissed at random, and a visit elsewhere and a restart on the
// way.
#include "engine/core/random.h"
#include "staff_fixture.h"

#include <map>

namespace Gaolwick {
namespace {

// One run of the test: the prison to fill and the factor by which its time is sped up.
struct Pace {
    int prison;
    float speed;
};

class StaffLongRun : public StaffFixture, public testing::WithParamInterface<Pace> {
protected:
    // A step is five minutes on the game's clock, so twelve make an hour and the longest stay
    // below is 84 steps.
    static constexpr int kStepsPerHour = 12;
    /// Nobody but a sleeper has a reason to stay on one spot for so long.
    static constexpr int kLongestStay = 7 * kStepsPerHour;

    struct Sighting {
        Engine::Vec3 position{0};
        // Counts the checks in a row at which the actor had not moved.
        int steps = 0;
    };

    // Old sightings are dropped first, because they are keyed by the address of an actor, which
    // means nothing after a restart or a change of prison. The loop ends at the first failure.
    void LiveHours(int hours) {
        _sightings.clear();
        for (int step = 0; step < hours * kStepsPerHour && !HasFailure(); ++step) {
            AppUtil::ScaleTime(GetParam().speed);
            const int due = SimGameTimer::Instance()->GameMinute() / 5;
            // Asks for a different five-minute slot and not a later one, so it also works when the
            // minute starts again at 0: from 58 the slot changes from 11 to 0.
            game.WaitUntil([due] { return SimGameTimer::Instance()->GameMinute() / 5 != due; }, "the clock");
            Meddle();
            CheckBooks();
            CheckNobodyIsStuck();
        }
    }

    void Meddle() {
        SetCash(kFortune);
        StaffService& staff = *StaffService::Of(kStaffKinds[_dice.Range(0, 4)]);
        // Rolls of 0 and 1 dismiss somebody, 2 to 4 hire, and higher ones leave the staff as it
        // is.
        const int roll = _dice.Range(0, 10);
        if (roll < 2)
            staff.Layoff();
        else if (roll < 5)
            staff.Recruit(false);

        // The contented do not rebel, and now and then one of them falls ill.
        for (const auto& prisoner : Manager().AllPrisoner()) {
            PrisonerAttributes& attributes = prisoner->Record->Attributes;
            // Has to come before the attributes are filled up, which would wipe out a bad number.
            for (const PrisonAttributeType type : kPrisonAttributeTypes)
                ASSERT_TRUE(std::isfinite(attributes[type]));
            // Health is read before the filling and put back after it, so an illness is not cured
            // by this.
            const float health = _dice.Range(0, 1000) == 0 ? 1 : attributes.Health;
            attributes.SetPercentage(1.0f);
            attributes.Health = health;
        }
    }

    // Compares totals that are kept in several places. If a canteen's cooks have booked 2 meals
    // and carry 3, the canteen must expect 5, while the kitchen's own count of bookings holds just
    // the 2.
    static void CheckBooks() {
        int reserved = 0;
        std::size_t diners = 0;
        for (const auto& canteen : Cooks().AllCanteenState()) {
            int coming = 0;
            for (const auto& cook : canteen->AllCook()) {
                reserved += cook->ReservationDelivererFoodCount;
                coming += cook->ReservationDelivererFoodCount + cook->DelivererFoodCount;
            }
            EXPECT_EQ(canteen->DelivererFoodCount, coming);
            EXPECT_GE(canteen->FoodCount, 0);
            EXPECT_LE(canteen->PreFoodCount, std::ssize(canteen->AllCook()));
            diners += canteen->ExpectedDiners.size();
        }
        EXPECT_EQ(Cooks().ReservationDelivererFoodCount, reserved);
        EXPECT_GE(Cooks().FoodCount, reserved);
        EXPECT_LE(diners, Manager().AllPrisoner().size());

        int clothes = 0;
        for (const auto& [roomId, bathhouse] : Cleaners().AllBathhouse())
            clothes += bathhouse.ExpectedClothesCount;
        // Each prisoner's clothes are expected once over all the bathhouses together.
        EXPECT_EQ(clothes, Manager().PrisonerCount());
    }

    // The map is built anew from the actors present, so those who have left drop out of it.
    void CheckNobodyIsStuck() {
        std::map<const ActorController*, Sighting> seen;
        for (const auto& actor : ActorController::Actors()) {
            // A newcomer gets an empty sighting with a count of 0 here.
            const Sighting& last = _sightings[actor.Get()];
            const bool isStill =
                glm::distance(last.position, actor->Position()) < 0.05f && !actor->CurrentAnim().starts_with("Sleep");
            seen[actor.Get()] = {actor->Position(), isStill ? last.steps + 1 : 0};
            EXPECT_LT(seen[actor.Get()].steps, kLongestStay)
                << actor->Object().Name() << " plays " << actor->CurrentAnim() << " at " << actor->Position().x << ", "
                << actor->Position().z;
        }
        _sightings = std::move(seen);
    }

    // The fixed seed gives the same sequence of rolls in every run.
    Engine::RandomGenerator _dice{7};
    std::map<const ActorController*, Sighting> _sightings;
};

TEST_P(StaffLongRun, NobodyIsStuckAndEveryBookingIsSettled) {
    const int prison = GetParam().prison;
    if (prison != 1)
        game.EnterPrison(prison);
    BuildEverything();
    Cheats::HireEveryone();
    // Three beds stay free.
    while (Manager().VacantBedCount() > 3)
        Admit();

    // The three stretches of 27, 7 and 38 hours make up the 72 hours of three days.
    LiveHours(27);
    // Picks a prison other than the one under test.
    game.EnterPrison(prison == 2 ? 3 : 2);
    game.EnterPrison(prison);
    LiveHours(7);
    Restart();
    for (const auto& prisoner : Manager().AllPrisoner())
        prisoner->Record->EducationTime = _dice.Range(0.0f, 100'000.0f);
    LiveHours(38);

    EXPECT_GT(Manager().FinalMoralizeCount(), 0u);
    // With all of them dismissed, no booking may be left in their names.
    DismissAll(Cooks());
    DismissAll(Cleaners());
    DismissAll(Doctors());
    ExpectNoFoodBooked();
    ExpectNoChoresBooked();
    for (const auto& bed : Doctors().CinicState()->AllSickbed)
        EXPECT_TRUE(!bed->Doctor() && bed->Interaction->WorkActor().empty());
    Until(
        [] {
            return std::ranges::none_of(Manager().AllPrisoner(),
                                        [](const auto& p) { return p->PrisonerSM->IsIn(PrisonerState::Treat); });
        },
        "the patients to give up");
}

INSTANTIATE_TEST_SUITE_P(, StaffLongRun, testing::Values(Pace{1, 1}, Pace{1, 8}, Pace{2, 8}, Pace{3, 8}),
                         [](const auto& info) {
                             // Names a run like Prison2AtSpeed8. The speed is cut to a whole
                             // number because a test's name may not contain a point, so two speeds
                             // for one prison must differ before it.
                             return "Prison" + std::to_string(info.param.prison) + "AtSpeed" +
                                    std::to_string(static_cast<int>(info.param.speed));
                         });

} // namespace
} // namespace Gaolwick
