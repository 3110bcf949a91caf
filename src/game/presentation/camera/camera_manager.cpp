/*
 * Switches between the level, trial and mini-game views by changing the priorities of their
 * virtual cameras. LoadVirtualCam must run at level entry, since the level and trial switches do
 * nothing without its cameras, and UnloadLevelCamera undoes it. The manager publishes itself in
 * the run state when it is created, which is where Instance finds it.
 */
#include "game/presentation/camera/camera_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"
#include "game/presentation/camera/level_cameras.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/debug_labels.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Only the ranking matters: an active mini-game (100) stands above an active trial (11), then the
// level (10), an idle trial (8) and an idle mini-game (-1000).
constexpr int kMainPriority = 10;
constexpr int kIdleTrialPriority = 8;
constexpr int kActiveTrialPriority = 11;
constexpr int kIdleMiniGamePriority = -1000;
constexpr int kActiveMiniGamePriority = 100;

struct CurrentManager {
    Ref<CameraManager> manager;
};

void DrawView(const SceneObject& object, float size) {
    DebugGui::Label(Format("Position: {0}", DebugText(object.Position())));
    DebugGui::Label(Format("Rotation: {0}", DebugText(object.EulerAngles())));
    DebugGui::Label(Format("Size:{0}", size));
}

} // namespace

REGISTER_COMPONENT(CameraManager);

Ref<CameraManager> CameraManager::Instance() {
    return RunState<CurrentManager>().manager;
}

void CameraManager::LoadVirtualCam() {
    const Ref<LevelVCamChecklist> checklist = Scenes::FindComponent<LevelVCamChecklist>();
    if (!checklist) {
        Log::Error("未找到场景的虚拟相机配置清单，请检查当前关卡是否配置过虚拟相机");
        return;
    }
    _levelMainVCam = checklist->MainVCam;
    if (!_levelMainVCam) {
        Log::Error("关卡的主要虚拟相机未配置，请检查当前相机配置");
        return;
    }
    // The main virtual camera's object must also carry a MainCameraController. Both are set up
    // before the trial camera is looked at, so the controller is usable even if that one is
    // missing.
    _currLevelCameraController = _levelMainVCam->GetComponent<MainCameraController>();
    _currLevelCameraController->Init();

    _levelTrianVCam = checklist->TrialVCam;
    if (!_levelTrianVCam) {
        Log::Error("关卡的判案相机未配置，请检查当前相机配置");
        return;
    }
    UpdateCameraPriority();
    // Puts the trial camera below the main one, whatever priority the scene gave it.
    SetTrialCamera(false);
}

void CameraManager::UnloadLevelCamera() {
    // Clearing this is enough to make UpdateCameraPriority and SetTrialCamera do nothing until the
    // next level's cameras are loaded.
    _levelMainVCam = nullptr;
    // The controller was found on the main virtual camera, so destroying its object removes that
    // camera too.
    if (_currLevelCameraController)
        _currLevelCameraController->Object().Destroy();
}

void CameraManager::UpdateCameraPriority() {
    if (_levelMainVCam)
        _levelMainVCam->priority = kMainPriority;
}

void CameraManager::SetTrialCamera(bool active) {
    if (_levelMainVCam && _levelTrianVCam)
        _levelTrianVCam->priority = active ? kActiveTrialPriority : kIdleTrialPriority;
}

// Works without a level, but `vcam` must not be empty.
void CameraManager::SetMiniGameCamera(Ref<VirtualCamera> vcam, bool isActive) {
    vcam->priority = isActive ? kActiveMiniGamePriority : kIdleMiniGamePriority;
}

Async<> CameraManager::FadeTrialCamera(bool isIn, float time) {
    const Ref<CameraOverlay> overlay = _levelTrianVCam ? _levelTrianVCam->GetComponent<CameraOverlay>() : nullptr;
    if (!overlay) {
        Log::Warning("The trial camera cannot fade, because it has no CameraOverlay");
        co_return;
    }
    // Opacity is that of the black cover, so fading in runs from 1 to 0.
    const float start = isIn ? 1 : 0;
    const float target = 1 - start;
    // A time of 0 skips the loop, and with it the division, and goes straight to the target.
    // Fading in over 1 second, the opacity is 0.75 after 0.25 seconds.
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        co_await EndOfFrame();
        // The level, and the overlay with it, may have gone during the wait.
        if (!overlay)
            co_return;
        overlay->opacity = Lerp(start, target, elapsed / time);
    }
    // The last step in the loop falls short of the end, so the exact target is set here.
    overlay->opacity = target;
}

void CameraManager::OnCreate() {
    RunState<CurrentManager>().manager = this;
    UpdateCameraPriority();
    // The console drops the page's drawer when this manager goes.
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug("镜头", {this, &CameraManager::OnGM});
}

void CameraManager::OnGM() {
    const Ref<CameraBrain> brain = GetComponent<CameraBrain>();
    const Ref<VirtualCamera> active = brain->ActiveVirtualCamera();
    DebugGui::Label("当前激活摄像机：" + (active ? active->Object().Name() : ""));
    DebugGui::Header("主摄像机");
    DrawView(Object(), brain->OutputCamera()->orthographicSize);
    DebugGui::Header("LevelCamera");
    if (_levelMainVCam)
        DrawView(_levelMainVCam->Object(), _levelMainVCam->orthographicSize);
    else
        DebugGui::Label("目前没有生效的LevelCamera");
}

} // namespace Gaolwick
