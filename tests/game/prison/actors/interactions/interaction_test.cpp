/*
 * Sends puppet actors to counters, beds and queues built from inline templates and checks who is
 * served, in what order and what ends a use early. Visitors run a state that targets an
 * interaction and staff run the state that JoinWork returns; both advance only while frames run.
 * Schedule times, the clothes shelf and the patrol round are called directly.
 */
#include "game/config/records/schedule_records.h"
#include "game/prison/actors/actor_test.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/interactions/interaction_sequence.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/actors/service/jailer_patrol_point.h"

#include <set>

namespace Gaolwick {
namespace {

using namespace Engine;
using testing::HasSubstr;

class InteractionTest : public ActorTest {
protected:
    static constexpr const char* kStaffed =
        R"(workPoints="W" workEffects='[{"AnimKey": "Serve"}]' waitEffects='[{"AnimKey": "Sick"}]' )";

    /// A use takes two seconds at the point (0, 0, 1).
    InteractionFixed& Counter(const std::string& fields = "") {
        // `fields` goes into the opening tag, so it must hold whole attributes. The point is
        // turned 90 degrees, which makes its user face along +x.
        return *Build(R"(<InteractionFixed name="Counter" points="P" effects='[{"AnimKey": "Eat"}]'
                             durationInfo='{"Type": "Time", "Time": 2}' )" +
                      fields + R"(>
            <Object name="P" position="0 0 1" rotation="0 90 0"/><Object name="W" position="1 0 1"/></InteractionFixed>)")
                    ->GetComponent<InteractionFixed>();
    }
    ActorQueue& Queue(const std::string& name) {
        return *Build("<ActorQueue name='" + name +
                      R"(' points="A B C" waitPoints="W" waitAnimKey="Wait"><Object name="A"/>
            <Object name="B" position="0 0 -1"/><Object name="C" position="0 0 -2"/><Object name="W" position="8 0 0"/></ActorQueue>)")
                    ->GetComponent<ActorQueue>();
    }
    ToInteractionState& Send(PuppetActor& actor, InteractionBase& target) {
        const auto state = std::make_shared<ToInteractionState>(actor);
        state->Target = target;
        return actor.Run(state);
    }
    static std::shared_ptr<State> Rest() { return std::make_shared<State>(); }
    bool RunUntilHe(const ActorController& actor, std::string_view anim) {
        return RunUntil([&] { return actor.CurrentAnim() == anim; });
    }
};

TEST_F(InteractionTest, AQueueTellsOnlyThoseWhoseSlotChanges) {
    ActorQueue& queue = Queue("Line");
    std::string told;
    std::vector<PuppetActor*> actors;
    for (const char name : std::string("abcde")) {
        PuppetActor* actor = actors.emplace_back(&Spawn(0, 0));
        const auto moved = [&, name](int index, SceneObject&) { told += name + std::to_string(index); };
        // Three points take a, b and c; for d and e Enqueue returns true, and they hear nothing
        // until a slot opens.
        EXPECT_EQ(queue.Enqueue({actor, {actor, moved}, {actor, [&] { told += "!"; }}}), name > 'c');
    }
    EXPECT_EQ(std::exchange(told, {}), "a0b1c2");
    // b held slot 1, so c and d move up while a keeps 0 and e still waits. Leaving a second time
    // must tell nobody.
    queue.LeaveQueue(*actors[1]);
    queue.LeaveQueue(*actors[1]);
    EXPECT_EQ(std::exchange(told, {}), "c1d2");
    // The others move up first, which gives e the last slot, and then a's own callback adds the
    // "!".
    EXPECT_EQ(queue.Dequeue(Counter()), actors[0]);
    EXPECT_EQ(told, "c0d1e2!");
}

TEST_F(InteractionTest, TheQueueServedLongestAgoGoesFirstEvenOneThatCameLater) {
    ActorQueue& first = Queue("First");
    Counter("actorQueueNames='First Second'");
    ActorQueue& second = Queue("Second");
    std::string served;
    PuppetActor& actor = Spawn(0, 0);
    for (int i = 0; i < 2; ++i) {
        second.Enqueue({actor, {}, {&actor, [&] { served += '2'; }}});
        first.Enqueue({actor, {}, {&actor, [&] { served += '1'; }}});
    }
    // Neither queue has been served yet, so the order of the names starts with First although
    // Second filled up earlier; after that the turns alternate, three calls in three frames.
    RunFrames(3);
    EXPECT_EQ(served, "121");
}

TEST_F(InteractionTest, ACrowdQueuesAndIsServedOneByOneOnlyOnceStaffStandsReady) {
    ActorQueue& queue = Queue("Line");
    InteractionFixed& counter = Counter(std::string(kStaffed) + "actorQueueNames='Line'");
    std::vector<PuppetActor*> diners;
    std::vector<ToInteractionState*> visits;
    for (const float z : {-4.0f, -5.0f, -6.0f, -7.0f, -8.0f})
        visits.push_back(&Send(*diners.emplace_back(&Spawn(0, z)), counter));
    RunSeconds(15);
    EXPECT_EQ(queue.TotalActorCount(), 5);
    EXPECT_NEAR(diners[1]->Position().z, -1, 0.06f);
    EXPECT_EQ(diners[1]->CurrentAnim(), "Wait");
    EXPECT_GT(diners[4]->Position().x, 4);

    PuppetActor& cook = Spawn(5, 5);
    DoInteractionFixedWorkState& work = cook.Run(counter.JoinWork(cook));
    int portions = 0;
    // Staff in place is not enough: while this is false the counter calls nobody. The capture by
    // reference lets the test refill the portions later.
    work.CanWorkFun = [&] { return portions > 0; };
    work.OnReceptionComplete = [&](DoInteractionFixedState&) { --portions; };
    ASSERT_TRUE(RunUntil([&] { return work.InPlace(); }));
    RunSeconds(1);
    EXPECT_EQ(queue.TotalActorCount(), 5);

    portions = 4;
    // One diner drops out, leaving four for four portions, so the last visit ends as the portions
    // reach 0.
    diners[1]->Object().SetActive(false);
    ASSERT_TRUE(RunUntilHe(*diners[0], "Eat"));
    RunSeconds(0.5);
    EXPECT_EQ(diners[0]->Position(), Vec3(0, 0, 1));
    EXPECT_NEAR(diners[0]->Object().Forward().x, 1, 1e-4f);
    EXPECT_EQ(cook.CurrentAnim(), "Serve");
    ASSERT_TRUE(RunUntil([&] { return visits[4]->InteractionComplete(); }));
    EXPECT_EQ(portions, 0);
    EXPECT_EQ(cook.CurrentAnim(), "Idle");
    EXPECT_TRUE(counter.InteractActors().empty());
    // The work state's callbacks refer to the local `portions`, so the cook leaves that state
    // while the variable still exists.
    cook.Run(Rest());
}

TEST_F(InteractionTest, AUseThatHasBegunHoldsBackAnUnforcedChangeOfUserAndStaff) {
    InteractionFixed& counter = Counter(kStaffed);
    PuppetActor& clerk = Spawn(1, 1);
    PuppetActor& user = Spawn(0, 0);
    DoInteractionFixedWorkState& work = clerk.Run(counter.JoinWork(clerk));
    int served = 0;
    work.OnReceptionComplete = [&](DoInteractionFixedState&) { ++served; };

    Send(user, counter);
    ASSERT_TRUE(RunUntilHe(user, "Eat"));
    // The forced second visit breaks off the first without a frame in between, and a broken use
    // must not count as served.
    const ToInteractionState& visit = Send(user, counter);
    EXPECT_TRUE(counter.InteractActors().empty());
    ASSERT_TRUE(RunUntilHe(user, "Eat"));
    EXPECT_EQ(served, 0);

    // Unforced, both requests wait for the two-second use: at 1.5 seconds nobody has left, at 2.1
    // both have.
    user.Run(Rest(), false);
    clerk.Run(Rest(), false);
    RunSeconds(1.5);
    EXPECT_TRUE(visit.IsActive());
    EXPECT_FALSE(work.StateExit());
    RunSeconds(0.6);
    EXPECT_FALSE(visit.IsActive());
    EXPECT_TRUE(work.StateExit());
    EXPECT_EQ(served, 1);
}

TEST_F(InteractionTest, StaffWhoseUserVanishesInMidServiceIsFreeToGo) {
    InteractionFixed& counter = Counter(kStaffed);
    PuppetActor& clerk = Spawn(1, 1);
    PuppetActor& user = Spawn(0, 0);
    const DoInteractionFixedWorkState& work = clerk.Run(counter.JoinWork(clerk));
    Send(user, counter);
    ASSERT_TRUE(RunUntilHe(clerk, "Serve"));

    // The use in progress holds this request back; switching the user off must release the clerk
    // at once, as no frame runs before the check.
    clerk.Run(Rest(), false);
    user.Object().SetActive(false);
    EXPECT_TRUE(work.StateExit());
    EXPECT_EQ(clerk.CurrentAnim(), "Idle");
}

TEST_F(InteractionTest, APatientLiesDownBeforeTheDoctorAndKeepsHisProgressWhenHeLeaves) {
    InteractionFixed& bed = Counter(std::string(kStaffed) + "isAllowNotWorkActorReceive='true'");
    PuppetActor& patient = Spawn(0, 0);
    const ToInteractionState& visit = Send(patient, bed);
    ASSERT_TRUE(RunUntilHe(patient, "Sick"));
    EXPECT_FALSE(bed.CanReceive());
    EXPECT_THAT(ErrorOf([&] { bed.Receive(patient); }), HasSubstr("不应该重复Receive Actor:"));

    PuppetActor& doctor = Spawn(3, 3);
    DoInteractionFixedWorkState& work = doctor.Run(bed.JoinWork(doctor));
    ASSERT_TRUE(RunUntilHe(patient, "Eat"));
    RunSeconds(1.5);
    doctor.Run(Rest());
    work.UnlinkUsers();
    RunSeconds(5);
    EXPECT_EQ(patient.CurrentAnim(), "Sick");

    // 1.5 seconds were served before the doctor left, and the five without him add nothing. His
    // 0.7 more suffice only because the progress was kept: together 2.2, past the 2 needed.
    doctor.Run(bed.JoinWork(doctor));
    RunSeconds(0.7);
    EXPECT_TRUE(visit.InteractionComplete());
}

TEST_F(InteractionTest, TheCountdownsTapEndsTheUse) {
    InteractionFixed& counter = Counter();
    PuppetActor& user = Spawn(0, 0);
    const ToInteractionState& visit = Send(user, counter);
    ASSERT_TRUE(RunUntilHe(user, "Eat"));
    counter.InteractActors().front()->Accelerate();
    RunFrames(3);
    EXPECT_TRUE(visit.InteractionComplete());
}

TEST_F(InteractionTest, SequencesSkipEmptyQueriersCompleteAfterTheirPassesAndKeepAsking) {
    PuppetActor& actor = Spawn(0, 0);
    const Ref<InteractionBase> counter = Counter();
    Ref<InteractionBase> later;
    std::string used;
    const auto sequence = [&](int cycle, std::vector<InteractionSequence::Querier> queriers) {
        const auto action = std::make_shared<InteractionSequence>(actor, cycle, nullptr, std::move(queriers));
        action->OnCompleteInteraction = [&](int index) { used += std::to_string(index); };
        return action;
    };
    const InteractionSequence::Querier always = [&] { return counter; };
    const InteractionSequence::Querier sometime = [&] { return later; };
    // The first two sequences find nothing to use and end without a callback. The third skips its
    // empty querier 0 and uses 1 in both passes, hence "11". The endless one must give back the
    // frame while its querier is empty; once `later` is set it appends 0 again and again and the
    // stage does not complete.
    const auto stage = std::make_shared<ActionRunState>(std::vector<std::shared_ptr<ActionState>>{
        sequence(1, {sometime}), sequence(1, {}), sequence(2, {sometime, always}),
        sequence(InteractionSequence::kEndless, {sometime})});

    actor.Run(stage);
    RunSeconds(30);
    EXPECT_EQ(used, "11");
    later = counter;
    ASSERT_TRUE(RunUntil([&] { return used == "1100"; }));
    EXPECT_FALSE(stage->IsComplete());
    EXPECT_TRUE(actor.Run(std::make_shared<ActionRunState>(std::vector<std::shared_ptr<ActionState>>{})).IsComplete());
}

TEST_F(InteractionTest, AnInteractionThatCouldNeverWorkIsRefusedWithItsTemplate) {
    EXPECT_THAT(ErrorOf([this] { Counter("workPoints='W'"); }), HasSubstr("a staffed interaction needs"));
    EXPECT_THAT(ErrorOf([this] { Build("<ActorQueue name='Line'/>"); }), HasSubstr("at least one point"));
}

TEST_F(InteractionTest, AScheduledUseLastsUntilTheEndOfTheStage) {
    const ScheduleStage noon{{}, {12, 0}, {14, 0}, {}};
    const ScheduleStage night{{}, {21, 0}, {5, 0}, {}};
    // Half an hour of game time is 60 seconds, two to a game minute; past the end the result is
    // negative, not 0.
    EXPECT_FLOAT_EQ(SecondsLeftOfStage(noon, 13, 30), 60);
    EXPECT_LT(SecondsLeftOfStage(noon, 14, 10), 0);
    // The stage ends on the next day: 7 hours are 420 minutes, hence 840.
    EXPECT_FLOAT_EQ(SecondsLeftOfStage(night, 22, 0), 840);
    EXPECT_FLOAT_EQ(SecondsLeftOfStage(night, 1, 0), 3360);
}

TEST_F(InteractionTest, CleanClothesAreBookedAnnouncedAndCapped) {
    CleanClothesPoint& point = *Build("<CleanClothesPoint name='Shelf'/>")->GetComponent<CleanClothesPoint>();
    int prisoners = 10;
    point.SetMaxCleanClothesCount([&] { return prisoners; });
    // 13 are announced and 8 arrive, so 5 are still on the way. With 4 of the 8 booked, 4 + 5 = 9
    // of the 10 needed are covered and 1 is missing. The last 5 would make 13, which the cap cuts
    // to 10; less the 4 booked, 6 can be had.
    point.ToDeliveryClothes(13);
    point.DeliveryClothes(8);
    EXPECT_EQ(point.ToTakeClothes(4), 4);
    EXPECT_EQ(point.NeedClothesCount(), 1);
    point.DeliveryClothes(5);
    EXPECT_EQ(point.ToTakeClothes(9), 6);

    // Prisoners leave while their clothes are booked.
    prisoners = 2;
    point.DeliveryClothes(0);
    // Taking the ten booked must leave the shelf at 0, not below, or the next one delivered would
    // not make the count 1.
    point.TakeClothes(10);
    point.ToDeliveryClothes(1);
    point.DeliveryClothes(1);
    EXPECT_EQ(point.ClothesCount(), 1);
    EXPECT_EQ(point.BookingCount() + point.DeliveryCount(), 0);
}

TEST_F(InteractionTest, EachPatrolPointComesUpOnceInARound) {
    EXPECT_FALSE(JailerPatrolPoint::NextPatrolPoint());
    for (int i = 0; i < 4; ++i)
        Build("<JailerPatrolPoint name='Post'/>");
    // The destroyed point must leave the list at once. Each round then asks three times, and a
    // point that came up twice would leave the set smaller than 3.
    JailerPatrolPoint::AllPoint().back()->Object().DestroyNow();
    for (int round = 0; round < 3; ++round) {
        std::set<JailerPatrolPoint*> visited;
        for (int i = 0; i < 3; ++i)
            visited.insert(&*JailerPatrolPoint::NextPatrolPoint());
        EXPECT_EQ(visited.size(), 3u);
    }
}

} // namespace
} // namespace Gaolwick
