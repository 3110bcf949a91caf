/*
 * Passes camera requests on to the level's OrthoCamera and hides the details layer while the frame
 * rate stays low. Init must come first, because it fetches both cameras and the default focus
 * style. Duration and ease are fields of the OrthoCamera that stay as last written, so each focus
 * call here sets them before it starts. Blanking the picture and hiding details both work on the
 * main camera's culling mask, with `_backupCullingMask` linking them.
 */
#include "game/presentation/camera/main_camera_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/framework/app_util.h"
#include "game/presentation/camera/ortho_camera.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr const char* kDetailsLayer = "Details";
constexpr double kSecondsBetweenChecks = 1;
constexpr int kChecksToSwitch = 4;

} // namespace

REGISTER_COMPONENT(MainCameraController);

// Kept in the run state and not in the controller, so it can be read after the level's controller
// is gone.
const MainCameraController::BoundFocus& MainCameraController::LastFocusCameraOnBound() {
    return RunState<BoundFocus>();
}

void MainCameraController::Init() {
    _mainCamera = Camera::Main();
    _orthoCamera = GetComponent<OrthoCamera>();
    _orthoCamera->Init();
    // Read before any focus call here overwrites these two fields.
    _defaultFocusDuration = _orthoCamera->focusTweenDuration;
    _defaultFocusEase = _orthoCamera->focusEase;
    // The main camera outlives the level, so the last level may have left the details hidden.
    if (_mainCamera->cullingMask != 0)
        SetRenderDetails(true);
    _isInitted = true;
}

void MainCameraController::DirectSet(const Vec3& offset, float size) {
    _orthoCamera->DirectSet(offset, size);
}

void MainCameraController::FocusOnPosition(const Vec3& offset, float size, float duration, Ease easeType) {
    // A duration of 0 means the default and not a jump; DirectSet is there for that.
    UseFocusStyle(duration == 0 ? _defaultFocusDuration : duration,
                  easeType == Ease::Unset ? _defaultFocusEase : easeType);
    _orthoCamera->FocusCameraOnPosition(offset, size);
}

void MainCameraController::FocusCameraOnBound(const Bounds& bounds, const Rect& space,
                                              std::optional<float> minCameraSize, std::optional<float> focusDuration) {
    RunState<BoundFocus>() = {bounds, space, minCameraSize};
    // An earlier FocusOnPosition may have left its own duration and ease behind.
    UseFocusStyle(_defaultFocusDuration, _defaultFocusEase);
    _orthoCamera->FocusCameraOnBound(bounds, space, minCameraSize, focusDuration);
}

void MainCameraController::Follow(Ref<SceneObject> target) {
    _orthoCamera->FollowGameObject(target, false);
}

void MainCameraController::StopFollow() {
    _orthoCamera->disableTranslation = false;
    _orthoCamera->StopFollow();
}

// Holds the camera still until ResetCamera, which returns to the view saved here. There is one
// slot, so a second backup replaces the first; PushCameraState is separate from it.
void MainCameraController::BackUpCamera() {
    _orthoCamera->SetDisableMoves(true);
    _orthoCamera->disableTranslation = true;
    _backupOffset = _orthoCamera->finalOffset;
    _backupSize = _orthoCamera->size;
}

void MainCameraController::ResetCamera() {
    _orthoCamera->SetDisableMoves(false);
    _orthoCamera->disableTranslation = false;
    FocusOnPosition(_backupOffset, _backupSize);
}

void MainCameraController::SetInputDisable(bool isDisableInput) {
    _orthoCamera->isDisableInput = isDisableInput;
}

void MainCameraController::PushCameraState() {
    _orthoCamera->PushCameraState();
}

void MainCameraController::PopCameraState() {
    UseFocusStyle(_defaultFocusDuration, _defaultFocusEase);
    _orthoCamera->PopCameraState();
}

void MainCameraController::RenderNothing() {
    _mainCamera->cullingMask = 0;
}

void MainCameraController::RenderAll() {
    // Restores the mask last stored by SetRenderDetails, so details that were hidden stay hidden.
    _mainCamera->cullingMask = _backupCullingMask;
}

void MainCameraController::OnUpdate() {
    if (!_isInitted || Time::Real() - _lastCheckFPSTime <= kSecondsBetweenChecks)
        return;
    _lastCheckFPSTime = Time::Real();
    // One signed counter holds the current run: positive for low checks in a row, negative for
    // good ones. A change of side starts afresh, so a good check after 3 low ones gives -1.
    _lowFPSCount = AppUtil::FPS() < LowFPS ? std::max(_lowFPSCount, 0) + 1 : std::min(_lowFPSCount, 0) - 1;

    // Counting goes on while nothing is rendered, but the mask must stay 0 until RenderAll.
    if (_mainCamera->cullingMask == 0)
        return;
    // Four like checks in a row, each more than a second apart, are needed to switch, so a brief
    // dip or peak does not make the details flicker.
    if (_isRenderDetails ? _lowFPSCount >= kChecksToSwitch : _lowFPSCount <= -kChecksToSwitch)
        SetRenderDetails(!_isRenderDetails);
}

void MainCameraController::UseFocusStyle(float duration, Ease ease) {
    _orthoCamera->focusTweenDuration = duration;
    _orthoCamera->focusEase = ease;
}

// Callers rule out a mask of 0 first. Otherwise showing details would undo RenderNothing for that
// layer, and hiding them would store 0 as the backup and leave RenderAll nothing to restore.
void MainCameraController::SetRenderDetails(bool isRendered) {
    std::uint32_t& mask = _mainCamera->cullingMask;
    mask = isRendered ? mask | LayerBit(kDetailsLayer) : mask & ~LayerBit(kDetailsLayer);
    _backupCullingMask = mask;
    _isRenderDetails = isRendered;
}

} // namespace Gaolwick
