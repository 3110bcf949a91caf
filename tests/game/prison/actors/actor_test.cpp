/*
 * Runs a puppet actor on a flat yard and checks how actors are pooled, animated, moved, held and
 * let through doors. Spawn takes a puppet from the pool and starts its machine, whose one state
 * does nothing, so what it does comes from the state a test hands to Run. The puppet updates
 * itself each frame unless isSimulated is off, which lets a test halt the actor while frames go
 * on.
 */
#include "game/prison/actors/actor_test.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/messages/actor_messages.h"
#include "game/presentation/crowd/character.h"
#include "game/presentation/crowd/character_asset.h"
#include "game/prison/actors/door.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {

using namespace Engine;
using testing::HasSubstr;

REGISTER_COMPONENT(PuppetActor);

// The start or stop call is repeated every frame, whatever the last frame did, so the actor has to
// cope with being told the same thing again.
void PuppetActor::OnUpdate() {
    if (!isSimulated)
        return OnStopManualUpdate();
    OnStartManualUpdate();
    ManualUpdate();
}

void PuppetActor::FsmInit() {
    _machine = std::make_shared<StateMachine<>>(kNeedsExitTime);
    _machine->AddState("Rest");
    StartMachine(_machine);
}

ActorTest::ActorTest() {
    TableManager::Init();
    // The files are provided before Build, which refers to test_yard by name. The floor reaches 20
    // from the centre, so a target at x = 99 lies off it.
    Assets::Provide("test_yard.json", R"({"floors": [[-20, -20, 20, 20]]})");
    Assets::Provide("TestPuppet.xml", "<PuppetActor name='Puppet'/>");
    Build("<NavSurface name='Yard' source='test_yard'/>");
}

PuppetActor& ActorTest::Spawn(float x, float z) {
    PuppetActor& actor = *ActorController::GetNewActor<PuppetActor>(Template("TestPuppet"));
    // The position is set before Init, so the actor starts his machine where he is meant to stand.
    actor.Object().SetPosition({x, 0, z});
    actor.Init(kCookRow);
    return actor;
}

namespace {

std::string ClipShown(const ActorController& actor) {
    const AnimClip* clip = actor.GetComponentInChildren<Character>()->CurrentAnimClip();
    return clip ? clip->Name : "";
}

std::shared_ptr<ActorMoveSate> MoveTo(ActorController& actor, Vec3 target) {
    const auto move = std::make_shared<ActorMoveSate>(actor);
    move->SetPosition(target);
    return move;
}

TEST_F(ActorTest, LeavingThePrisonGivesEverybodyBackEvenWithoutAMachine) {
    PuppetActor& walker = Spawn(0, 0);
    const ActorMoveSate& move = walker.Run(MoveTo(walker, {5, 0, 0}));
    walker.EnterEvent(PrisonEventShowType::Sigh);
    // This puppet never gets Init and so has no machine, but it must still be given back: hence
    // two disabled actors.
    ActorController::GetNewActor<PuppetActor>(Template("TestPuppet"));
    int disabled = 0;
    Messages::OnActorDisable.AddListener(&walker, [&] { ++disabled; });
    RunFrames();

    GameLevelManager::LeaveGameLevelPreEvent()();
    EXPECT_EQ(disabled, 2);
    EXPECT_TRUE(ActorController::Actors().empty());
    EXPECT_EQ(move.Parent(), nullptr);
    // A trigger that arrives after the actor was given back must do no harm.
    walker.Fsm.Trigger("ScheduleChange");

    // The pool hands out the same puppet again, which must start afresh and carry over nothing
    // from the event it was in.
    EXPECT_EQ(&Spawn(1, 1), &walker);
    EXPECT_TRUE(walker.IsStarted());
    EXPECT_FALSE(walker.IsInEventFocus());
}

TEST_F(ActorTest, OnlyTheLastAnimationOfAFrameReachesTheModelAndAgainAfterASwap) {
    PuppetActor& actor = Spawn(0, 0);
    actor.PlayAnim("Walk");
    actor.PlayAnim("CarryFood");
    RunFrames();
    // A request reaches the model a frame late, so nothing shows yet. By the next frame CarryFood
    // has replaced Walk.
    EXPECT_EQ(ClipShown(actor), "");
    RunFrames();
    EXPECT_EQ(ClipShown(actor), "CarryFood");

    // Counts what hangs on the body and right-hand sockets. The sockets are found anew on each
    // call, because LoadModel replaces the model they belong to.
    const auto props = [&] {
        return actor.Object().FindDescendant("BoneSocket_SlotBody")->ChildCount() +
               actor.Object().FindDescendant("BoneSocket_SlotRight")->ChildCount();
    };
    // A bad path must throw without spoiling the actor, who takes the next model and resumes
    // CarryFood with its props.
    EXPECT_THAT(ErrorOf([&] { actor.LoadModel("characters/Nobody"); }), HasSubstr("无效预制体路径：characters/Nobody"));
    actor.LoadModel("characters/Doctor");
    RunFrames(2);
    EXPECT_EQ(ClipShown(actor), "CarryFood");
    EXPECT_GT(props(), 0);

    // An unknown key falls back to Idle, drops the props and leaves a warning.
    actor.PlayAnim("NoSuchDance");
    RunFrames(2);
    EXPECT_EQ(ClipShown(actor), "Idle");
    EXPECT_EQ(props(), 0);
    EXPECT_THAT(TakeWarnings(), HasSubstr("animKey：NoSuchDance"));
}

TEST_F(ActorTest, AMoveWalksThenTurnsAndForgetsItsOptions) {
    PuppetActor& actor = Spawn(0, 0);
    const auto move = MoveTo(actor, {0, 0, 6});
    move->MoveSpeed = 3;
    // He stops 3 short of the target 6 away, so he walks 3 units at a speed of 3.
    move->EndReachedDistance = 3;
    move->EndForward = -kForward;
    actor.Run(move);
    RunSeconds(0.5);
    EXPECT_EQ(actor.CurrentAnim(), "Walk");
    // One second of walking, and 1.2 for half a turn.
    RunSeconds(1.6);
    // The walk and the turn need 2.2 seconds together: after 0.5 + 1.6 = 2.1 he is still turning,
    // and 0.2 later he is done.
    EXPECT_FALSE(move->MoveComplete());
    RunSeconds(0.2);
    EXPECT_TRUE(move->MoveComplete());
    EXPECT_NEAR(actor.Position().z, 3, 0.01f);
    EXPECT_NEAR(actor.Object().Forward().z, -1, 1e-4f);
    EXPECT_EQ(actor.CurrentAnim(), "Idle");

    // The same move runs again from z = 3. Had it kept the reach of 3, it would end at once, but
    // he goes on to 6.
    actor.Run(move);
    move->SetPosition({0, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return move->MoveComplete(); }));
    EXPECT_NEAR(actor.Position().z, 6, 0.051f);
}

TEST_F(ActorTest, OnlyAWalkerWhoIsReallyStuckGivesUp) {
    PuppetActor& actor = Spawn(0, 0);
    const ActorMoveSate& move = actor.Run(MoveTo(actor, {15, 0, 0}));
    // Both pauses last longer than the 3.1 seconds that suffice below for giving up. Neither time
    // without simulation nor time at scale 0 may count as being stuck.
    actor.isSimulated = false;
    RunSeconds(4);
    EXPECT_LT(actor.Position().x, 0.1f);
    actor.isSimulated = true;
    Time::SetScale(0);
    RunSeconds(4);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_FALSE(move.MoveComplete());

    const auto rooted = MoveTo(actor, {15, 0, 0});
    // With no speed he makes no headway although the game runs, so the move ends by itself.
    rooted->MoveSpeed = 0;
    actor.Run(rooted);
    RunSeconds(3.1);
    EXPECT_TRUE(rooted->MoveComplete());

    // The target lies off the floor, so the move gives up at once instead of waiting to be stuck.
    const ActorMoveSate& lost = actor.Run(MoveTo(actor, {99, 0, 0}));
    RunFrames();
    EXPECT_TRUE(lost.MoveComplete());
}

// The agent is told to stop or go only when that changes, so each hold must still stop a walker where he is, and its
// end let him walk on.
TEST_F(ActorTest, AWalkerStandsWhileHeldAndWalksOnOnceLetGo) {
    using Hold = void (*)(PuppetActor&, bool);
    const std::pair<Hold, const char*> holds[] = {
        {[](PuppetActor& actor, bool isHeld) { actor.isSimulated = !isHeld; }, "the prison standing still"},
        {[](PuppetActor& actor, bool isHeld) {
             if (isHeld)
                 actor.EnterEvent(PrisonEventShowType::Sigh);
             else
                 actor.ExitEvent();
         },
         "an event"}};
    for (const auto& [hold, what] : holds) {
        PuppetActor& actor = Spawn(0, 0);
        actor.Run(MoveTo(actor, {15, 0, 0}));
        float before = actor.Position().x;
        // Holding twice shows that letting go resets what is remembered, so that the second stop
        // is sent as well.
        for (int time = 0; time < 2; ++time) {
            RunSeconds(0.5);
            const float walked = actor.Position().x;
            EXPECT_GT(walked, before + 0.2f) << what << ", time " << time;
            hold(actor, true);
            RunSeconds(1);
            // Exact equality is meant: a held walker may not drift at all.
            EXPECT_EQ(actor.Position().x, walked) << what << ", time " << time;
            hold(actor, false);
            before = walked;
        }
    }
}

TEST_F(ActorTest, AChaseGoesOnToTheLastValidTarget) {
    PuppetActor& actor = Spawn(0, 0);
    Vec3 quarry{10, 0, 0};
    const auto chase = std::make_shared<ActorMoveSate>(actor);
    chase->DynamicPosition = [&] { return quarry; };
    chase->DynamicPositionValid = [&] { return quarry.x >= 0; };
    actor.Run(chase);
    // The quarry moves to (0, 0, 4) and then to x = -9, where it is no longer valid. The chase
    // must end at the former.
    for (const Vec3 next : {Vec3(0, 0, 4), Vec3(-9, 0, 0)}) {
        RunFrames(10);
        quarry = next;
    }
    ASSERT_TRUE(RunUntil([&] { return chase->MoveComplete(); }));
    EXPECT_LT(glm::distance(actor.Position(), Vec3(0, 0, 4)), 0.06f);
    // The chase still refers to the local quarry, so the actor is switched off before that goes
    // out of scope.
    actor.Object().SetActive(false);
}

TEST_F(ActorTest, ALoitererKeepsMovingWithinHisRange) {
    PuppetActor& actor = Spawn(5, 5);
    const auto loiter = std::make_shared<ActorIdleState>(actor);
    loiter->Position = actor.Position();
    actor.Run(loiter);
    for (int stroll = 0; stroll < 5; ++stroll) {
        ASSERT_TRUE(RunUntil([&] { return loiter->IsIn("Idle"); }));
        // The range is measured from the fixed starting position, so strolls must not add up and
        // carry him away.
        EXPECT_LE(glm::distance(actor.Position(), loiter->Position), loiter->RandomRange);
        ASSERT_TRUE(RunUntil([&] { return loiter->IsIn("Move"); }));
    }
}

TEST_F(ActorTest, ACharacterOpensTheFirstDoorThatHoldsHimEvenWhileThePrisonStandsStill) {
    const std::string xml = R"(<Door name="Door" position="3 0 0"><Object name="Leaf"/><AnimationSequence
        steps='[{"target": "Leaf", "property": "Rotation", "to": "0 90 0"}]'/></Door>)";
    const Ref<SceneObject> first = Build(xml);
    const Ref<SceneObject> second = Build(xml);
    // Both doors stand at x = 3, so he is 0.4 from each, and only the first may open.
    PuppetActor& actor = Spawn(3.4f, 0);
    actor.isSimulated = false;
    ASSERT_TRUE(RunUntil([&] { return first->Child(0).EulerAngles().y > 89; }));
    EXPECT_FALSE(second->GetComponent<Door>()->IsOpen());

    // With the first door gone, the second must take over for an actor who has not moved.
    first->DestroyNow();
    ASSERT_TRUE(RunUntil([&] { return second->GetComponent<Door>()->IsOpen(); }));
    // An inactive actor no longer holds the door, which then closes by itself.
    actor.Object().SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return !second->GetComponent<Door>()->IsOpen(); }));
}

} // namespace
} // namespace Gaolwick
