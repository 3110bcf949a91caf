/*
 * Watches jailers, cooks, doctors and cleaners do their rounds, and interrupts them at chosen
 * moments. A test typically brings the prison to some hour, waits for a state or an animation,
 * then dismisses or destroys somebody and checks that the work is finished by another. Food,
 * clothes, beds and garbage are booked before they are used, so the shared checks of the fixture
 * follow a dismissal to show that no booking outlives its owner. Dismissal takes the first actor
 * of a kind, which is why the tests treat the front as the one who goes and the back as the one
 * who stays.
 */
#include "game/prison/actors/doctor/doctor_state_machine.h"
#include "game/prison/actors/factotum/factotum_state_machine.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/service/jailer_patrol_point.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "staff_fixture.h"

namespace Gaolwick {
namespace {

using testing::Contains;
using testing::HasSubstr;

class JailerTest : public StaffFixture {
protected:
    static InteractionFixed& Desk() { return *Manager().ReceivePrisonList().front(); }
    void UntilIn(const JailerController& jailer, JailerState state) {
        Until([&] { return jailer.JailerStateMachine->IsIn(state); }, "a jailer's next duty");
    }
    // Compares the two counts rather than waiting for a fixed number, so it works for any number
    // of prisoners admitted before.
    void UntilAdmitted() {
        Until([] { return Manager().EnterCompletePrisonerCount() == Manager().PrisonerCount(); }, "the admission");
    }
};

TEST_F(JailerTest, TheNearestFillTheDeskAndOneOfThemEscortsThePrisonerToHisCell) {
    const PrisonerController& prisoner = Arrive();
    // Clears the desk of the jailer whom the prison starts with, so that the three spawned below
    // are the only candidates.
    Jailers().DestroyJailer(*Jailers().AllJailer().front());
    game.Wait(4);
    const Engine::Vec3 desk = Desk().WorkPoints().front()->Position();
    // Spawned out of order, far before near, so the sorted list expected below can only come from
    // a comparison of distances.
    const auto far = Jailers().Spawn(Room(PrisonRoomType::Kitchen).ArtInfo().SpawnPoint);
    const auto near = Jailers().Spawn(desk);
    const auto middle = Jailers().Spawn(Room(PrisonRoomType::Registry).ArtInfo().SpawnPoint);
    game.Frame();
    EXPECT_EQ(Jailers().AllJailer(), (std::vector{near, middle, far}));
    // The desk calls two, so the farthest stays on patrol, and the one still on his way runs.
    EXPECT_TRUE(!near->IsPatrol() && !middle->IsPatrol() && far->IsPatrol());
    EXPECT_EQ(middle->GetMoveSpeed(), middle->GetRunSpeed());

    Until([&] { return bool(prisoner.EscortJailer); }, "an escort");
    const auto escort = prisoner.EscortJailer.Get();
    EXPECT_TRUE(Desk().WorkActor().empty()) << "the other is not needed";
    UntilAdmitted();
    EXPECT_LT(glm::distance(escort->Position(), prisoner.Position()), 2);
    game.Frame();
    EXPECT_TRUE(std::ranges::all_of(Jailers().AllJailer(), [](const auto& jailer) { return jailer->IsPatrol(); }));
}

TEST_F(JailerTest, APrisonerIsAdmittedAtWhateverMomentHisJailerGoes) {
    BuildEverything();
    // The moments are taken from different parts of the duty. In each round the jailer vanishes
    // and a newcomer must complete the admission from wherever it stopped.
    for (const std::string_view moment : {"Run", "Write", "Walk"}) {
        SCOPED_TRACE(moment);
        Arrive();
        JailerController& jailer = *Jailers().AllJailer().front();
        // Waiting for the duty first ties the animation to this admission and not to something he
        // played before it.
        UntilIn(jailer, JailerState::Register);
        UntilPlays(jailer, moment);
        Jailers().DestroyJailer(jailer);
        Jailers().Spawn();
        UntilAdmitted();
    }
}

TEST_F(JailerTest, AnEscortWhosePrisonerIsGoneReturnsToHisPatrol) {
    PrisonerController& prisoner = Arrive();
    const JailerController& jailer = *Jailers().AllJailer().front();
    UntilIn(jailer, JailerState::Escort);
    Manager().DestroyPrisoner(prisoner);
    UntilIn(jailer, JailerState::Patrol);
}

TEST_F(JailerTest, APatrolMakesOnlyTheAdmittedSafer) {
    const PrisonerAttributes& admitted = Admit().Record->Attributes;
    const PrisonerAttributes& arriving = Arrive().Record->Attributes;
    // The attributes are references to live records, so the old values have to be copied before
    // the patrol is reported.
    const float before[] = {admitted.Safety, arriving.Safety};
    Jailers().OnJailerPatrolOnce();
    EXPECT_GT(admitted.Safety, before[0]);
    EXPECT_EQ(arriving.Safety, before[1]);
}

TEST_F(JailerTest, WithoutPatrolPointsAJailerStandsWhereHeIsAndSaysWhy) {
    // Walks a copy, because destroying a point may take it out of the list being read.
    for (const auto& point : std::vector(JailerPatrolPoint::AllPoint()))
        point->Object().Destroy();
    game.Frame();
    const Engine::Vec3 post = Room(PrisonRoomType::Registry).ArtInfo().SpawnPoint;
    const JailerController& jailer = *Jailers().Spawn(post);
    game.Wait(3);
    EXPECT_TRUE(jailer.IsPatrol());
    EXPECT_LT(glm::distance(jailer.Position(), post), 0.1f);
    EXPECT_THAT(game.Log().Take(Engine::Log::Level::Warning), Contains(HasSubstr("no patrol points")));
}

// Tests of the kitchen and canteen, with one cook and four admitted prisoners in a fully built
// prison.
class CookTest : public StaffFixture {
protected:
    static constexpr int kDiners = 4;

    void SetUp() override {
        StaffFixture::SetUp();
        BuildEverything();
        AdmitSeveral(kDiners);
    }
    static CanteenState& Canteen() { return *Cooks().AllCanteenState().front(); }
    // The stock has to be full before the clock moves to mealtime at 10, so that each test starts
    // with one portion for every diner.
    void CookUntilLunch() {
        Until([] { return Cooks().FoodFull(); }, "a full stock");
        SetClock(10);
    }
};

TEST_F(CookTest, OnePortionForEachPrisonerIsCookedCarriedAndServed) {
    CookUntilLunch();
    // Four portions for four prisoners are the limit, so a fifth is refused, and the cook has
    // already reserved the whole load.
    EXPECT_FALSE(Cooks().AddFood());
    EXPECT_EQ(Cooks().ReservationDelivererFoodCount, kDiners);
    Until([] { return Canteen().FoodGivenCount == kDiners; }, "everybody's meal");
    // Four cooked and four eaten must leave nothing in the kitchen, on the counter or promised.
    EXPECT_EQ(Cooks().FoodCount + Canteen().FoodCount + Canteen().PreFoodCount, 0);

    Cooks().FoodCount = 3;
    // Moving to 12 ends the meal: the three spare portions go, and the count of meals given starts
    // again from zero.
    SetClock(12);
    EXPECT_EQ(Cooks().FoodCount, 0) << "leftovers are thrown away";
    EXPECT_EQ(Canteen().FoodGivenCount, 0);
    ExpectNoFoodBooked();
}

TEST_F(CookTest, TheCookServesOnlyWhatIsNotPromisedSoTheLastDinerTakesHisPortionAlone) {
    ASSERT_EQ(Cooks().AllCook().size(), 1u);
    CookUntilLunch();
    std::map<const DoInteractionFixedWorkState*, bool> serving;
    int services = 0;
    Until(
        [&] {
            for (const auto& window : Canteen().AllDiningWindow)
                for (const auto& work : window->WorkActor()) {
                    const bool now = work->IsIn("Work");
                    const bool was = std::exchange(serving[work.get()], now);
                    // Counts only the change from not working to working, so a service that lasts
                    // many polls counts once. The states idle, work, work, idle, work give 2.
                    services += now && !was;
                }
            return Canteen().FoodGivenCount == kDiners;
        },
        "everybody's meal");
    // Four diners need only three services. The last portion is already promised to the last
    // diner, so the cook has none left that he may hand out and stays in WorkIdle.
    EXPECT_EQ(services, kDiners - 1);
    const auto& work = Cooks().AllCook().front()->DiningWindow->WorkActor();
    ASSERT_EQ(work.size(), 1u);
    EXPECT_TRUE(work.front()->IsIn("WorkIdle"));
    EXPECT_EQ(Canteen().FoodCount + Canteen().PreFoodCount, 0);
}

TEST_F(CookTest, ADismissedCookGivesBackWhatHeReservedAndLosesWhatHeCarries) {
    CookUntilLunch();
    // Dismissed after reserving but before loading, so all four portions are still in the kitchen
    // and can be reserved by the next cook.
    Cooks().Layoff();
    EXPECT_EQ(Cooks().FoodCount, kDiners);
    ExpectNoFoodBooked();

    Cooks().Recruit(true);
    Until([] { return Cooks().AllCook().front()->DelivererFoodCount == kDiners; }, "the load");
    // This time the load has left the stock and is on his hands, so it disappears with him.
    // Neither case may leave a booking.
    Cooks().Layoff();
    EXPECT_EQ(Cooks().FoodCount, 0);
    ExpectNoFoodBooked();
}

TEST_F(CookTest, ACookWhoLeavesInMidServiceReleasesThePromisedPortion) {
    CookUntilLunch();
    // Stops at the moment when one portion is promised but not yet eaten. If the promise stayed
    // behind, that portion could not be served and the count would never reach four.
    Until([] { return Canteen().PreFoodCount == 1; }, "a promise");
    Cooks().Layoff();
    ExpectNoFoodBooked();
    Cooks().Recruit(true);
    Until([] { return Canteen().FoodGivenCount == kDiners; }, "everybody's meal");
}

TEST_F(CookTest, ANewCookTakesThePlaceThatADismissalFreed) {
    SetClock(10);
    std::size_t places = 0;
    for (const auto& window : Canteen().AllDiningWindow)
        places += window->WorkPoints().size();
    // One cook is there already, so adding as many as there are places makes one too many: 3
    // places would give 4 cooks.
    for (std::size_t i = 0; i < places; ++i)
        Cooks().Spawn();
    game.Frame();
    EXPECT_FALSE(Cooks().AllCook().back()->CanteenState) << "there is one too many";
    // The window is remembered before the dismissal, since the front of the list is somebody else
    // afterwards.
    const auto window = Cooks().AllCook().front()->DiningWindow;
    Cooks().Layoff();
    game.Frame();
    EXPECT_EQ(Cooks().AllCook().back()->DiningWindow, window);
}

TEST_F(CookTest, ComingBackAroundAMealFindsALittleFood) {
    EXPECT_EQ(Cooks().FoodCount, 0);
    Cooks().Recruit(true);
    Restart();
    EXPECT_EQ(Cooks().FoodCount, StaffConfig::Instance().FoodCountInitParam * 2);
}

using DoctorTest = StaffFixture;

TEST_F(DoctorTest, AColleagueTakesOverFromADismissedDoctorAndThePatientIsCured) {
    BuildEverything();
    Doctors().Recruit(true);
    PrisonerController& patient = Admit();
    patient.Record->Attributes.Health = 1;
    Until(
        [] {
            return std::ranges::any_of(Doctors().AllDoctor(),
                                       [](const auto& d) { return d->CurrentAnim() == "Treat"; });
        },
        "a treatment");
    // The one at the back must be roaming, which shows that the first doctor is treating the
    // patient. Layoff then removes the first, in the middle of the treatment.
    const DoctorController& colleague = *Doctors().AllDoctor().back();
    EXPECT_TRUE(colleague.AiStateMachine->IsIn(DoctorState::Roaming));

    Doctors().Layoff();
    UntilPlays(colleague, "Treat");
    Until([&] { return patient.PrisonerSM->IsIn(PrisonerState::Schedule); }, "the cure");
    EXPECT_GT(patient.Record->Attributes.GetRatioByType(PrisonAttributeType::Health), 0.95f);
    EXPECT_TRUE(colleague.AiStateMachine->IsIn(DoctorState::Roaming));
    // Every bed must be free of patient, doctor and worker, or it would be lost to the next
    // patient.
    for (const auto& bed : Doctors().CinicState()->AllSickbed)
        EXPECT_TRUE(!bed->Patient() && !bed->Doctor() && bed->Interaction->WorkActor().empty());
}

class CleanerTest : public StaffFixture {
protected:
    static constexpr int kWashHour = 11;
    static constexpr int kDeliveryHour = 13;
    static constexpr int kSweepHour = 15;

    static FactotumController& Cleaner() { return *Cleaners().AllFactotum().front(); }
    // Needs a laundry to have been built; without one there is nothing to dereference.
    static CleanClothesPoint& Laundry() { return *Cleaners().Laundry()->ClothesPoint; }
    // Found through the first prisoner's room, so at least one prisoner must have been admitted.
    // It is looked up on each call and still works after the former first one is destroyed.
    static CleanClothesPoint& Bathhouse() {
        return *Manager().AllPrisoner().front()->PrisonerRoomInfo->BathhouseClothesPoint;
    }

    void WashForTwo() {
        BuildEverything();
        AdmitSeveral(2);
        SetClock(kWashHour);
        Until([] { return Laundry().ClothesCount() == 2; }, "the washing");
    }
};

TEST_F(CleanerTest, WithoutALaundryHeSweepsAndANewOneSetsHimWashing) {
    SetClock(kWashHour);
    EXPECT_TRUE(Cleaner().FactotumStateMachine->IsIn(FactotumState::Clean));
    RoomInstance& laundry = Room(PrisonRoomType::Laundry);
    laundry.Unlock_Debug();
    Admit();
    Until([] { return Laundry().DeliveryCount() == 1; }, "a wash");
    // Dismissed with a wash under way, whose booking must go with him.
    Cleaners().Layoff();
    ExpectNoChoresBooked();
}

TEST_F(CleanerTest, ClothesThatHeCarriesAreDeliveredBeforeTheNextStageTakesHim) {
    WashForTwo();
    SetClock(kDeliveryHour);
    UntilPlays(Cleaner(), "CarryClothes");
    // Jumps past the start of sweeping while his hands are full. Changing over at once would lose
    // the clothes, so he stays on delivery until the trip ends.
    SetClock(kSweepHour + 1);
    EXPECT_TRUE(Cleaner().FactotumStateMachine->IsIn(FactotumState::DeliveryClothes));
    Until([] { return Cleaner().FactotumStateMachine->IsIn(FactotumState::Clean); }, "the end of the trip");
    EXPECT_GT(Bathhouse().ClothesCount(), 0);
}

TEST_F(CleanerTest, ADismissedCleanerGivesBackALoadWhetherOrNotHeHasSetOff) {
    WashForTwo();
    for (const int hour : {kSweepHour, kDeliveryHour}) {
        SetClock(hour);
        Until([] { return Laundry().BookingCount() > 0; }, "a booking");
        Cleaners().Layoff();
        ExpectNoChoresBooked();
        // Both pieces must be back in the laundry each time, since the second round books the same
        // load again.
        EXPECT_EQ(Laundry().ClothesCount(), 2);
        Cleaners().Recruit(true);
    }
}

TEST_F(CleanerTest, ABathhouseStocksForItsOwnPrisoners) {
    PrisonerController& first = Admit();
    Admit();
    EXPECT_EQ(Bathhouse().MaxClothesCount(), 2);
    Manager().DestroyPrisoner(first);
    EXPECT_EQ(Bathhouse().MaxClothesCount(), 1);
}

TEST_F(CleanerTest, GarbageGathersUpToTheLimitBothersPrisonersOutlastsARestartAndIsSweptAway) {
    // Returns a reference, so that the probability set below reaches the real room and not a copy.
    // Being called anew each time, it also finds the right record after the restart.
    const auto garbage = []() -> RoomFactotumInfo& {
        return Cleaners().GetRoomFactotumInfo(Room(PrisonRoomType::Cell));
    };
    // With a cleaner about, garbage would be swept up before it could reach the limit.
    DismissAll(Cleaners());
    SetClock(23);
    const PrisonerController& prisoner = Admit();
    UntilHePlays(prisoner, "Sleep");
    garbage().ProbabilitySpawnGarbage = 1;
    const int limit = garbage().MaxGarbageCount();
    ASSERT_GT(limit, 0);
    // With a probability of 1 every interval should add a piece. A limit of 3 would mean waiting
    // for 5 intervals, two more than needed, to show that the count stops at 3. The debuff grows
    // by one factor for each piece.
    game.Wait(static_cast<float>(limit + 2) * StaffConfig::Instance().SpawnGarbageInterval / kTopSpeed);
    EXPECT_EQ(garbage().ShowGarbageCount(), limit);
    EXPECT_FLOAT_EQ(prisoner.GarbageDebuffFactor,
                    StaffConfig::Instance().GarbageDebuffFactor * static_cast<float>(limit));

    Cheats::AddCash(1); // Garbage is saved along with the next change.
    Restart();
    EXPECT_EQ(std::ssize(garbage().GetGarbageList(true)), limit);
    // The speed is set again after the restart so that the sweeping fits into the limit of Until.
    AppUtil::ScaleTime(kTopSpeed);
    SetCash(kFortune);
    Cleaners().Recruit(true);
    Until([&] { return garbage().GetGarbageList(true).empty(); }, "the sweeping");
    EXPECT_EQ(Manager().AllPrisoner().front()->GarbageDebuffFactor, 0);
    EXPECT_EQ(Cleaners().GetRoomInstanceGarbageCount(garbage().Room->Id()), 0);
}

} // namespace
} // namespace Gaolwick
