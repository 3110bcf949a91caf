/*
 * Tests the object pools, the pausable routines and the random and colour helpers. The pool tests
 * follow the identity of objects through handing out, return and destruction. The routine tests
 * count steps frame by frame, which pins down in which frame a routine starts, resumes or ends.
 * The draw tests repeat a random choice 200 times and compare the set of results, so they check
 * what can come up and not how often.
 */
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/framework/pools/game_object_pool.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/framework/tasks/coroutine_ex.h"
#include "game/framework/tasks/waits.h"
#include "game/framework/util/color_extensions.h"
#include "game/framework/util/list_extensions.h"
#include "game/framework/util/random_util.h"
#include "support/engine_test.h"

#include <limits>
#include <set>

using namespace Gaolwick;
using Engine::Routine;
using testing::ElementsAre;

namespace {

using Pools = EngineTest;
using PausableTasks = EngineTest;
using Draws = EngineTest;

// Every call provides its template under the same name, so a test should ask for one prefab and
// keep it.
Engine::Template Prefab(const std::string& xml) {
    Engine::Assets::Provide("Pooled.xml", xml);
    return Engine::Template("Pooled");
}

TEST_F(Pools, AFeaturesPoolHandsOutWhatCameBackLastAndIgnoresStrangers) {
    GameObjectPool pool = GameObjectPool::CreatePool(Prefab("<Object/>"));
    const auto first = pool.Get(), second = pool.Get(), stranger = Build("<Object/>");
    // The second return of first and the return of the stranger must both be ignored. The pool
    // then holds first and second, with second on top. Had first been stored twice, the third Get
    // below could hand it out again while it is in use.
    for (const auto& object : {first, second, first, stranger})
        pool.ReturnToPool(object);
    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);

    // Moved out of the pool's own hierarchy, the object must still be destroyed along with the
    // pool.
    first->SetParent(stranger);
    pool.DestroyPool();
    RunFrames();
    EXPECT_FALSE(first || second);
}

TEST_F(Pools, TheSharedPoolGrowsReusesAndForgetsCopiesThatDiedWithTheirParent) {
    const Engine::Template prefab = Prefab("<Object/>");
    const auto first = PrefabPool::Instantiate(prefab);
    const auto container = first->Parent();
    // The first request makes a spare copy besides the one it hands out.
    EXPECT_EQ(container->ChildCount(), 2);

    const auto parent = Build("<Object/>");
    EXPECT_EQ(PrefabPool::Instantiate(prefab, parent)->Parent(), parent);
    // Takes the copy under this parent with it, so the pool must not hand that one out again.
    parent->DestroyNow();
    EXPECT_NE(PrefabPool::Instantiate(prefab), first);
    PrefabPool::ReturnToPool(first);
    EXPECT_EQ(PrefabPool::Instantiate(prefab), first);
    PrefabPool::Instantiate(prefab);
    // The three are first and the two copies handed out after the loss; the dead one is no longer
    // counted.
    EXPECT_EQ(container->ChildCount(), 3);
}

TEST_F(Pools, AFixedPoolRunsDry) {
    PoolSettings settings;
    settings.singlePoolPrefab = Prefab("<Object/>");
    settings.size = 1;
    settings.autoSizeIncrement = false;
    Pool pool(settings);
    const auto only = pool.GetPooledObject();
    // The single object is in use and the pool may not grow, so the result is empty.
    EXPECT_FALSE(pool.GetPooledObject());
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(pool.GetPooledObject().Get(), &*only);
}

TEST_F(Pools, AnEffectReturnsItselfInScaledTimeAndAnEarlyReturnStopsItsTimer) {
    const auto effect = Build("<ParticleSystem name='Puff' duration='2'><AutoRecycleToPool/></ParticleSystem>");
    RunSeconds(1);
    // Switching the effect off counts as an early return and ends its timer; switching it on
    // starts a new one of two seconds.
    effect->SetActive(false);
    effect->SetActive(true);
    Engine::Time::SetScale(0);
    RunSeconds(3);
    Engine::Time::SetScale(1);
    // The three seconds at scale 0 do not count, so 1.8 of 2 seconds have passed. Had the first
    // second counted, the effect would be gone by now.
    RunSeconds(1.8);
    EXPECT_TRUE(effect->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(Pools, AStopClipStopsTheParticlesThatAPlayClipStarted) {
    const auto show = Build(R"(<PlayableDirector name="Show" playOnEnable="true">
          <ParticleSystem name="Smoke" playOnEnable="false" loop="true" rate="20" lifetime="0.2"/>
          <TimelineTrack name="Effects" binding="Smoke">
            <ParticleControlAsset duration="0.1"/><ParticleControlAsset start="1" duration="0.1" controlType="Stop"/>
          </TimelineTrack></PlayableDirector>)");
    const auto smoke = show->GetComponentInChildren<Engine::ParticleSystem>();
    RunSeconds(0.9);
    // The play clip ended at 0.1, but its end does not stop the looping particles.
    EXPECT_TRUE(smoke->IsAlive());
    RunSeconds(0.6);
    // The stop clip starts at 1.0, and the last particles live 0.2 seconds longer, so none are
    // left at 1.5.
    EXPECT_FALSE(smoke->IsAlive());
}

// Counts before it waits, so the counter equals the number of frames in which the routine has run,
// up to the given limit.
Routine Count(int* steps, int frames = 1000) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await Engine::NextFrame();
    }
}

TEST_F(PausableTasks, AGroupFreezesAndGoesOnWhereItWas) {
    int steps[4] = {};
    for (const int group : {0, 1, 2, 3})
        CoroutineEx::Forget(Count(&steps[group]), CoroutinePausedType{group});
    // Forget only registers the routine; its first step comes with the next frame.
    EXPECT_THAT(steps, ElementsAre(0, 0, 0, 0));
    RunFrames(2);
    CoroutineControl::AddBatchPaused(CoroutinePausedType::OfficialBusiness);
    RunFrames(3);
    CoroutineControl::RemoveBatchPaused(CoroutinePausedType::OfficialBusiness);
    RunFrames(1);
    // Group 2 runs two frames before the pause and one after it, which makes 3. Groups 1 and 3 run
    // all six frames, and the routine in group 0 takes no step at all.
    EXPECT_THAT(steps, ElementsAre(0, 6, 3, 6));
}

TEST_F(PausableTasks, ANestedRoutineCostsAFrameEachWay) {
    int steps = 0;
    // The pointer is a parameter and not a capture: a coroutine does not copy the captures of its
    // lambda, so they would dangle if the lambda went first.
    auto parent = [](int* steps) -> Routine {
        co_await CoroutineEx::Nested(Count(steps, 3));
        *steps = -1;
    };
    CoroutineEx::Forget(parent(&steps), CoroutinePausedType::Default);
    std::vector<int> seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        seen.push_back(steps);
    }
    // The parent runs in the first frame, the nested routine steps in the next three and ends in
    // the fifth, and the parent goes on in the sixth.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 3, -1));
}

TEST_F(PausableTasks, AnOldHandleNeverStopsALaterTask) {
    int first = 0, second = 0;
    CoroutineHandle handle = CoroutineEx::Start(Count(&first), CoroutinePausedType::Default);
    CoroutineHandle copy = handle;
    RunFrames();
    handle.Release();
    RunFrames();
    CoroutineEx::Start(Count(&second), CoroutinePausedType::Default);
    // Both handles still refer to the first task, which has ended. Releasing them again must leave
    // the second one running, and it reaches its two steps.
    handle.Release();
    copy.Release();
    RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(PausableTasks, TheEnginesTimedWaitsLastOneFrameHereAndItsConditionsAreKept) {
    struct Seen {
        int steps = 0;
        bool isOpen = false;
    };
    auto inner = [](Seen* seen) -> Routine {
        ++seen->steps;
        co_await Engine::RealSeconds(10);
        ++seen->steps;
    };
    auto task = [](Seen* seen, Routine inner) -> Routine {
        ++seen->steps;
        co_await Engine::Seconds(10);
        ++seen->steps;
        co_await Engine::RealSeconds(10);
        ++seen->steps;
        co_await Engine::Seconds(0);
        co_await CoroutineEx::Nested(std::move(inner));
        co_await Engine::Until([seen] { return seen->isOpen; });
        ++seen->steps;
    };
    Engine::Time::SetScale(0);
    Seen seen;
    const CoroutineHandle handle = CoroutineEx::Start(task(&seen, inner(&seen)), CoroutinePausedType::Default);
    std::vector<int> steps;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrames();
        steps.push_back(seen.steps);
    }
    // The waits of ten seconds, in scaled or real time, each last a single frame, and so does the
    // wait of zero seconds in the fourth. The nested routine adds its steps in the fifth and sixth
    // frames. In the seventh the parent reaches the condition, which is really waited for.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 3, 4, 5, 5));
    seen.isOpen = true;
    RunFrames();
    EXPECT_EQ(seen.steps, 6);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(PausableTasks, WaitsRunInRealTimeAndRememberAnEarlyEvent) {
    Engine::Event<> bell;
    auto task = [](Engine::Event<>* bell) -> Routine {
        // Has to be created before the two waits: it listens from here on and so remembers a bell
        // that rings before Wait is called on it.
        WaitForEvent rung(*bell);
        WaitForSecondsRealtime_Delta second(1);
        co_await second.Wait();
        // The same object can be waited on again and then lasts another full second, so both waits
        // end after 2 seconds.
        co_await second.Wait();
        co_await rung.Wait();
    };
    Engine::Time::SetScale(0);
    const CoroutineHandle handle = CoroutineEx::Start(task(&bell), CoroutinePausedType::Default);
    RunSeconds(1.9);
    // Rings at 1.9 seconds, while the routine is still in its second wait.
    bell();
    EXPECT_TRUE(handle.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Draws, OnlyPositiveWeightsAreDrawn) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Negative weights count as zero, and if no weight is positive the result is index 0. Three
    // times the largest int must not overflow the sum. The fourth weight in the last case has no
    // element, so its 9 is ignored and index 2 is the only choice.
    const std::pair<std::vector<int>, std::set<int>> cases[] = {{{1, 1, 0}, {0, 1}},  {{0, 5, 0}, {1}},
                                                                {{0, 0, 0}, {0}},     {{-1, -1, -1}, {0}},
                                                                {{-9, 1, 1}, {1, 2}}, {{kMax, kMax, kMax}, {0, 1, 2}},
                                                                {{0, 0, 1, 9}, {2}}};
    const std::vector<char> list(3);
    for (const auto& [weights, expected] : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(ListExtensions::WeightedRandom(list, weights));
        EXPECT_EQ(drawn, expected);
    }
    // With fewer weights than elements nothing is drawn: the result is 0 although only index 1 has
    // a weight, and a warning is logged.
    EXPECT_EQ(ListExtensions::WeightedRandom(list, std::vector{0, 1}), 0);
    EXPECT_EQ(TakeWarnings(), "权重个数应等于列表元素个数\n");
}

TEST_F(Draws, EveryOrderAndBothEndsComeUp) {
    std::set<std::string> orders;
    std::set<int> numbers;
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        ListExtensions::Shuffle(letters);
        orders.insert(letters);
        numbers.insert(RandomUtil::RandomInt(-1, 1));
    }
    // Three letters have 3! = 6 orders. With fair draws, the chance that 200 tries miss a given
    // one is about (5/6)^200, which is negligible.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(numbers, ElementsAre(-1, 0, 1));
}

TEST_F(Draws, ADrawOfZeroGivesAnOrdinaryNormalSample) {
    // The method takes the logarithm of a uniform draw, and that of 0 is infinite. Multiplied by a
    // spread of 0 it would become NaN, which equals nothing, so this check would fail.
    EXPECT_EQ(RandomUtil::BoxMuller(0, 0, 0.5f, 0), 0.5f);
    EXPECT_EQ(RandomUtil::BoxMuller(0, 0.5f, 0.5f, 0.2f), 0);
}

TEST(ColorHex, ChannelsAreClamped) {
    // 2 is cut to FF, -1 to 00, and 10/255 gives 0A. The alpha of 0 does not appear in the text.
    EXPECT_EQ(ColorExtensions::ToHex({2, -1, 10 / 255.0f, 0}), "#FF000A");
}

} // namespace
