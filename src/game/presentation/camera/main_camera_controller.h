// How the rest of the game moves the level's camera. Reach it as
// `CameraManager::Instance()->CurrLevelCameraController()`. It also hides the "Details" layer while the game runs
// slowly.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Gaolwick {

class OrthoCamera;

class MainCameraController final : public Engine::Component {
public:
    struct BoundFocus {
        Engine::Bounds bounds;
        Engine::Rect space;
        std::optional<float> minCameraSize;
    };
    /// The arguments of the run's last `FocusCameraOnBound`, for the debug console.
    static const BoundFocus& LastFocusCameraOnBound();

    /// Below this frame rate a check counts as slow.
    int LowFPS = 40;

    void Init();
    Engine::Ref<OrthoCamera> GetOrthoCamera() const { return _orthoCamera; }

    void DirectSet(const Engine::Vec3& offset, float size);
    /// A size of 0 is the closest zoom. A duration of 0 and an unset ease are the camera's authored ones.
    void FocusOnPosition(const Engine::Vec3& offset, float size, float duration = 0,
                         Engine::Ease easeType = Engine::Ease::Unset);
    /// Frames world bounds inside `space`, a rectangle of screen pixels from the bottom left.
    void FocusCameraOnBound(const Engine::Bounds& bounds, const Engine::Rect& space,
                            std::optional<float> minCameraSize = {}, std::optional<float> focusDuration = {});
    void Follow(Engine::Ref<Engine::SceneObject> target);
    void StopFollow();

    /// Remembers the view and locks it; `ResetCamera` unlocks it and goes back there.
    void BackUpCamera();
    void ResetCamera();
    void SetInputDisable(bool isDisableInput);

    /// A pop restores the zoom only.
    void PushCameraState();
    void PopCameraState();

    void RenderNothing();
    void RenderAll();

    void OnUpdate() override;

private:
    void UseFocusStyle(float duration, Engine::Ease ease);
    void SetRenderDetails(bool isRendered);

    Engine::Ref<OrthoCamera> _orthoCamera;
    Engine::Ref<Engine::Camera> _mainCamera;
    bool _isInitted = false;
    Engine::Vec3 _backupOffset{0};
    float _backupSize = 0;
    float _defaultFocusDuration = 0;
    Engine::Ease _defaultFocusEase = Engine::Ease::Unset;

    /// The length of the present run of slow checks, or below zero of good ones.
    int _lowFPSCount = 0;
    bool _isRenderDetails = true;
    std::uint32_t _backupCullingMask = ~0u;
    double _lastCheckFPSTime = 0;

    FIELDS(LowFPS)
};

} // namespace Gaolwick
