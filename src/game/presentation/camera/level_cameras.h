// The small components that stand around a level's cameras.
#pragma once

#include "engine/render/virtual_camera.h"

namespace Gaolwick {

/// Names the level's two virtual cameras. Every prison's scene has one.
class LevelVCamChecklist final : public Engine::Component {
public:
    Engine::MaybeRef<Engine::VirtualCamera> MainVCam;
    Engine::MaybeRef<Engine::VirtualCamera> TrialVCam;

    FIELDS(MainVCam, TrialVCam)
};

/// Marks a virtual camera as a level's.
class LevelVirtualCamera final : public Engine::Component {};

/// Marks a camera that is in a scene only for authoring, and removes it at run time.
class DebugDisplayCamera final : public Engine::Component {
public:
    void OnCreate() override { Object().Destroy(); }
};

/// Widens an orthographic view until an area of this size fits, whatever the screen's shape.
class VirtualCameraExpansion final : public Engine::CameraExtension {
public:
    float MinSceneWidth = 0;
    float MinSceneHeight = 0;
    /// The extension's longest damping time. It acts at once, so nothing waits for this.
    float Damping = 0;

    void Adjust(Engine::CameraState& state) const override;

    FIELDS(MinSceneWidth, MinSceneHeight, Damping)
};

/// Keeps the prison as large on the screen as on a portrait phone of the same shorter side: a window turned to
/// landscape and back shows it at the same scale throughout, and one narrower than a phone widens the view to keep
/// its width, with the signs over the rooms. The touch camera's size stays the size of that portrait view.
class PortraitLens final : public Engine::CameraExtension {
public:
    /// The portrait shape that a view's size is made for, width over height.
    static constexpr float kPortraitAspect = 9.0f / 16;

    /// What the lens's size is to the touch camera's on a screen of that many pixels.
    static float Factor(Engine::Vec2 screen);

    void Adjust(Engine::CameraState& state) const override;
};

} // namespace Gaolwick
