/*
 * Runs tweens on one object for a counted number of frames and compares its position with the
 * value worked out by hand. Completion and kill callbacks append letters to a string, which shows
 * their order and which of them stayed silent. Eases and curves are checked directly, without a
 * scene.
 */
#include "engine/core/time.h"
#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/tasks/async.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the position proportional to the time passed.
    Tween MoveX(float x, float seconds) { return Tweens::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object->LocalPosition().x; }
    Callback<> Note(char mark) {
        return {object, [this, mark] { notes += mark; }};
    }

    Ref<SceneObject> object = SceneObject::Create("Mover");
    std::string notes;
};

TEST(Ease, EveryEaseRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / 1000);
            // Starting from 0, this also checks the first value. The end value is compared exactly
            // below.
            ASSERT_NEAR(value, last, 0.03f) << EnumName(ease) << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, ease == Ease::Shake ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
}

TEST(Curve, FollowsItsKeysAndIsLevelOutsideThem) {
    // The line rises by 2 a second from (1, 2) to (3, 6), so 1.5 gives 3.
    const Curve line = Curve::Linear(1, 2, 3, 6);
    for (const auto& [time, value] : {std::pair{0.0f, 2.0f}, {1.5f, 3.0f}, {2.5f, 5.0f}, {9.0f, 6.0f}})
        EXPECT_FLOAT_EQ(line.Evaluate(time), value);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndKeepsToItsClock) {
    const Tween scaled = MoveX(10, 1).SetDelay(0.2f);
    float real = 0;
    Tweens::Value(object, 0.0f, 1, 1, [&](float value) { real = value; }).SetRealTime();
    Time::SetScale(0);
    RunSeconds(1.1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(X(), 0);

    object->SetLocalPosition({6, 0, 0});
    Time::SetScale(2);
    // At double speed 21 frames are 0.7 s. Less the delay of 0.2 that is half the tween, and
    // halfway from 6 to 10 is 8. The start is read after the delay, so the move to 6 counts.
    RunFrames(21);
    EXPECT_NEAR(X(), 8, 0.01f);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndADeadOwnerEndsItSilently) {
    MoveX(1, 1).OnComplete(Note('a')).OnKill(Note('A')).Kill();
    EXPECT_EQ(X(), 0);
    MoveX(2, 1).OnComplete(Note('b')).OnKill(Note('B'));
    Tweens::KillAll(object, true);
    EXPECT_EQ(X(), 2);

    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Tween orphan = Tweens::Scale(other, Vec3(2), 0.1f).OnComplete(Note('c')).OnKill(Note('C'));
    // The callbacks belong to the surviving object, so only the death of the tween's owner can
    // keep 'c' and 'C' out.
    other->DestroyNow();
    RunSeconds(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(notes, "AbB");
}

TEST_F(TweenTest, ASequencePlaysEveryPartInOrderEvenInOneLongFrame) {
    const auto start = [this] {
        object->SetLocalPosition(Vec3(0));
        return Tweens::Sequence(object)
            .AppendCallback(Note('a'))
            .Append(MoveX(1, 1).OnComplete(Note('b')))
            .AppendInterval(1)
            .Append(MoveX(3, 1))
            .Join(Tweens::DelayedCall(object, 0.5f, Note('c')))
            .AppendCallback(Note('d'))
            .SetRealTime()
            .OnComplete(Note('e'));
    };
    start();
    // The second move runs from 2 to 3 s, so at 2.75 x is 1 + 2 * 0.75 = 2.5. The joined call
    // falls at 2.5.
    RunLongFrame(2.75);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    RunLongFrame(1);
    EXPECT_EQ(std::exchange(notes, {}), "abcde");

    start().SetLoops(2);
    // Half a second into the second round, x has started again from 0. 'e' comes once, after the
    // last round.
    RunLongFrame(3.5);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    RunLongFrame(10);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "abcdabcde");
}

TEST_F(TweenTest, AYoyoComesBackAndATaskCanWaitForIt) {
    // The tween is a parameter, not a capture, because the coroutine keeps its parameters while
    // the temporary lambda is gone after this statement.
    const Async<> waiter = [](Tween tween) -> Async<> { co_await tween; }(MoveX(4, 1).SetLoops(2, LoopType::Yoyo));
    // At 1.75 s the tween is on its way back, at 4 * 0.25 = 1.
    RunFrames(105);
    EXPECT_NEAR(X(), 1, 0.01f);
    EXPECT_TRUE(waiter.IsRunning());
    RunFrames(18);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(waiter.IsRunning());
}

} // namespace
} // namespace Engine
