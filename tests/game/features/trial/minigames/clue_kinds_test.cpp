// The pieces of an investigation's scene, each on its own: how each kind of clue ends its reveal, and how the free look
// follows a drag.
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/features/trial/minigames/clue_reveals.h"
#include "game/features/trial/minigames/free_look_camera.h"
#include "game/features/trial/minigames/tap_props.h"
#include "game/features/trial/minigames/trial_minigame.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

// The counters belong to the fixture, so all clues armed within one test add to the same starts
// and ends. A test that handles clues one after another has to reset them itself.
class ClueKindsTest : public EngineTest {
protected:
    /// Matches the clue to a row, and counts how often its reveal begins and ends.
    void Arm(MiniGameClueBase& clue) {
        // Both callbacks capture the fixture and ignore which clue called, so with two clues armed
        // a count is the sum over both.
        clue.Init(
            &row, [this](MiniGameClueBase&) { ++starts; }, [this](MiniGameClueBase&) { ++ends; });
    }

    // The id 7 is the ClueID that the clues in these scenes carry, so one row can arm any of them.
    TrialMiniGameClue row{7, "clue_text", ""};
    int starts = 0;
    int ends = 0;
};

// Each clue here ends its reveal by a different route: the chest by the delay in its WhenTap, the
// jar by a timeline event that calls back into it, the weight once its mark has risen.
TEST_F(ClueKindsTest, EachKindEndsItsRevealWhenItsSceneHasShownIt) {
    // The lid's animation takes 0.2 seconds but the chest's delay 0.5, so a reveal that ended with
    // the animation would fail the check made at 0.4.
    const Ref<SceneObject> scene = Build(R"xml(
        <Object name="Room">
          <MiniGameClueCutom name="Chest" ClueID="7" WhenTap="Open OnProcessDoneDelay(0.5)">
            <MiniGameReaction Call="Open" Anim="Lid"/>
            <AnimationSequence name="Lid"><Set field="steps">[{"property": "Scale", "to": 2, "duration": 0.2}]</Set></AnimationSequence>
          </MiniGameClueCutom>
          <MiniGameClueTimeline name="Jar" ClueID="7" Director="Lift">
            <PlayableDirector name="Lift">
              <TimelineTrack name="End" binding="Jar"><EventClip start="0.4" call="OnTimelineFinish"/></TimelineTrack>
            </PlayableDirector>
          </MiniGameClueTimeline>
          <MiniGameClueWithMark name="Weight" ClueID="7" clueMark="Mark" MarkFaceCamWhenFirstShow="false">
            <TrialClueMark name="Mark" lookAtTrans="">
              <AnimationSequence name="Rise"><Set field="steps">[{"property": "Scale", "from": 0, "duration": 0.3}]</Set></AnimationSequence>
            </TrialClueMark>
          </MiniGameClueWithMark>
        </Object>)xml");
    // The seconds repeat the delay, the event's start and the sequence's duration in the scene
    // above, and must change together with them.
    struct Case {
        const char* clue;
        double revealSeconds;
    };
    for (const Case& c : {Case{"Chest", 0.5}, Case{"Jar", 0.4}, Case{"Weight", 0.3}}) {
        SCOPED_TRACE(c.clue);
        const Ref<MiniGameClueBase> clue = scene->Find(c.clue)->GetComponent<MiniGameClueBase>();
        Arm(*clue);
        // Without the reset the second case would start from the first one's counts.
        starts = ends = 0;
        clue->OnTap();
        EXPECT_EQ(starts, 1);
        // The end is pinned to a tenth of a second on either side: for the chest nothing may have
        // ended at 0.4 seconds, and the reveal must be over by 0.6.
        RunSeconds(c.revealSeconds - 0.1);
        EXPECT_EQ(ends, 0) << "The reveal is still playing";
        EXPECT_TRUE(clue->IsRevealing());
        RunSeconds(0.2);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(clue->IsRevealing());
        // Found, it is not found again, and its scene ending a reveal that is not under way shows nothing.
        clue->OnTap();
        // The wait outlasts another full reveal, so a late end set off by the second tap would be
        // counted too.
        RunSeconds(c.revealSeconds + 0.2);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
    }
    // The mark outlives the reveal that raised it.
    EXPECT_TRUE(scene->FindDescendant("Mark")->GetComponent<TrialClueMark>()->IsShown());
    EXPECT_NEAR(scene->FindDescendant("Lid")->LocalScale().x, 2, 1e-4)
        << "The chest's own action ran on the second tap too";
}

// The box names the key as a former clue, so its first tap finds nothing, yet WhenTap still runs,
// including an OnProcessDone that has no reveal to end.
TEST_F(ClueKindsTest, ACustomClueActsOnEveryTapEvenWhenItCannotBeFoundYet) {
    const Ref<SceneObject> scene = Build(R"(
        <Object name="Room">
          <MiniGameClueBase name="Key" ClueID="7"/>
          <MiniGameClueCutom name="Box" ClueID="7" FormerCluesNeeded="Key" WhenTap="Rattle OnProcessDone">
            <MiniGameReaction Call="Rattle" Anim="Rattle"/>
            <AnimationSequence name="Rattle"><Set field="steps">[{"property": "Scale", "to": 2, "duration": 0.01}]</Set></AnimationSequence>
          </MiniGameClueCutom>
        </Object>)");
    const Ref<MiniGameClueBase> key = scene->Find("Key")->GetComponent<MiniGameClueBase>();
    const Ref<MiniGameClueBase> box = scene->Find("Box")->GetComponent<MiniGameClueBase>();
    Arm(*key);
    Arm(*box);
    box->OnTap();
    RunFrames(3);
    EXPECT_NEAR(scene->FindDescendant("Rattle")->LocalScale().x, 2, 1e-4)
        << "Its action runs although the key is not found";
    EXPECT_EQ(box->TriggerCount(), 0);
    EXPECT_EQ(ends, 0) << "No reveal was under way, so none ends";

    // No frame runs between these taps and the checks, so both reveals must end within OnTap
    // itself. The 2 is one end from the key and one from the box.
    key->OnTap();
    box->OnTap();
    EXPECT_EQ(box->TriggerCount(), 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(ClueKindsTest, AWaitOfAClueGoesWithIt) {
    const Ref<SceneObject> scene =
        Build(R"xml(<MiniGameClueCutom name="Chest" ClueID="7" WhenTap="OnProcessDoneDelay(1)"/>)xml");
    Arm(*scene->GetComponent<MiniGameClueBase>());
    scene->GetComponent<MiniGameClueBase>()->OnTap();
    // The clue goes while its one-second wait is pending. The 1.5 seconds that follow pass the
    // moment at which the wait would have ended the reveal.
    scene->Destroy();
    RunSeconds(1.5);
    EXPECT_EQ(ends, 0);
}

TEST_F(ClueKindsTest, AWaitOfNoNumberIsAFaultOfTheScene) {
    const Ref<SceneObject> scene =
        Build(R"xml(<MiniGameClueCutom name="Chest" ClueID="7" WhenTap="OnProcessDoneDelay(soon)"/>)xml");
    // Building and arming stay outside ErrorOf, so the error is shown to come from the tap, when
    // the delay's argument is read.
    Arm(*scene->GetComponent<MiniGameClueBase>());
    EXPECT_THAT(ErrorOf([&] { scene->GetComponent<MiniGameClueBase>()->OnTap(); }), testing::HasSubstr("no number"));
}

// A scene that brings no camera of its own keeps the prison's background, and gives it back as it was.
TEST_F(ClueKindsTest, ASearchWithoutACameraOfItsOwnGivesThePrisonItsBackgroundBack) {
    // The camera starts orthographic and with a colour of its own, so that a change to either, and
    // its return, can be seen.
    Build(R"(<Camera name="Eye" clearColor="#336699" orthographic="true"/>)");
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Color background = camera->clearColor;
    const Ref<SceneObject> scene = Build(
        R"(<TrialMiniGameCollectClue name="Room" gameVCam="Cam" needToDelete=""><VirtualCamera name="Cam"/></TrialMiniGameCollectClue>)");
    const Ref<TrialMiniGameCollectClue> hunt = scene->GetComponent<TrialMiniGameCollectClue>();
    // The search takes over the culling mask and the projection. The scene has only a virtual
    // camera, so the background colour is left alone.
    hunt->OverrideCameraConfig();
    EXPECT_EQ(camera->clearColor, background);
    EXPECT_EQ(camera->cullingMask, TrialMiniGameController::MiniGameCullingMask());
    EXPECT_FALSE(camera->orthographic);
    hunt->ResumeCameraConfig();
    EXPECT_EQ(camera->clearColor, background);
    EXPECT_TRUE(camera->orthographic);
}

TEST_F(ClueKindsTest, TheFreeLookTurnsWithTheDragsSpeedDriftsBackAndKeepsItsHeight) {
    const Ref<SceneObject> scene = Build(R"(
        <Object name="Room">
          <MiniGameCamControllerFreeLook selectableTarget="" freeLookCam="Aim/Cam" OverrideInitY="true" InitY="0.5"/>
          <Object name="Aim" rotation="35 45 0"><VirtualCamera name="Cam" position="0 0 -60"/></Object>
        </Object>)");
    const Ref<MiniGameCamControllerFreeLook> look = scene->GetComponent<MiniGameCamControllerFreeLook>();
    // An axis passed as nullopt keeps its value, so the height read next is still the 0.5 that
    // InitY gave.
    look->SetPos(30, std::nullopt);
    EXPECT_FLOAT_EQ(look->XAxis(), 30);
    EXPECT_FLOAT_EQ(look->YAxis(), 0.5f);
    look->SetPos(std::nullopt, 0.2f);
    EXPECT_FLOAT_EQ(look->XAxis(), 30);
    EXPECT_FLOAT_EQ(look->YAxis(), 0.2f);
    // The drag starts from a turn of 0 and the middle height, which the comparisons below rely on.
    look->SetPos(0, 0.5f);

    const Vec2 middle = host.screenSize * 0.5f;
    // A frame runs after the press, so that it is handled before the first move.
    Input::Instance().Press(0, middle);
    RunFrames(1);
    for (int frame = 1; frame <= 20; ++frame) {
        // Positions are absolute, so the finger moves a steady 4 across and 1 up per frame and
        // ends 80 and 20 from the middle.
        Input::Instance().Move(0, middle + Vec2{4.0f * frame, 1.0f * frame});
        RunFrames(1);
    }
    EXPECT_TRUE(look->IsRotating());
    EXPECT_GT(look->XAxis(), 5) << "It turns with the drag";
    EXPECT_LT(look->YAxis(), 0.5f) << "An upward drag lowers it";
    // The height is kept here, before the block and the long rest, to show that neither changes
    // it.
    const float height = look->YAxis();

    // Blocked, it ignores the finger.
    look->SetInteractable(false);
    const float turned = look->XAxis();
    // This leap from 80 to 300 across would turn the view if the block let it through. The finger
    // then stays there, so the drag has no speed once the look is interactable again.
    Input::Instance().Move(0, middle + Vec2{300, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(look->XAxis(), turned);
    look->SetInteractable(true);

    // The finger rests: the turn drifts back to nothing, and the height stays.
    for (int frame = 0; frame < 400; ++frame)
        RunFrames(1);
    // The drift is checked with a tolerance, while the height must match because nothing pulls it
    // back.
    EXPECT_NEAR(look->XAxis(), 0, 0.05);
    EXPECT_FLOAT_EQ(look->YAxis(), height);
    // The release is at the finger's last position, so it adds no movement of its own.
    Input::Instance().Release(0, middle + Vec2{300, 0});
    RunFrames(1);
    EXPECT_FALSE(look->IsRotating());
}

} // namespace
