// Virtual cameras are points of view that draw nothing themselves. The brain, which stands beside a real camera, gives
// it the place and lens of the enabled one with the highest priority, and blends in real time when that changes. It
// leaves the camera's kind of projection, its layers and its clear colour alone.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// What a virtual camera asks of the real one.
struct CameraState {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    /// The real camera's kind of projection, for extensions to read.
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Color overlay{0, 0, 0, 0};
};

/// Stands on a virtual camera's object, and has the last word on its state.
class CameraExtension : public Component {
public:
    virtual void Adjust(CameraState& state) const = 0;
};

/// Veils the picture of its virtual camera.
class CameraOverlay final : public CameraExtension {
public:
    Color color{0, 0, 0, 1};
    float opacity = 0;

    void Adjust(CameraState& state) const override { state.overlay = color.WithAlpha(color.a * opacity); }

    FIELDS(color, opacity)
};

class VirtualCamera final : public Component {
public:
    /// Among equals, the one that was enabled last wins.
    int priority = 10;
    float orthographicSize = 5;
    float fieldOfView = 60;

    CameraState State(bool isOrthographic) const;

    void OnEnable() override;
    void OnDisable() override;

    FIELDS(priority, orthographicSize, fieldOfView)
};

class CameraBrain final : public Component {
public:
    /// The brain that was created last. Empty when there is none.
    static Ref<CameraBrain> Current();

    /// The first virtual camera, and one that follows a destroyed one, are cut to and not blended to.
    float blendSeconds = 1;

    Ref<Camera> OutputCamera() const;
    Ref<VirtualCamera> ActiveVirtualCamera() const { return _active; }
    bool IsBlending() const { return _blendLeft > 0; }

    /// Drives the camera now, without waiting for the frame's camera phase. No time passes for a blend.
    void ManualUpdate() { Drive(0); }

    void OnCreate() override;

    FIELDS(blendSeconds)

private:
    void Drive(float seconds);

    Ref<VirtualCamera> _active;
    CameraState _shown;
    CameraState _blendFrom;
    float _blendLeft = 0;
};

} // namespace Engine
