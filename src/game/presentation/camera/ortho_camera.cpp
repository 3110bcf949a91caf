/*
 * Turns touch, the wheel and a followed object into a size and a place for the camera each frame.
 * `OnUpdate` settles the size first, then lets a follow, a drag or a glide choose the aim, pulls
 * the view inside edge bounds and last writes it out. `finalOffset` is the aim on the ground, and
 * `_finalPosition` is the camera's place `_initDistance` behind it. While `isDisableMoves` is set,
 * `OnUpdate` leaves these fields to the focus moves.
 */
#include "game/presentation/camera/ortho_camera.h"

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/registry.h"
#include "game/presentation/camera/camera_bounds.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kGlideStopSpeed = 0.2f;
// Applied once per glide step. From a speed of 27 it takes 121 steps to fall to the stop speed,
// about two seconds at 60 frames a second.
constexpr float kGlideDecayPerFrame = 0.96f;
/// The edge elasticity is the share of the way that is left after one frame at this rate.
constexpr float kElasticityFrameRate = 60;

Vec3 LimitLength(const Vec3& vector, float limit) {
    return MoveTowards(Vec3(0), vector, limit);
}

} // namespace

REGISTER_COMPONENT(OrthoCamera);

void OrthoCamera::Init() {
    if (std::exchange(_isInitied, true))
        return;
    _vcam = GetComponent<VirtualCamera>();
    _camBounds = GetComponent<CameraBounds>();
    if (const Ref<CameraBrain> brain = CameraBrain::Current())
        _cam = brain->OutputCamera();
    size = _resetView.size = _vcam->orthographicSize;
    _initDistance = CalculateDistanceFromPositionAndRotation();
    finalOffset = CalculateOffsetFromPosition(Object().Position());
    _finalPosition = CalculateNewPosition(finalOffset);
    ClearInertia();
}

void OrthoCamera::DirectSet(const Vec3& offset, float cameraSize) {
    Init();
    StopFollow();
    _focusTween.Kill();
    // A focus move clears this flag in its completion step, so a move cut short here must not
    // leave it set.
    isDisableMoves = false;
    finalOffset = offset;
    size = cameraSize;
    _finalPosition = CalculateNewPosition(finalOffset);
    ApplyToCamera(true);
    ClearInertia();
}

void OrthoCamera::FollowGameObject(Ref<SceneObject> go, bool andFocus) {
    _targetGo = go;
    _enableFocusOnGameObject = andFocus;
}

void OrthoCamera::OnUpdate() {
    if (isDisableMoves || !isActive || !_cam)
        return;

    const Gestures& gestures = Gestures::Instance();
    const float sizeBefore = size;
    const float wheel = isDisableInput ? 1 : gestures.WheelFactor();
    size = ClampSize(wheel * size * gestures.PinchRatio());

    if (_targetGo) {
        Follow();
    } else if (!isDisableInput && IsPressed()) {
        // The ratio comes from clamped sizes: from 10 to 8 it is 0.8, but a pinch against the zoom
        // limit gives 1 and only pans.
        Drag(sizeBefore > 0 ? size / sizeBefore : 1);
    } else {
        // The camera trails behind its goal. A wheel step aims at the ground now in the middle of
        // the screen, which drops the way still left to go, and skips the glide for that frame.
        if (wheel != 1)
            finalOffset = ClampPointsXZ(GroundUnder({0.5f, 0.5f}));
        else
            ApplyInertia();
        _finalPosition = CalculateNewPosition(finalOffset);
    }

    if (IsUsingCameraEdgeBoundaries())
        PullCornersInside();
    // Taken after the first frame's clamping. An earlier `SetResetValues` has set the flag already
    // and keeps its own values.
    if (!std::exchange(_initDataSaved, true))
        _resetView = {finalOffset, size};
    ApplyToCamera(false);
}

bool OrthoCamera::IsPressed() const {
    const int touches = Gestures::Instance().TouchCount();
    return touches == 1 || touches == 2;
}

void OrthoCamera::Drag(float zoomRatio) {
    const Gestures& gestures = Gestures::Instance();
    const Vec3 underFingers = GroundUnder(gestures.Center() / _cam->PixelSize());
    const Vec3 moved = underFingers - GroundUnder(gestures.PreviousCenter() / _cam->PixelSize());
    const Vec3 delta = disableTranslation ? Vec3(0) : LimitLength(moved, maxTranslationSpeed);

    // Scaling the camera's distance from the fingers with the zoom keeps the ground between them in its place.
    const Vec3 pivot = ClampPointsXZ(underFingers);
    // At a ratio of 0.8 a camera 10 from the pivot comes to 8, which also lowers it. The centre is
    // therefore found on the ground along the view, and the next line restores the fixed distance.
    finalOffset = CalculateNewCenter(pivot - delta + (_finalPosition - pivot) * zoomRatio);
    _finalPosition = CalculateNewPosition(ClampPointsXZ(finalOffset));
    CalculateInertia();
}

void OrthoCamera::Follow() {
    ClearInertia();
    const std::optional<View> view = ViewOf(_targetGo, groundHeight, followRadiusMultiplier);
    if (!view)
        return;
    if (_enableFocusOnGameObject)
        size = view->size;
    finalOffset = view->offset;
    _finalPosition = CalculateNewPosition(finalOffset);
}

void OrthoCamera::PullCornersInside() {
    const std::optional<Vec3> pulled = ClampCameraCorners(_finalPosition);
    _finalPosition = pulled.value_or(_finalPosition);
    finalOffset = CalculateOffsetFromPosition(_finalPosition);
    // A drag or glide step has already moved `_lastOffset` on, so this measures the pull alone and
    // replaces the speed that led outwards.
    if (pulled)
        CalculateInertia();
}

void OrthoCamera::ApplyToCamera(bool isDirect) {
    if (!_cam)
        return;
    // At the default speed and 60 frames a second this covers about 11% of the remaining way each
    // frame. The size is not eased.
    Object().SetPosition(isDirect ? _finalPosition : Lerp(Object().Position(), _finalPosition, speed * Time::Delta()));
    _vcam->orthographicSize = size;
}

void OrthoCamera::ClearInertia() {
    _lastOffset = finalOffset;
    _translationVec = Vec3(0);
}

void OrthoCamera::CalculateInertia() {
    // A frame of a paused game has no length, and so gives no velocity.
    const float divisor = Time::Delta() * translationInertiaForce;
    _translationVec = divisor > 0 ? (finalOffset - _lastOffset) / divisor : Vec3(0);
    _lastOffset = finalOffset;
}

void OrthoCamera::ApplyInertia() {
    if (!enableTranslationInertia)
        return;
    _translationVec = LimitLength(_translationVec, translationMaxIntertia);
    if (glm::length(_translationVec) <= kGlideStopSpeed)
        return;
    _translationVec *= kGlideDecayPerFrame;
    finalOffset = _lastOffset = ClampPointsXZ(_lastOffset + _translationVec * Time::Delta());
}

float OrthoCamera::CalculateDistanceFromPositionAndRotation() const {
    return std::abs((Object().Position().y - groundHeight) / Object().Forward().y);
}

Vec3 OrthoCamera::CalculateOffsetFromPosition(const Vec3& position) const {
    return position + Object().Forward() * _initDistance;
}

Vec3 OrthoCamera::CalculateNewPosition(const Vec3& center) const {
    return center - Object().Forward() * _initDistance;
}

// Unlike `CalculateOffsetFromPosition`, which goes a fixed distance, this finds the ground from
// any height: from 10 above it, with a forward y of -0.5, it goes 20 along the view.
Vec3 OrthoCamera::CalculateNewCenter(const Vec3& position) const {
    const Vec3 forward = Object().Forward();
    const Vec3 center = position + forward * ((groundHeight - position.y) / forward.y);
    return {center.x, groundHeight, center.z};
}

Vec3 OrthoCamera::ClampPointsXZ(const Vec3& point) const {
    return _camBounds ? _camBounds->Clamp(point) : point;
}

bool OrthoCamera::IsUsingCameraEdgeBoundaries() const {
    return _camBounds && _camBounds->mode == CameraBoundsMode::Edge;
}

// Needs `_camBounds`, which `IsUsingCameraEdgeBoundaries` has checked. The corrections are summed,
// so corners that need opposite ones offset each other. With an elasticity of 0.9, a frame applies
// 0.1 of the sum at 60 frames a second and 0.2 at 30.
std::optional<Vec3> OrthoCamera::ClampCameraCorners(const Vec3& position) const {
    Vec3 correction(0);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 ground = GroundUnder(corner);
        correction += ClampPointsXZ(ground) - ground;
    }
    if (correction == Vec3(0))
        return std::nullopt;
    return position + correction * Clamp01(Time::Delta() * (1 - _camBounds->edgeElasticity) * kElasticityFrameRate);
}

Vec3 OrthoCamera::GroundUnder(Vec2 viewportPoint) const {
    const Ray ray = _cam->ViewportPointToRay(viewportPoint);
    // Until the brain has first driven it, the output camera may not look at the ground at all.
    return ray.direction.y < 0 ? ray.At((groundHeight - ray.origin.y) / ray.direction.y) : finalOffset;
}

} // namespace Gaolwick
