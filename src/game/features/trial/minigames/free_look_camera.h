// An investigation that the player looks round: dragging turns its camera about the room. The turn follows the speed of
// the drag and drifts back to where it began once the finger rests; the height follows the drag against its direction
// and stays where it is left.
#pragma once

#include "engine/render/virtual_camera.h"
#include "game/features/trial/minigames/trial_minigame.h"

#include <optional>

namespace Gaolwick {

class MiniGameCamControllerFreeLook final : public Engine::Component, public IInteractBlockByUI {
public:
    /// Sets the turn in degrees and the height from 0 (lowest) to 1, each when given.
    void SetPos(std::optional<float> xAxis, std::optional<float> yAxis);
    void SetInteractable(bool bValue) override { _interactable = bValue; }
    bool Interactable() const { return _interactable; }
    bool IsRotating() const { return isRotating; }
    float XAxis() const { return _xAxis; }
    float YAxis() const { return _yAxis; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float RotateSensitivityX = 0.25f;
    float RotateSensitivityY = 0.25f;
    float RotateFactorY = 4;
    /// The object whose colliders take the drags; the whole room when empty.
    Engine::MaybeRef<Engine::SceneObject> selectableTarget;
    /// The camera that orbits. Its parent is the point about which it turns.
    Engine::Ref<Engine::VirtualCamera> freeLookCam;
    bool OverrideInitX = false;
    float InitX = 0;
    bool OverrideInitY = false;
    float InitY = 0.5f;
    /// The camera's pitch in degrees at the lowest and at the highest.
    Engine::Vec2 PitchRange{20, 60};

private:
    void OnFingerDown(Engine::Vec2 screenPoint);
    void Apply();

    bool isRotating = false;
    bool _interactable = true;
    float _xAxis = 0;
    float _yAxis = 0.5f;
    float _yaw = 0;

    FIELDS(RotateSensitivityX, RotateSensitivityY, RotateFactorY, selectableTarget, freeLookCam, OverrideInitX, InitX,
           OverrideInitY, InitY, PitchRange)
};

} // namespace Gaolwick
