// The player's view of a prison: an orthographic camera that never turns, panned and zoomed by touch. It stands on the
// level's main virtual camera and aims at a point of the ground, its offset. Most features go through
// MainCameraController instead of calling it.
//
// Panning follows scaled time. Focus moves run in real time, and all input waits for them.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
class VirtualCamera;
} // namespace Engine

namespace Gaolwick {

class CameraBounds;

class OrthoCamera : public Engine::Component {
public:
    using Vec3 = Engine::Vec3;

    float groundHeight = 0;
    /// The height of the point aimed at when focusing on an object.
    float verticalOffset = 0;
    /// How fast the camera catches up with where it should be, per second.
    float speed = 6.5f;
    bool isActive = true;
    /// Set while a focus move runs.
    bool isDisableMoves = false;
    /// Drags and the wheel are ignored; a pinch still zooms.
    bool isDisableInput = false;
    bool disableTranslation = false;

    /// The ground point aimed at, and the orthographic size.
    Vec3 finalOffset{0};
    float size = 5;
    Engine::Vec2 sizeMinMax{5, 35};

    /// The farthest that a drag moves the view in one frame.
    float maxTranslationSpeed = 12;
    bool enableTranslationInertia = true;
    /// A glide starts at the drag's velocity over the force, and no faster than the maximum.
    float translationInertiaForce = 4;
    float translationMaxIntertia = 27;

    float followRadiusMultiplier = 1;
    float focusRadiusMultiplier = 1;
    float focusTweenDuration = 1;
    Engine::Ease focusEase = Engine::Ease::InOutCubic;

    /// Takes the view from the object and its virtual camera. Only the first call does anything.
    void Init();

    /// Places the view at once. The next frame brings the size into range.
    void DirectSet(const Vec3& offset, float cameraSize);
    /// A size of 0 means the closest zoom.
    void FocusCameraOnPosition(const Vec3& offset, float cameraSize);
    /// Frames world bounds inside `space`, a rectangle of screen pixels.
    void FocusCameraOnBound(const Engine::Bounds& bounds, const Engine::Rect& space,
                            std::optional<float> minCameraSize = {}, std::optional<float> focusDuration = {});
    /// Keeps aiming at the object if it moves on the way.
    void FocusCameraOnGameObject(Engine::Ref<Engine::SceneObject> go, bool allowYOffsetFromGround = false);
    /// Goes back to the view of the first frame.
    void ResetCamera();
    void SetResetValues(const Vec3& offset, const Engine::Quat& rotation, float resetSize);

    /// While it follows, drags do not pan. With `andFocus` it also zooms to the object's size.
    void FollowGameObject(Engine::Ref<Engine::SceneObject> go, bool andFocus);
    void StopFollow() { FollowGameObject({}, false); }

    void PushCameraState() { _cameraStateStack.push_back({finalOffset, size}); }
    /// Zooms back to the size that was pushed last, and stays where it is. Does nothing when none was.
    void PopCameraState();

    void SetActive(bool active) { isActive = active; }
    bool DisableMoves() const { return isDisableMoves; }
    void SetDisableMoves(bool disable) { isDisableMoves = disable; }
    float Size() const { return size; }
    /// 0 at the closest zoom and 1 at the farthest.
    float NormalizedSize() const { return (size - sizeMinMax.x) / (sizeMinMax.y - sizeMinMax.x); }
    const Vec3& FinalPosition() const { return _finalPosition; }
    const Vec3& FinalOffset() const { return finalOffset; }
    void SetFinalOffset(const Vec3& offset) { finalOffset = offset; }

    void OnFirstFrame() override { Init(); }
    void OnUpdate() override;

protected:
    virtual void ClearInertia();
    virtual void CalculateInertia();
    virtual void ApplyInertia();

private:
    struct View {
        Vec3 offset{0};
        float size = 6;
    };

    // The frame's step, in ortho_camera.cpp.
    bool IsPressed() const;
    void Drag(float zoomRatio);
    void Follow();
    void PullCornersInside();
    void ApplyToCamera(bool isDirect);

    float CalculateDistanceFromPositionAndRotation() const;
    Vec3 CalculateOffsetFromPosition(const Vec3& position) const;
    Vec3 CalculateNewPosition(const Vec3& center) const;
    Vec3 CalculateNewCenter(const Vec3& position) const;
    Vec3 ClampPointsXZ(const Vec3& point) const;
    bool IsUsingCameraEdgeBoundaries() const;
    /// Gives none when the corners of the view are inside the bounds.
    std::optional<Vec3> ClampCameraCorners(const Vec3& position) const;
    Vec3 GroundUnder(Engine::Vec2 viewportPoint) const;
    float ClampSize(float wanted) const { return glm::clamp(wanted, sizeMinMax.x, sizeMinMax.y); }

    // Focus moves, in ortho_camera_focus.cpp.
    std::optional<View> ViewOf(const Engine::Ref<Engine::SceneObject>& go, float height, float multiplier) const;
    View FrameBounds(const Engine::Bounds& bounds, const Engine::Rect& space, float minSize) const;
    Engine::Tween TweenTo(const View& target, float seconds);
    /// `target` is asked on every step.
    Engine::Tween TweenTo(std::function<View()> target, float seconds);

    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Engine::VirtualCamera> _vcam;
    Engine::Ref<CameraBounds> _camBounds;
    bool _isInitied = false;

    /// From the camera to the point that it aims at.
    float _initDistance = 20;
    View _resetView;
    bool _initDataSaved = false;
    /// Where the camera should be; the object trails behind it.
    Vec3 _finalPosition{0};
    std::vector<View> _cameraStateStack;

    Vec3 _translationVec{0};
    Vec3 _lastOffset{0};

    Engine::Ref<Engine::SceneObject> _targetGo;
    bool _enableFocusOnGameObject = false;
    Engine::Tween _focusTween;

    FIELDS(groundHeight, verticalOffset, speed, isActive, isDisableInput, disableTranslation, sizeMinMax,
           maxTranslationSpeed, enableTranslationInertia, translationInertiaForce, translationMaxIntertia,
           followRadiusMultiplier, focusRadiusMultiplier, focusTweenDuration, focusEase)
};

} // namespace Gaolwick
