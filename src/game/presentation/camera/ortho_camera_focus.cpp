// The touch camera's scripted moves.
#include "game/presentation/camera/ortho_camera.h"

#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/presentation/camera/level_cameras.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Compared with a squared length, so places less than 0.00001 apart count as the same.
constexpr float kSamePlaceSqrDistance = 1e-10f;
constexpr float kSameSize = 0.01f;

bool IsSamePlace(const Vec3& a, const Vec3& b) {
    return SqrLength(a - b) < kSamePlaceSqrDistance;
}

} // namespace

void OrthoCamera::FocusCameraOnPosition(const Vec3& offset, float cameraSize) {
    Init();
    // Comes before the early return, so following ends even when the view is already right.
    StopFollow();
    ClearInertia();
    const View target{offset, ClampSize(cameraSize)};
    // A move that is under way would carry the view off again, so it is replaced even from the right place.
    if (!_focusTween.IsActive() && IsSamePlace(offset, finalOffset) && std::abs(size - target.size) <= kSameSize)
        return;
    // Two running moves would both write the offset and the size in each step, so the old one goes
    // first.
    _focusTween.Kill();
    _focusTween = TweenTo(target, focusTweenDuration);
}

void OrthoCamera::FocusCameraOnBound(const Bounds& bounds, const Rect& space, std::optional<float> minCameraSize,
                                     std::optional<float> focusDuration) {
    Init();
    _focusTween.Kill();
    _focusTween = TweenTo(FrameBounds(bounds, space, minCameraSize.value_or(sizeMinMax.x)),
                          focusDuration.value_or(focusTweenDuration));
}

void OrthoCamera::FocusCameraOnGameObject(Ref<SceneObject> go, bool allowYOffsetFromGround) {
    Init();
    Log::Info(Format(" OrthoCamera FocusCameraOnGameObject go:{0}, allowYOffsetFromGround:{1},", go->Name(),
                     allowYOffsetFromGround));
    const std::optional<View> first = ViewOf(go, verticalOffset, focusRadiusMultiplier);
    if (!first || (IsSamePlace(first->offset, finalOffset) && size == first->size))
        return;
    // Each step asks for the object's place again but keeps the size from the start. If its bounds
    // are gone, the last offset found still stands.
    const auto track = [this, go, target = *first]() mutable {
        target.offset = ViewOf(go, verticalOffset, focusRadiusMultiplier).value_or(target).offset;
        return target;
    };
    TweenTo(track, focusTweenDuration);
}

void OrthoCamera::ResetCamera() {
    TweenTo(_resetView, focusTweenDuration);
}

void OrthoCamera::SetResetValues(const Vec3& offset, const Quat&, float resetSize) {
    _resetView = {offset, resetSize};
    // Keeps the first `OnUpdate` from replacing these values with its own view.
    _initDataSaved = true;
}

void OrthoCamera::PopCameraState() {
    if (_cameraStateStack.empty())
        return;
    Init();
    // Aims from where the object is and not from `finalOffset`, so a pan that is still catching up
    // stops here.
    const View here{CalculateOffsetFromPosition(Object().Position()), _cameraStateStack.back().size};
    _cameraStateStack.pop_back();
    _focusTween.Kill();
    _focusTween = TweenTo(here, focusTweenDuration);
}

// A box 3 wide and 4 deep whose top is at 6 gives the extent (3, 12, 4), and so a size of 13
// before the multiplier and the clamp. Gives none without an object or when its bounds are empty.
std::optional<OrthoCamera::View> OrthoCamera::ViewOf(const Ref<SceneObject>& go, float height, float multiplier) const {
    const std::optional<Bounds> bounds = go ? RendererBounds(*go) : std::nullopt;
    if (!bounds || *bounds == Bounds{})
        return std::nullopt;
    // The box is centred on the ground, and still has to reach the object's top.
    const Vec3 extent(bounds->Size().x, 2 * bounds->max.y, bounds->Size().z);
    return View{{bounds->Center().x, height, bounds->Center().z}, ClampSize(glm::length(extent) * multiplier)};
}

OrthoCamera::View OrthoCamera::FrameBounds(const Bounds& bounds, const Rect& space, float minSize) const {
    const Vec2 screen = glm::max(GetHost().ScreenSize(), Vec2(1));
    // Measured along the camera's own axes. A span of 12 by 8 in a space of 800 by 400, on a
    // screen 1000 high, needs 7.5 and 10; taking the larger makes both sides fit.
    const Vec2 span(bounds.Transformed(Inverse(Object().WorldMatrix())).Size());
    // Twice the lens's size is to the screen's height as the span is to the free space.
    const Vec2 fit = span / glm::max(space.Size(), Vec2(1)) * screen.y * 0.5f;
    const float lens = GetComponent<PortraitLens>() ? PortraitLens::Factor(screen) : 1;
    // The upper limit is applied last, so it wins over `minSize`, and bounds too big for it stick
    // out of the space.
    const float targetSize = std::min(std::max(std::max(fit.x, fit.y) / lens, minSize), sizeMinMax.y);

    // What the middle of the space would show at that size, at the height of the bounds, must become their centre.
    const SceneObject& eye = Object();
    // The view is twice the size high in world units: 250 pixels right of the middle, on a height
    // of 1000 with size 10 and a lens of 1, is 5 units.
    const Vec2 shift = (space.Center() - screen * 0.5f) / screen.y * 2.0f * targetSize * lens;
    const Vec3 onScreen = eye.Position() + eye.Right() * shift.x + eye.Up() * shift.y;
    const Vec3 center = bounds.Center();
    const Vec3 shown = onScreen - eye.Forward() * ((onScreen.y - center.y) / eye.Forward().y);
    return {CalculateOffsetFromPosition(eye.Position()) + Vec3(center.x - shown.x, 0, center.z - shown.z), targetSize};
}

Tween OrthoCamera::TweenTo(const View& target, float seconds) {
    return TweenTo([target] { return target; }, seconds);
}

Tween OrthoCamera::TweenTo(std::function<View()> target, float seconds) {
    StopFollow();
    // The object may trail behind the old goal. As the steps place it directly, starting from that
    // goal would make it jump.
    finalOffset = CalculateOffsetFromPosition(Object().Position());
    ClearInertia();
    // `OnUpdate` stays out from here until `finish`, as it would write the same fields.
    isDisableMoves = true;

    const auto step = [this, from = View{finalOffset, size}, target = std::move(target)](float t) {
        const View to = target();
        finalOffset = Lerp(from.offset, to.offset, t);
        size = Lerp(from.size, to.size, t);
        _finalPosition = CalculateNewPosition(finalOffset);
        ApplyToCamera(true);
    };
    const auto finish = [this] {
        ClearInertia();
        isDisableMoves = false;
    };
    return Tweens::Progress(this, seconds, step).SetEase(focusEase).SetRealTime().OnComplete(this, finish);
}

} // namespace Gaolwick
