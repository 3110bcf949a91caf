/*
 * Builds scene objects from markup, lets frames pass and checks the poses and callbacks that
 * authored motion produces. Sequences, animators, path movers, curves and timelines each get known
 * numbers, chosen so that the expected pose follows by simple arithmetic. One witness component
 * receives state changes, named calls and driven field values, and keeps them for the tests to
 * read. The timeline tests share a stage whose clips give it a length of two seconds.
 */
#include "engine/core/time.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/animator.h"
#include "engine/motion/bezier_curve.h"
#include "engine/motion/path_mover.h"
#include "engine/motion/timeline_clips.h"
#include "engine/scene/registry.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class MotionWitness : public AnimatorStateBehaviour, public AnimationEventReceiver, public AnimatedFieldReceiver {
public:
    // Returning false tells the caller that the component has no field of that name.
    bool SetAnimatedField(std::string_view name, float value) override {
        if (name != "Alpha")
            return false;
        alpha = value;
        return true;
    }
    // Lies outside the range 0 to 1 that the test's curve covers, so a field that was never driven
    // is noticed.
    float alpha = -1;
    void OnStateEnter(const AnimatorState&) override { notes += '+'; }
    void OnStateExit(const AnimatorState&) override { notes += '-'; }
    // The name is noted even when it is refused. The false result for "Unknown" is what leads to
    // the reported error.
    bool OnAnimationEvent(std::string_view name) override {
        notes += name;
        return name != "Unknown";
    }
    std::string notes;
};
REGISTER_COMPONENT(MotionWitness);

using AuthoredMotionTest = EngineTest;

TEST_F(AuthoredMotionTest, ASequencePlaysBothWaysAtTimeScaleZero) {
    const auto door = Build(R"(<AnimationSequence name="Door" position="1 0 0">
        <Set field="steps">[{"property": "Position", "by": "2 0 0", "duration": 1, "ease": "Linear"},
                            {"join": true, "target": "Leaf", "property": "Scale", "from": 0, "ease": "Linear"},
                            {"property": "Position", "duration": 1, "ease": "Linear"}]</Set>
        <Object name="Leaf" scale="2 2 2"/></AnimationSequence>)");
    const auto sequence = door->GetComponent<AnimationSequence>();
    const auto pose = [&] { return Vec2(door->LocalPosition().x, door->Child(0).LocalScale().x); };
    std::string notes;
    Time::SetScale(0);

    // The door goes from x = 1 to 3 in the first second and back to 1 in the next, while the leaf,
    // joined to the first step, grows from 0 to its own scale of 2. At 1.25 the door is at 3 - 2 *
    // 0.25 = 2.5.
    sequence->Play({door, [&] { notes += "dropped"; }});
    EXPECT_EQ(pose(), Vec2(1, 0));
    RunLongFrame(1.25);
    EXPECT_EQ(pose(), Vec2(2.5f, 2));
    // Turns round where it stands: 1.25 - 0.75 = 0.5, which puts the door at 2 and the leaf at
    // half its scale. The callback given to the earlier Play is dropped without being called.
    sequence->PlayBackward(false, {door, [&] { notes += "back"; }});
    RunLongFrame(0.75);
    EXPECT_EQ(pose(), Vec2(2, 1));
    RunLongFrame(5);
    EXPECT_EQ(pose(), Vec2(1, 0));
    EXPECT_FALSE(sequence->IsPlaying());

    sequence->Play({door, [&] { notes += " done"; }});
    sequence->Complete();
    // The second call finds nothing playing, so " done" is noted once.
    sequence->Complete();
    EXPECT_EQ(notes, "back done");
    sequence->Rewind();
    // Brings back the authored leaf scale of 2, where the sequence itself begins at 0.
    sequence->ResetToInitialState();
    EXPECT_EQ(pose(), Vec2(1, 2));
}

TEST_F(AuthoredMotionTest, BadStepsAreReportedWhenTheTemplateIsBuilt) {
    const auto error = [this](const std::string& step) {
        // The steps sit in a single-quoted attribute, so their JSON can keep its double quotes.
        // Nothing is played: building alone has to raise the error.
        return ErrorOf([&] { Build("<AnimationSequence name='A' steps='[" + step + "]'/>"); });
    };
    EXPECT_THAT(error(R"({"property": "Wobble"})"), HasSubstr("Wobble"));
    EXPECT_THAT(error(R"({"target": "Nobody"})"), HasSubstr("Nobody"));
    EXPECT_THAT(error(R"({"property": "Color", "to": "#12"})"), HasSubstr("no colour"));
}

TEST_F(AuthoredMotionTest, AnAnimatorUsesATriggerOnceAndReportsItsStates) {
    const auto page = Build(R"(<Animator name="Page" transitions='[{"to": "Open", "trigger": "Open"}]'>
        <Set field="states">[{"name": "Idle"}, {"name": "Open", "next": "Idle", "speedParameter": "speed",
            "clip": {"tracks": [{"property": "Position", "keys": [[0, 0], [2, "4 0 0"]]}]}}]</Set>
        <MotionWitness state="Open"/></Animator>)");
    const auto animator = page->GetComponent<Animator>();
    animator->SetFloat("speed", 1);
    animator->SetTrigger("Open");
    RunLongFrame(0.5);
    EXPECT_EQ(page->LocalPosition().x, 1);
    // The clip ends at x = 4 and the animator returns to Idle, which moves nothing. Had the
    // trigger stayed set, Open would be entered again and the notes would go on after "+-".
    RunSeconds(5);
    EXPECT_EQ(page->LocalPosition().x, 4);
    EXPECT_EQ(page->GetComponent<MotionWitness>()->notes, "+-");

    animator->SetFloat("speed", -1);
    // The start is a fraction of the clip: 0.5 of two seconds is 1 s, and half a second backwards
    // leaves 0.5 s, where x is 1.
    animator->Play("Open", 0.5f);
    RunLongFrame(0.5);
    EXPECT_EQ(page->LocalPosition().x, 1);
}

TEST_F(AuthoredMotionTest, AMoverTakesItsTimeFromWhereItStandsAndReportsOnlyArrival) {
    const auto path =
        Build(R"(<WaypointPath name="Road" position="0 0 2" smooth="false" points="[[0,0,0],[6,0,0]]"/>)");
    const auto cart = Build(R"(<PathMover name="Cart" duration="2" moveToPath="true"/>)");
    const auto mover = cart->GetComponent<PathMover>();
    int arrivals = 0;
    mover->MovementEnd.Add(cart, [&] { ++arrivals; });

    // The cart stands 2 away from the road's start and the road is 6 long, so 8 units in 2 seconds
    // make 4 a second. After 60 frames, one second, it has reached the road and gone 2 along it.
    mover->StartMove(*path->GetComponent<WaypointPath>());
    RunFrames(60);
    EXPECT_LT(glm::distance(cart->Position(), Vec3(2, 0, 2)), 0.01f);
    EXPECT_NEAR(cart->EulerAngles().y, 90, 0.1f);
    RunSeconds(2);
    EXPECT_EQ(cart->Position(), Vec3(6, 0, 2));
    mover->StartMove(*path->GetComponent<WaypointPath>());
    // Stopping is not arriving, so the count stays at 1.
    mover->Stop();
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(AuthoredMotionTest, ACurveIsMeasuredByLengthAndWrapsAtItsEnd) {
    const auto curve = Build(R"(<BezierCurve name="C" space="Xz" points="[[0,0,0],[0,5,0],[0,0,0],[8,0,0]]"/>)")
                           ->GetComponent<BezierCurve>();
    // The Xz space flattens the height of 5, leaving a straight line along x. By the plain cubic
    // parameter, 0.25 would give 8 * 0.25^3 = 0.125, while a quarter of the length gives 2.
    EXPECT_LT(glm::distance(curve->PointAt(0.25f), Vec3(2, 0, 0)), 0.01f);
    EXPECT_EQ(curve->PointAt(1), Vec3(0));
    EXPECT_LT(AngleBetween(curve->RotationAt(0.5f) * AngleAxis(90, kForward), LookRotation(kRight)), 0.1f);
}

class TimelineTest : public EngineTest {
protected:
    // Builds a fresh stage and starts it. The event clips are listed out of time order on purpose
    // of the check that calls follow time, and the keyframe clip from 1 to 2 sets the duration.
    void Play(const std::string& wrap, const std::string& call = "b") {
        stage = Build("<PlayableDirector name='Stage' realTime='true' wrap='" + wrap + R"('><MotionWitness/>
            <Object name="First"/><Object name="Second"/>
            <TimelineTrack name="Events"><EventClip start="1.5" call=")" +
                      call + R"("/><EventClip start="0" call="a"/></TimelineTrack>
            <TimelineTrack name="Hero" binding="First">
              <KeyframeClip start="1" clip='{"tracks": [{"keys": [[0, 0], [1, "8 0 0"]]}]}'/>
            </TimelineTrack></PlayableDirector>)");
        director = stage->GetComponent<PlayableDirector>();
        const auto witness = stage->GetComponent<MotionWitness>();
        director->Stopped.Add(witness, [witness] { witness->notes += '.'; });
        director->Play();
    }
    std::string& Notes() { return stage->GetComponent<MotionWitness>()->notes; }

    Ref<SceneObject> stage;
    Ref<PlayableDirector> director;
};

TEST_F(TimelineTest, OnlyAnEndWithoutHoldReportsStopped) {
    for (const auto& [wrap, expected] : {std::pair{"None", "ab."}, {"Hold", "ab"}, {"Loop", "abab"}}) {
        Play(wrap);
        // Both calls are made by 1.75, and the pause keeps the next 10 seconds out. The last frame
        // reaches 3.75: None and Hold end at 2, while Loop passes 0 and 1.5 once more.
        RunLongFrame(1.75);
        director->Pause();
        RunLongFrame(10);
        director->Play();
        RunLongFrame(2);
        EXPECT_EQ(Notes(), expected) << wrap;
        stage->DestroyNow();
    }
}

TEST_F(TimelineTest, AReboundTrackEndsOnItsLastPoseAndAnUnknownCallIsAnError) {
    Play("Hold", "Unknown");
    director->FindTrack("Hero")->binding = stage->Find("Second");
    // One frame jumps over the whole keyframe clip, yet its last pose must still be applied, and
    // to the object bound now.
    RunLongFrame(30);
    EXPECT_EQ(stage->Find("First")->LocalPosition().x, 0);
    EXPECT_EQ(stage->Find("Second")->LocalPosition().x, 8);
    EXPECT_EQ(director->Time(), director->Duration());
    EXPECT_THAT(TakeErrors(), HasSubstr("no operation \"Unknown\""));
}

TEST_F(TimelineTest, ItSeeksRunsAtItsSpeedAndResumesOnlyWhenPaused) {
    Play("Hold");
    director->Stop();
    director->Resume();
    RunLongFrame(1);
    EXPECT_FALSE(director->IsPlaying()) << "Resuming an idle director does not start it";
    EXPECT_EQ(Notes(), "a.");

    director->SetTime(1.25f);
    // The clip begins at 1, so 1.25 is a quarter of the way: 8 * 0.25 = 2.
    director->Evaluate();
    EXPECT_EQ(stage->Find("First")->LocalPosition().x, 2) << "Evaluating shows the time without playing";
    EXPECT_FALSE(director->IsPlaying());

    director->SetSpeed(2);
    director->PlayFrom(1);
    // A quarter second at double speed moves the time from 1 to 1.5, which is exactly where "b" is
    // due.
    RunLongFrame(0.25);
    EXPECT_FLOAT_EQ(director->Time(), 1.5f);
    EXPECT_EQ(stage->Find("First")->LocalPosition().x, 4);
    EXPECT_EQ(Notes(), "a.b") << "Playing from a time passes over the clips before it";
    director->SetWrap(DirectorWrap::None);
    RunLongFrame(1);
    EXPECT_EQ(Notes(), "a.b.");
}

TEST_F(TimelineTest, ASeekPastTheEndWrapsOnlyALoop) {
    struct Case {
        const char* wrap;
        float asked;
        float time;
    };
    // With a length of 2, a loop takes 3.25 to 1.25 and 6 to 0, while the other modes stop at 2. A
    // negative time becomes 0 even in a loop, not 1.
    for (const Case& c : {Case{"Loop", 3.25f, 1.25f}, Case{"Loop", 6, 0}, Case{"Hold", 3.25f, 2},
                          Case{"None", 3.25f, 2}, Case{"Loop", -1, 0}}) {
        Play(c.wrap);
        director->Pause();
        director->SetTime(c.asked);
        EXPECT_FLOAT_EQ(director->Time(), c.time) << c.wrap << " asked " << c.asked;
        stage->DestroyNow();
    }
}

TEST_F(TimelineTest, AFieldClipDrivesAScriptsNumber) {
    const auto stage = Build(R"(<PlayableDirector name="Stage" realTime="true"><MotionWitness/>
        <TimelineTrack name="Fade"><FieldClip start="0" field="Alpha" curve="[[0, 1, -0.5], [2, 0, -0.5]]"/></TimelineTrack>
        </PlayableDirector>)");
    const auto witness = stage->GetComponent<MotionWitness>();
    stage->GetComponent<PlayableDirector>()->Play();
    // Each key holds a time, a value and a slope. The slope of -0.5 matches the fall from 1 to 0
    // over two seconds, so the value is 1 - 0.5 * 0.5 = 0.75.
    RunLongFrame(0.5);
    EXPECT_NEAR(witness->alpha, 0.75f, 0.01f);
    RunLongFrame(5);
    EXPECT_EQ(witness->alpha, 0);
    EXPECT_EQ(stage->GetComponent<PlayableDirector>()->Duration(), 2);
}

} // namespace
} // namespace Engine
