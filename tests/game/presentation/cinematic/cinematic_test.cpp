/*
 * Plays small timelines built from markup and checks where their tracks have put the bound objects
 * after a given time. Each test starts the PlayableDirector, runs part of the timeline and
 * compares with a value worked out from the clip's progress, within about the distance of one
 * frame.
 */
#include "game/presentation/cinematic/timeline_kit.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

using CinematicTest = EngineTest;

TEST_F(CinematicTest, ARotationClipTurnsTheShorterWayFromWhereItResumes) {
    const Ref<SceneObject> scene = Build(R"(
        <PlayableDirector name="Scene">
          <Object name="Vane" rotation="0 350 0"/>
          <TweenRotRelativeTrack name="Turn" binding="Vane"><TweenRotRelativeClip duration="1" To="0 10 0"/></TweenRotRelativeTrack>
        </PlayableDirector>)");
    const Ref<PlayableDirector> director = scene->GetComponent<PlayableDirector>();
    const Ref<SceneObject> vane = scene->Find("Vane");
    // From 350 to 10 the shorter way is 20 degrees forward, so a quarter of the clip gives 355.
    director->Play();
    RunSeconds(0.25);
    EXPECT_NEAR(vane->EulerAngles().y, 355, 0.4);

    director->Pause();
    // On resuming, the clip takes the new angle as its start but keeps its progress: halfway from
    // 110 to 10 is 60. Starting the clip over would give 85, and keeping the old start 0.
    vane->SetEulerAngles({0, 110, 0});
    director->Play();
    RunSeconds(0.25);
    EXPECT_NEAR(vane->EulerAngles().y, 60, 2);
}

TEST_F(CinematicTest, APathClipRunsEitherWayUprightAndEndsAtTheCurvesStart) {
    for (const bool isReverse : {false, true}) {
        const Ref<SceneObject> scene =
            Build(std::string(R"(
            <PlayableDirector name="Scene">
              <BezierCurve name="Road" space="Xz" points="[[1, 0, 0], [4, 0, 0], [10, 0, 0], [13, 0, 0]]"><CurvePathProvider/></BezierCurve>
              <CinematicPathFollower name="Cart" position="0 2 0" pathProvider="Road" FollowPathDirection="true"/>
              <PathFollowerTrack name="Unbound"><PathFollowerClip duration="1"/></PathFollowerTrack>
              <PathFollowerTrack name="Drive" binding="Cart"><PathFollowerClip duration="1" IsReverse=")") +
                  (isReverse ? "true" : "false") + R"("/></PathFollowerTrack></PlayableDirector>)");
        const Ref<SceneObject> cart = scene->Find("Cart");
        scene->GetComponent<PlayableDirector>()->Play();
        RunSeconds(0.25);
        // The road is 12 units long, so a quarter of it is 3: 1 + 3 = 4 forwards and 13 - 3 = 10
        // in reverse. The cart keeps its own height of 2.
        EXPECT_TRUE(IsNear(cart->Position(), {isReverse ? 10 : 4, 2, 0}, 0.25f));
        EXPECT_TRUE(IsNear(cart->Forward(), isReverse ? -kRight : kRight));
        EXPECT_TRUE(IsNear(cart->Up(), kUp));
        RunSeconds(1);
        EXPECT_TRUE(IsNear(cart->Position(), {1, 2, 0}));
    }
}

TEST_F(CinematicTest, ATrackWithABehaviourPlaysItThroughTheWholeTimeline) {
    struct Marker : BasePlayableBehaviour {
        // Writes what it is given into the position: progress as x, and 1 as y if the track can be
        // had as data. The track names no binding, and the scene's own object is the one that
        // moves.
        void OnUpdate(SceneObject& binding, float) override {
            binding.SetPosition({Percent(), GetData<TimelineTrack>() ? 1 : 0, 0});
        }
    };
    const Ref<SceneObject> scene = Build(R"(<PlayableDirector name="Scene" duration="2"/>)");
    SceneObject::Create("Track", scene)->AddComponent<BaseTrackAsset<Marker>>();
    scene->GetComponent<PlayableDirector>()->Play();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(scene->Position(), {0.5f, 1, 0}, 0.02f));
}

} // namespace
