// Three days in each full prison, at normal speed and at the top speed-up, with staff hired and dismissed at random. On
// the way come a visit elsewhere, a restart and a rebellion.
#include "engine/core/random.h"
#include "game/config/records/actor_records.h"
#include "game/features/trial/court/court_actors.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/inmates/discipline_fixture.h"
#include "game/prison/level/economy/economy_config.h"

#include <map>

namespace Gaolwick {
namespace {

/// A prison, and whether time is sped up in it.
using Pace = std::tuple<int, bool>;

// Steps a prison through game time and compares the counters kept by the managers with sums taken
// afresh from cooks, rooms and actors.
class StaffLongRun : public DisciplineFixture, public testing::WithParamInterface<Pace> {
protected:
    /// The frames of a very slow device: a third of the work, and longer steps for everybody.
    static constexpr double kFrameSeconds = 1.0 / 20;
    // A step is five game minutes, so 60 / 5 = 12. LiveHours divides the minute by the same 5, and
    // both have to change together.
    static constexpr int kStepsPerHour = 12;
    /// Nobody but a sleeper has a reason to stay on one spot for so long.
    static constexpr int kLongestStay = 7 * kStepsPerHour;

    struct Sighting {
        Engine::Vec3 position{0};
        int steps = 0;
    };

    static void KeepPace() {
        AppUtil::ScaleTime(std::get<bool>(GetParam()) ? EconomyConfig::Instance().SuperAccelerationScale : 1);
    }

    // Stops at the first failure, a failed EXPECT included, so that one broken booking is not
    // reported again for hundreds of steps: 27 hours are 324 of them.
    void LiveHours(int hours) {
        // The keys are bare addresses. After a prison switch or a restart a new actor may have the
        // address of an old one and would take over its count.
        _sightings.clear();
        for (int step = 0; step < hours * kStepsPerHour && !HasFailure(); ++step) {
            KeepPace();
            // The wait ends when the five-minute slot differs, not when it grows, so the minute's
            // fall from 59 to 0 ends it too.
            const int due = SimGameTimer::Instance()->GameMinute() / 5;
            game.WaitUntil([due] { return SimGameTimer::Instance()->GameMinute() / 5 != due; }, "the clock");
            // No frame is waited for between the change of staff and the checks, so bookings left
            // behind by a dismissal show at once.
            HireOrDismiss();
            ContentThePrisoners();
            CheckBooks();
            CheckGarbage();
            CheckNobodyIsStuck();
        }
    }

    /// Whoever wins it, the prison is full again afterwards.
    void LiveThroughARebellion() {
        StartRebellion();
        for (int second = 0; second < 300 && !game.IsOpen("RebellionSettlementWindow"); ++second) {
            HireOrDismiss();
            game.Wait(1);
        }
        for (const char* window : {"RebellionSettlementWindow", "RebellionFailureWindow"}) {
            if (Manager().IsRebellion()) {
                game.Until(window);
                game.Tap("closeButton");
                game.WaitUntil([&] { return !game.IsOpen(window); }, "the window to close");
            }
        }
        ASSERT_FALSE(Manager().IsRebellion());
        EXPECT_EQ(Jailers().JailerCount(), Jailers().LiveCount());
        FillBeds();
    }

    /// A few stay free for the carriage.
    static void FillBeds() {
        // Admit must fill a bed each time, or this would never end.
        while (Manager().VacantBedCount() > 3)
            Admit();
    }

    void HireOrDismiss() {
        // Cash is topped up before the draw, so that what earlier hires cost cannot be the reason
        // why this one is refused.
        SetCash(kFortune);
        StaffService& staff = *StaffService::Of(kStaffKinds[_dice.Range(0, 4)]);
        const int roll = _dice.Range(0, 10);
        if (roll < 2)
            staff.Layoff();
        else if (roll < 5)
            staff.Recruit(false);
    }

    /// The contented do not rebel. Now and then one of them falls ill.
    void ContentThePrisoners() {
        for (const auto& prisoner : Manager().AllPrisoner()) {
            PrisonerAttributes& attributes = prisoner->Record->Attributes;
            // Looked at before SetPercentage overwrites the attributes, since a NaN would be gone
            // afterwards.
            for (const PrisonAttributeType type : kPrisonAttributeTypes)
                ASSERT_TRUE(std::isfinite(attributes[type]));
            ASSERT_TRUE(std::isfinite(prisoner->FinalPressureCache));
            // Health is kept aside and put back, or the refill would cure the sick at each step
            // and the doctors would have no patients.
            const float health = _dice.Range(0, 1000) == 0 ? 1 : attributes.Health;
            attributes.SetPercentage(1.0f);
            attributes.Health = health;
        }
    }

    static void CheckBooks() {
        int reserved = 0;
        std::size_t diners = 0;
        for (const auto& canteen : Cooks().AllCanteenState()) {
            int coming = 0;
            for (const auto& cook : canteen->AllCook()) {
                // A cook with ReservationDelivererFoodCount 2 and DelivererFoodCount 3 adds 2 to
                // reserved and 5 to coming.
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
        EXPECT_EQ(clothes, Manager().PrisonerCount());
    }

    static void CheckGarbage() {
        for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList()) {
            const RoomFactotumInfo& garbage = Cleaners().GetRoomFactotumInfo(*room);
            float litter = 0;
            // The court's people drop no litter.
            for (const auto& actor : room->ActorsInRoom())
                if (const auto* kind = actor->ActorData().As<PrisonActor>())
                    litter += kind->ProbabilitySpawnGarbage;
            EXPECT_NEAR(garbage.ProbabilitySpawnGarbage, litter, 1e-3f);
            EXPECT_EQ(garbage.ShowGarbageCount(), std::ssize(garbage.GetGarbageList(true)));
        }
    }

    // To be called once the prisoners are gone: a single living one may rightly hold a place in
    // any of these.
    static void ExpectNothingBookedByPrisoners() {
        for (const auto& canteen : Cooks().AllCanteenState())
            EXPECT_TRUE(canteen->ExpectedDiners.empty());
        for (const auto& [roomId, bathhouse] : Cleaners().AllBathhouse()) {
            EXPECT_EQ(bathhouse.ExpectedClothesCount, 0);
            EXPECT_EQ(bathhouse.ClothesPoint->BookingCount(), 0);
        }
        for (const auto& queue : ActorQueue::CurrentAll())
            EXPECT_EQ(queue->TotalActorCount(), 0) << queue->Object().Name();
        for (const auto& interaction : InteractionBase::AllInteraction()) {
            const auto item = interaction.As<InteractionFixed>();
            EXPECT_TRUE(!item || item->InteractActors().empty()) << interaction->Object().Name();
        }
    }

    void CheckNobodyIsStuck() {
        std::map<const ActorController*, Sighting> seen;
        for (const auto& actor : ActorController::Actors()) {
            // The court's people keep their posts while the court sits.
            if (dynamic_cast<const CommonActorController*>(actor.Get()))
                continue;
            // A newcomer gets a fresh entry at the origin with no steps, so its count starts at 0
            // unless it stands right there.
            const Sighting& last = _sightings[actor.Get()];
            // Compared with the previous step, not with the start of the stay, so creeping by less
            // than 0.05 a step counts as standing still too.
            const bool isStill =
                glm::distance(last.position, actor->Position()) < 0.05f && !actor->CurrentAnim().starts_with("Sleep");
            seen[actor.Get()] = {actor->Position(), isStill ? last.steps + 1 : 0};
            EXPECT_LT(seen[actor.Get()].steps, kLongestStay)
                << actor->Object().Name() << " plays " << actor->CurrentAnim() << " at " << actor->Position().x << ", "
                << actor->Position().z;
        }
        // Actors that are gone are not in the new map, so no entry outlives its actor by more than
        // one check.
        _sightings = std::move(seen);
    }

    // The fixed seed gives the same series of draws in each run.
    Engine::RandomGenerator _dice{7};
    std::map<const ActorController*, Sighting> _sightings;
};

// 27 + 7 + 14 + 24 hours make the three days, the rebellion not counted. The staff goes before the
// prisoners, so the bookings of each side are seen to be released on their own.
TEST_P(StaffLongRun, NobodyIsStuckAndEveryBookingIsSettled) {
    const Dev::TouchDriver::LongFrames frames(game, kFrameSeconds);
    const int prison = std::get<int>(GetParam());
    if (prison != 1)
        game.EnterPrison(prison);
    BuildEverything();
    Cheats::HireEveryone();
    FillBeds();

    LiveHours(27);
    game.EnterPrison(prison == 2 ? 3 : 2);
    game.EnterPrison(prison);
    LiveHours(7);
    Restart();
    for (const auto& prisoner : Manager().AllPrisoner())
        prisoner->Record->EducationTime = _dice.Range(0.0f, 100'000.0f);
    LiveHours(14);
    LiveThroughARebellion();
    LiveHours(24);

    EXPECT_GT(Manager().FinalMoralizeCount(), 0u);
    DismissAll(Cooks());
    DismissAll(Cleaners());
    DismissAll(Doctors());
    ExpectNoFoodBooked();
    ExpectNoChoresBooked();
    for (const auto& bed : Doctors().CinicState()->AllSickbed)
        EXPECT_TRUE(!bed->Doctor() && bed->Interaction->WorkActor().empty());
    // Patients may need some frames to notice that nobody treats them, so this waits instead of
    // checking at once.
    Until(
        [] {
            return std::ranges::none_of(Manager().AllPrisoner(),
                                        [](const auto& p) { return p->PrisonerSM->IsIn(PrisonerState::Treat); });
        },
        "the patients to give up");

    // Goes over a copy, so that removals from the manager's list cannot upset the loop.
    for (const auto& prisoner : std::vector(Manager().AllPrisoner()))
        Manager().DestroyPrisoner(*prisoner);
    ExpectNothingBookedByPrisoners();
}

std::string NameOf(const testing::TestParamInfo<Pace>& pace) {
    return "Prison" + std::to_string(std::get<int>(pace.param)) +
           (std::get<bool>(pace.param) ? "AtTopSpeed" : "AtNormalSpeed");
}

INSTANTIATE_TEST_SUITE_P(, StaffLongRun, testing::Combine(testing::Values(1, 2, 3), testing::Bool()), NameOf);

} // namespace
} // namespace Gaolwick
