/*
 * Turns drags into the angles of the camera's pivot. A press sets isRotating, OnUpdate eases the
 * two axes while it holds, and Apply writes them to the parent of the camera. Apply runs every
 * frame, dragged or not, so values given through SetPos show at the next update.
 */
#include "game/features/trial/minigames/free_look_camera.h"

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/minigame_fingers.h"

namespace Gaolwick {

REGISTER_COMPONENT(MiniGameCamControllerFreeLook);

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void MiniGameCamControllerFreeLook::OnCreate() {
    isRotating = false;
    _interactable = true;
    // The pivot's authored yaw is kept as the base, and _xAxis is a turn added to it.
    if (freeLookCam && freeLookCam->Object().Parent())
        _yaw = freeLookCam->Object().Parent()->LocalEulerAngles().y;
    SetPos(OverrideInitX ? std::optional(InitX) : std::nullopt, OverrideInitY ? std::optional(InitY) : std::nullopt);
    Apply();
}

void MiniGameCamControllerFreeLook::OnEnable() {
    Engine::Gestures::Instance().onDown.Add(this, &MiniGameCamControllerFreeLook::OnFingerDown);
}

void MiniGameCamControllerFreeLook::OnDisable() {
    Engine::Gestures::Instance().onDown.Remove(this, &MiniGameCamControllerFreeLook::OnFingerDown);
    // No update runs to notice the release while disabled, so the drag is dropped here.
    isRotating = false;
}

void MiniGameCamControllerFreeLook::SetPos(std::optional<float> xAxis, std::optional<float> yAxis) {
    if (xAxis)
        _xAxis = *xAxis;
    if (yAxis)
        _yAxis = *yAxis;
}

void MiniGameCamControllerFreeLook::OnFingerDown(Engine::Vec2 screenPoint) {
    if (!selectableTarget || IsUnderFinger(*selectableTarget, screenPoint))
        isRotating = true;
}

void MiniGameCamControllerFreeLook::OnUpdate() {
    const Engine::Gestures& gestures = Engine::Gestures::Instance();
    if (gestures.TouchCount() == 0)
        isRotating = false;
    if (isRotating && _interactable) {
        const Engine::Vec2 d = gestures.Center() - gestures.PreviousCenter();
        const float t = Engine::Time::Delta();
        // Moves part of the way to a goal set by this frame's drag. With d.x = 10 and a
        // sensitivity of 0.25 the goal is about 143 degrees, and a frame of 0.02 s goes 2% of the
        // way, about 2.9 from 0. A resting finger makes the goal 0.
        _xAxis += (d.x * kDegreesPerRadian * RotateSensitivityX - _xAxis) * std::clamp(t, 0.0f, 1.0f);
        // From 0.5, d.y = 1 at 0.25 gives a goal of 0.25; 0.02 s times a factor of 4 covers 8% of
        // the gap, to 0.48.
        _yAxis += (std::clamp(_yAxis - d.y * RotateSensitivityY, 0.0f, 1.0f) - _yAxis) *
                  std::clamp(t * RotateFactorY, 0.0f, 1.0f);
    }
    Apply();
}

void MiniGameCamControllerFreeLook::Apply() {
    if (!freeLookCam || !freeLookCam->Object().Parent())
        return;
    const float pitch = PitchRange.x + (PitchRange.y - PitchRange.x) * std::clamp(_yAxis, 0.0f, 1.0f);
    freeLookCam->Object().Parent()->SetLocalEulerAngles({pitch, _yaw + _xAxis, 0});
}

} // namespace Gaolwick
