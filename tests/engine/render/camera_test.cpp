/*
 * Checks the camera's geometry, its steering by virtual cameras and ray casts against boxes. Each
 * test builds a small scene from XML text, changes or runs it and compares the outcome with
 * numbers that follow from the attributes. The screen is taken to be 720 by 1280 pixels with y
 * counted upwards, so 360 and 640 turn up as its half sizes.
 */
#include "engine/core/time.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheMatrixAgree) {
    Build(R"(<Camera name="Eye" position="-10 10 -10" rotation="35 45 0" orthographicSize="8"/>)");
    const Ref<Camera> camera = Camera::Main();
    const SceneObject& eye = camera->Object();
    // orthographicSize 8 is half the view's height, so 8 units up from the axis is the top edge,
    // 1280, and 5 units forward is the depth.
    EXPECT_TRUE(
        IsNear(camera->WorldToScreenPoint(eye.Position() + eye.Forward() * 5.0f + eye.Up() * 8.0f), {360, 1280, 5}));

    for (const bool isOrthographic : {true, false}) {
        camera->orthographic = isOrthographic;
        const Vec3 point(2, 0, -1);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 360) << "+x lies to the right of a camera that looks between +x and +z";
        const Ray ray = camera->ScreenPointToRay(Vec2(onScreen));
        // The point lies in the plane y = 0, so the ray is followed to where its height reaches
        // zero.
        EXPECT_TRUE(IsNear(ray.At(-ray.origin.y / ray.direction.y), point));
        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        EXPECT_NEAR((clip.x / clip.w + 1) * 360, onScreen.x, 0.1);
        EXPECT_NEAR((clip.y / clip.w + 1) * 640, onScreen.y, 0.1);
    }
}

TEST_F(CameraTest, TheBrainCutsToTheFirstCameraAndBlendsToOthersInRealTime) {
    const Ref<SceneObject> rig = Build(R"(
        <Object name="Rig">
          <Camera name="Eye" clearColor="#ff0000"><CameraBrain blendSeconds="1"/></Camera>
          <VirtualCamera name="Near" position="10 0 0" priority="10" orthographicSize="4"/>
          <VirtualCamera name="Far" position="20 0 0" priority="8" orthographicSize="8"><CameraOverlay opacity="1"/></VirtualCamera>
        </Object>)");
    const Ref<Camera> camera = Camera::Main();
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(camera->Object().Position().x, 10);

    // 11 outranks Near's 10. Half of the one-second blend takes the size from 4 to 6 on its way to
    // 8, and 1.1 seconds end it, though scaled time stands still.
    rig->Find("Far")->GetComponent<VirtualCamera>()->priority = 11;
    RunSeconds(0.5);
    EXPECT_NEAR(camera->orthographicSize, 6, 0.1);
    RunSeconds(0.6);
    EXPECT_EQ(camera->Object().Position().x, 20);
    EXPECT_EQ(camera->overlay.a, 1);
    EXPECT_EQ(camera->clearColor, (Color{1, 0, 0, 1}));

    rig->Find("Far")->DestroyNow();
    RunFrames();
    EXPECT_EQ(camera->Object().Position().x, 10);
}

TEST_F(CameraTest, RaysHitTheNearestEnabledBoxOfTheirLayers) {
    const Ref<SceneObject> boxes = Build(R"(
        <Object name="Boxes">
          <BoxCollider name="Far" position="0 0 10" rotation="0 90 0" scale="2 2 2" size="3 1 1" layer="Room"/>
          <BoxCollider name="Near" center="0 0 4" size="2 2 2"/>
          <BoxCollider name="Hidden" position="0 0 1" active="false"/>
        </Object>)");
    // Near spans z 3 to 5. Far is 6 units long after scaling, and its quarter turn lays that
    // length along z, so it spans 7 to 13.
    const Ray ray{{0, 0, 0}, kForward};
    EXPECT_FLOAT_EQ(Raycast(ray)->distance, 3);
    EXPECT_NEAR(Raycast(ray, LayerBit("Room"))->distance, 7, 1e-4);
    EXPECT_EQ(RaycastAll(ray).size(), 2u);
    EXPECT_FALSE(Raycast(ray, ~0u, 2.9f));
    EXPECT_FALSE(Raycast({{1.1f, 0, 0}, kForward}));
    // The point is a corner of Near, so the surface counts as inside.
    EXPECT_TRUE(boxes->Find("Near")->GetComponent<BoxCollider>()->Contains({1, -1, 5}));
}

} // namespace
