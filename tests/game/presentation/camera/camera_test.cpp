/*
 * Drives a level's cameras with simulated touches, wheel turns and calls, and checks the view
 * chiefly by the ground point under a screen pixel. The fixture builds the presentation and a
 * level rig, lets the CameraManager load the rig's cameras, and keeps the controller and the touch
 * camera that it hands out. A test changes input or calls the controller, runs frames or seconds,
 * then reads the camera. The expected numbers rest on the rig's attributes: size 20, a ground of
 * 200 by 200, and a court camera aimed at x 50.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/presentation/camera/camera_bounds.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/level_cameras.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

// The centre of a 720 by 1280 screen. It is not the middle once a test sets another screen size.
constexpr Vec2 kMiddle{360, 640};

class LevelCameraTest : public EngineTest {
protected:
    LevelCameraTest() {
        Instantiate("presentation/Presentation");
        rig = Build(
            R"(<Include template="LevelCameraRig" size="20" boundsSize="200 0 200" trialAim="50 0 0" trialSize="1"/>)");
        // LoadVirtualCam looks for the rig, so the rig must stand before this call, and the
        // controller is fetched only after it.
        CameraManager::Instance()->LoadVirtualCam();
        controller = CameraManager::Instance()->CurrLevelCameraController();
        camera = controller->GetOrthoCamera();
        RunFrames(2);
    }

    // Solves origin.y + t * direction.y = 0 to find where the pixel's ray meets the plane y = 0:
    // from height 10 with a direction.y of -0.5, t is 20. A level ray would divide by zero.
    static Vec3 GroundUnder(Vec2 pixel) {
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        return ray.At(-ray.origin.y / ray.direction.y);
    }

    /// Leaves the finger down.
    void Drag(Vec2 by, int frames = 10) {
        // The press gets a frame of its own, so the moves start from a finger already down. Then
        // each frame covers an equal share: {120, -200} in 10 frames is {12, -20} a frame.
        Input::Instance().Press(0, kMiddle);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Instance().Move(0, kMiddle + by * static_cast<float>(frame) / static_cast<float>(frames));
            RunFrames();
        }
    }

    /// Holds two fingers around `center` and spreads them by `factor`.
    void Pinch(Vec2 center, float factor) {
        // The fingers start 100 pixels apart and end 100 * factor apart, with their middle
        // unmoved. Factor 2 takes the camera from size 20 to 10.
        const Vec2 reach(50, 0);
        Input::Instance().Press(0, center - reach);
        Input::Instance().Press(1, center + reach);
        RunFrames();
        Input::Instance().Move(0, center - reach * factor);
        Input::Instance().Move(1, center + reach * factor);
        RunSeconds(1);
        Input::Instance().CancelAll();
        RunFrames();
    }

    Ref<SceneObject> rig;
    Ref<MainCameraController> controller;
    Ref<OrthoCamera> camera;
};

TEST_F(LevelCameraTest, ADragKeepsTheGroundUnderTheFingerUpToTwelveUnitsAFrame) {
    const Vec3 grabbed = GroundUnder(kMiddle);
    Drag({120, -200});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle + Vec2(120, -200)), grabbed));

    const Vec3 before = camera->finalOffset;
    // Goes on with the touch that Drag left down: from y 440 to 1270 is 830 pixels in one frame,
    // more than the limit of 12 units lets the camera follow.
    Input::Instance().Move(0, {360, 1270});
    RunFrames();
    EXPECT_NEAR(glm::length(camera->finalOffset - before), 12, 0.01);
}

TEST_F(LevelCameraTest, AFlickGlidesAtACappedDecayingSpeedUntilTouchedOrAtTheEdge) {
    // Fast enough to reach the cap of 27 units a second. Each frame keeps 96% of the speed: 25.92,
    // then about 24.88. The distance of one frame times 60 frames a second gives the speed.
    Drag({300, 0}, 2);
    Input::Instance().Release(0, kMiddle + Vec2(300, 0));
    for (const float expectedSpeed : {27 * 0.96f, 27 * 0.96f * 0.96f}) {
        const Vec3 before = camera->finalOffset;
        RunFrames();
        EXPECT_NEAR(glm::length(camera->finalOffset - before) * 60, expectedSpeed, 0.05);
    }

    // A touch that does not move must stop the glide, and its release must not start another.
    Drag({0, 0}, 1);
    Input::Instance().Release(0, kMiddle);
    const Vec3 caught = camera->finalOffset;
    RunSeconds(1);
    EXPECT_TRUE(IsNear(camera->finalOffset, caught));

    // Six units from the edge, which is at -100, half the bounds' width of 200. The glide must end
    // exactly there.
    camera->DirectSet({-94, 0, 0}, 20);
    Drag({200, 0}, 2);
    Input::Instance().Release(0, kMiddle + Vec2(200, 0));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(camera->finalOffset.x, -100);
}

TEST_F(LevelCameraTest, ADragDuringAPauseLeavesASoundView) {
    // No game time passes at scale 0, so a speed taken as distance over time would be infinite or
    // NaN. A NaN offset would fail the last check too, since no number compares as less or greater
    // with NaN.
    Time::SetScale(0);
    Drag({100, 0});
    Input::Instance().Release(0, kMiddle);
    RunFrames(2);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_LT(glm::length(camera->finalOffset), 10);
}

TEST_F(LevelCameraTest, ZoomsAboutTheFingersWithinItsRange) {
    const Vec2 between(500, 900);
    const Vec3 grabbed = GroundUnder(between);
    Pinch(between, 2);
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 10);
    EXPECT_TRUE(IsNear(GroundUnder(between), grabbed, 0.05f));
    // Four times the spread would take size 10 to 2.5, which is below the range, so it stops at
    // the lower end.
    Pinch(between, 4);
    EXPECT_EQ(camera->NormalizedSize(), 0);

    // DirectSet keeps 50 as given until the next frame brings it down to the upper limit of 35.
    // One wheel step then takes off a tenth, which leaves 31.5.
    camera->DirectSet({}, 50);
    EXPECT_EQ(camera->Size(), 50);
    RunFrames();
    EXPECT_EQ(camera->Size(), 35);
    Input::Instance().Wheel(between, 1);
    RunFrames();
    EXPECT_FLOAT_EQ(camera->Size(), 31.5f);
}

TEST_F(LevelCameraTest, WithInputDisabledOnlyAPinchCounts) {
    controller->SetInputDisable(true);
    Input::Instance().Wheel(kMiddle, 1);
    Drag({200, 0});
    Input::Instance().CancelAll();
    EXPECT_TRUE(IsNear(camera->finalOffset, Vec3(0)));
    EXPECT_EQ(camera->Size(), 20);
    Pinch(kMiddle, 2);
    EXPECT_FLOAT_EQ(camera->Size(), 10);
}

TEST_F(LevelCameraTest, FocusesInRealTimeAndAPopRestoresOnlyTheZoom) {
    Time::SetScale(0);
    // Nothing was pushed, so this pop must do no harm. The focus after it asks for the present
    // place and a size only 0.005 away, too little to start a move.
    controller->PopCameraState();
    controller->FocusOnPosition(camera->finalOffset, 20.005f);
    EXPECT_FALSE(camera->DisableMoves());

    controller->PushCameraState();
    controller->FocusOnPosition({-40, 0, 0}, 30, 5);
    RunSeconds(0.2);
    // Replaces the focus of 5 seconds with one of the default length: still moving after 0.9
    // seconds, done after 1.1. Its size of 0 is raised to the least size, 5.
    controller->FocusOnPosition({10, 0, 20}, 0);
    RunSeconds(0.9);
    EXPECT_TRUE(camera->DisableMoves());
    RunSeconds(0.2);
    EXPECT_FALSE(camera->DisableMoves());
    EXPECT_EQ(Camera::Main()->orthographicSize, 5);

    controller->PopCameraState();
    RunSeconds(6);
    EXPECT_EQ(camera->Size(), 20);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle), {10, 0, 20}));

    camera->ResetCamera();
    RunSeconds(1.1);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle), Vec3(0)));
}

TEST_F(LevelCameraTest, FramesBoundsInAPartOfTheScreen) {
    const Bounds room = Bounds::FromCenterSize({20, 1.5f, -10}, {8, 3, 6});
    const Rect space{{60, 700}, {700, 1100}};
    controller->FocusCameraOnBound(room, space);
    RunSeconds(1.1);

    // Clip coordinates run from -1 to 1, so adding 1 and multiplying by half the screen gives
    // pixels: x 0 becomes 360.
    const Bounds clip = room.Transformed(Camera::Main()->ViewProjection());
    const Rect seen{(Vec2(clip.min) + 1.0f) * kMiddle, (Vec2(clip.max) + 1.0f) * kMiddle};
    EXPECT_LT(glm::length(seen.Center() - space.Center()), 1);
    // The tighter side fills the space, and the other may have room to spare, so only the larger
    // ratio must be 1.
    EXPECT_NEAR(std::max(seen.Width() / space.Width(), seen.Height() / space.Height()), 1, 0.005);

    controller->FocusCameraOnBound(room, space, 30, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(camera->Size(), 30);
}

TEST_F(LevelCameraTest, ShowsThePrisonAtThePortraitScaleOfTheShorterSideWhateverTheWindowsShape) {
    // Pixels a ground unit across the screen, at the touch camera's size of 20 throughout.
    const auto scale = [&](Vec2 screen) {
        host.screenSize = screen;
        RunFrames(2);
        // Measures 100 pixels sideways from the middle: if they cover 5 units of ground, the scale
        // is 20 pixels a unit.
        const Vec3 middle = GroundUnder(screen * 0.5f);
        const Ray ray = Camera::Main()->ScreenPointToRay(screen * 0.5f + Vec2(100, 0));
        return 100 / glm::length(ray.At(-ray.origin.y / ray.direction.y) - middle);
    };
    const float portrait = scale({720, 1280});
    const struct {
        Vec2 screen;
        float relative;
    } shapes[] = {
        {{1280, 720}, 1},            // turned to landscape
        {{720, 1280}, 1},            // and back, with no zoom left over
        {{1280, 1280}, 1},           // wider than a phone: the height decides, as before
        {{480, 1280}, 480.0f / 720}, // narrower: the width decides
        {{360, 640}, 0.5f},
    };
    for (const auto& shape : shapes)
        EXPECT_NEAR(scale(shape.screen) / portrait, shape.relative, 0.01f) << shape.screen.x << "x" << shape.screen.y;
    EXPECT_EQ(camera->Size(), 20);

    // A room framed in part of a landscape screen fills that part, as on a portrait one.
    host.screenSize = {1280, 720};
    RunFrames(2);
    const Bounds room = Bounds::FromCenterSize({20, 1.5f, -10}, {8, 3, 6});
    const Rect space{{600, 100}, {1200, 620}};
    controller->FocusCameraOnBound(room, space);
    RunSeconds(1.1);
    const Vec2 half = host.screenSize * 0.5f;
    const Bounds clip = room.Transformed(Camera::Main()->ViewProjection());
    const Rect seen{(Vec2(clip.min) + 1.0f) * half, (Vec2(clip.max) + 1.0f) * half};
    EXPECT_LT(glm::length(seen.Center() - space.Center()), 1);
    EXPECT_NEAR(std::max(seen.Width() / space.Width(), seen.Height() / space.Height()), 1, 0.005);
}

TEST_F(LevelCameraTest, FollowsAnObjectUntilItIsGone) {
    const Ref<SceneObject> target = Place(MakeSquare(), {5, 1, 5})->Object();
    controller->Follow(target);
    // Moved after Follow, so a position read only once would fail. The view centres on the ground
    // below, at y 0 and not 1.
    target->SetPosition({-8, 1, 3});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle), {-8, 0, 3}));
    target->DestroyNow();
    Drag({100, 0});
    EXPECT_FALSE(IsNear(camera->finalOffset, {-8, 0, 3}, 1));
}

TEST_F(LevelCameraTest, InEdgeModeCornersArePulledBackATenthEachFrame) {
    const Ref<CameraBounds> bounds = camera->GetComponent<CameraBounds>();
    bounds->mode = CameraBoundsMode::Edge;
    // The right edge is about to lie at x 20, the new centre of -80 plus half the width of 200.
    // The corner's reach past it is measured before the view is pulled.
    const float overhang = GroundUnder({720, 1280}).x - 20;
    bounds->center.x = -80;
    RunFrames();
    EXPECT_NEAR(camera->finalOffset.x, -overhang / 10, 0.01);
    RunSeconds(3);
    EXPECT_LT(GroundUnder({720, 1280}).x, 20.01);
}

TEST_F(LevelCameraTest, FourSlowChecksInARowHideTheDetailsAndFourGoodOnesShowThem) {
    const auto showsDetails = [] { return (Camera::Main()->cullingMask & LayerBit("Details")) != 0; };
    const auto runSlowChecks = [&](int count) {
        for (; count > 0; --count)
            RunLongFrame(1.01);
    };
    runSlowChecks(3);
    // One good check between the runs of three sets the count back, so only the seventh slow
    // check, the fourth in a row, hides the details.
    RunSeconds(1.1);
    runSlowChecks(3);
    EXPECT_TRUE(showsDetails());
    runSlowChecks(1);
    EXPECT_FALSE(showsDetails());

    // Good checks must not overwrite the empty mask. RenderAll then leaves the details hidden
    // until a later check shows them.
    controller->RenderNothing();
    RunSeconds(5);
    EXPECT_EQ(Camera::Main()->cullingMask, 0u);
    controller->RenderAll();
    EXPECT_FALSE(showsDetails());
    RunSeconds(1.1);
    EXPECT_EQ(Camera::Main()->cullingMask, Camera::kAllLayers);
}

TEST_F(LevelCameraTest, CourtAndMiniGameCamerasTakeOverByPriority) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    manager->SetTrialCamera(true);
    RunSeconds(1.1);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle), {50, 0, 0}));
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 8) << "The rig's least width, on this screen";

    const TaskHandle fade = manager->FadeTrialCamera(false, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(Camera::Main()->overlay.a, 0.5, 0.05);
    RunSeconds(0.6);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(Camera::Main()->overlay.a, 1);
    EXPECT_FALSE(manager->FadeTrialCamera(true, 0).IsRunning());

    const Ref<VirtualCamera> game = Build(R"(<VirtualCamera name="Game"/>)")->GetComponent<VirtualCamera>();
    // The court camera is still on, so the mini game's must outrank it.
    manager->SetMiniGameCamera(game, true);
    RunFrames();
    EXPECT_EQ(CameraBrain::Current()->ActiveVirtualCamera(), game);
    manager->SetMiniGameCamera(game, false);
    manager->SetTrialCamera(false);
    RunSeconds(1.1);
    EXPECT_TRUE(IsNear(GroundUnder(kMiddle), Vec3(0)));
}

TEST_F(LevelCameraTest, ALevelWithoutItsCamerasIsReported) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<LevelVCamChecklist> checklist = rig->GetComponent<LevelVCamChecklist>();
    // The log then says that the court camera is not set up. Switching to it must do no harm, and
    // a fade must return a handle that is not running.
    checklist->TrialVCam = nullptr;
    manager->LoadVirtualCam();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("判案相机未配置"));
    manager->SetTrialCamera(true);
    EXPECT_FALSE(manager->FadeTrialCamera(true, 1).IsRunning());

    manager->UnloadLevelCamera();
    RunFrames();
    EXPECT_FALSE(manager->CurrLevelCameraController());
    // Now the main virtual camera is reported as not set up, and once the rig is destroyed, the
    // checklist itself.
    manager->LoadVirtualCam();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("主要虚拟相机未配置"));
    rig->DestroyNow();
    manager->LoadVirtualCam();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("配置清单"));
}

} // namespace
