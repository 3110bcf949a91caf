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

} // namespace Gaolwick
