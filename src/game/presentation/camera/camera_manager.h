// Decides which virtual camera the main camera looks through: the level's, the court's or a mini-game's. It stands
// beside the camera brain in the main scene.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/async.h"

namespace Engine {
class VirtualCamera;
}

namespace Gaolwick {

class MainCameraController;

class CameraManager final : public Engine::Component {
public:
    /// Empty until the main scene has been loaded.
    static Engine::Ref<CameraManager> Instance();

    /// Empty between levels.
    Engine::Ref<MainCameraController> CurrLevelCameraController() const { return _currLevelCameraController; }

    /// At level entry: takes the cameras that the level's checklist names. Logs an error for what is missing.
    void LoadVirtualCam();
    /// At level leave: destroys the level's main camera.
    void UnloadLevelCamera();

    void UpdateCameraPriority();
    void SetTrialCamera(bool active);
    void SetMiniGameCamera(Engine::Ref<Engine::VirtualCamera> vcam, bool isActive);
    /// Fades the court's picture in from black, or out to it, in real time.
    Engine::Async<> FadeTrialCamera(bool isIn, float time);

    void OnCreate() override;

private:
    void OnGM();

    Engine::Ref<Engine::VirtualCamera> _levelMainVCam;
    Engine::Ref<Engine::VirtualCamera> _levelTrianVCam;
    Engine::Ref<MainCameraController> _currLevelCameraController;
};

} // namespace Gaolwick
