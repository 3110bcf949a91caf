// The steps that the guides' scripts are made of: dialogs, the camera, taps that a finger points at, and tasks side by
// side.
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/tasks/async.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Flight time of `PlayHomingAnim` in seconds: after 1 second, progress is 1 / 2 = 0.5, which the
// sine easing leaves at 0.5, so the control is halfway home.
constexpr float kHomingSeconds = 2;
constexpr float kHomingFadeSeconds = 0.5f;

// Looked up anew on each call. Without a camera controller the calling step stops with a
// `GuideError`.
Ref<OrthoCamera> LevelCamera() {
    const Ref<MainCameraController> controller = CameraManager::Instance()->CurrLevelCameraController();
    return Need(controller, "the prison's camera").GetOrthoCamera();
}

/// What stops one of the tasks of `Parallel`, and its main task, which that stops too.
struct ParallelFault {
    std::exception_ptr fault;
    TaskHandle main;
};

/// Runs a task of `Parallel`, and hands what stops it to the script.
Routine KeepFault(Routine task, std::shared_ptr<ParallelFault> shared) {
    // The wrapper ends normally even when its task faults; the fault travels in `shared` instead,
    // and `Parallel` throws it again from there.
    try {
        co_await std::move(task);
    } catch (const Cancelled&) {
        // Being cancelled is not a fault: it passes on unrecorded, so `Parallel` has nothing to
        // report to the script for it.
        throw;
    } catch (...) {
        // Only the first fault is kept; one that follows from another task does not replace it.
        if (!shared->fault)
            shared->fault = std::current_exception();
        // `Parallel` waits on the main task alone, so a sub-task's fault has to stop that task to
        // be noticed before the main one ends by itself.
        shared->main.Stop();
    }
}

} // namespace

// The two `_Dialog` flags are separate from `_pauseGame` and `_pauseAISimulate`, so clearing them
// at the end leaves a pause that the script itself asked for in place.
Routine TutorialManager::Dialog(const TutorialDialog& inConfig, bool onlyPauseAISimulate) {
    // The delay passes before the dialog's pause is set, so this step does not hold the game still
    // during it.
    if (inConfig.DelayTime > 0)
        co_await RealSeconds(inConfig.DelayTime);
    _pauseAISimulate_Dialog = onlyPauseAISimulate;
    _pauseGame_Dialog = !onlyPauseAISimulate;
    UpdatePauseGameState();
    // An empty list is replaced by one line saying that no dialog is configured, so `StartDialog`
    // gets at least one entry.
    static const TutorialDialog unwritten{.DialogList = {{.IDT = "没有配置对话！！！"}}};
    co_await TutorialDialogManager::Instance()->StartDialog(inConfig.DialogList.empty() ? unwritten : inConfig);
    _pauseAISimulate_Dialog = false;
    _pauseGame_Dialog = false;
    UpdatePauseGameState();
}

// Works on what is left between the camera and its goal rather than on a fixed path, so the camera
// keeps up with a target that moves while the gap closes.
Routine TutorialManager::CameraFollow(const TutorialCameraFollow& inConfig, Ref<SceneObject> target,
                                      std::function<bool()> isStopFollow) {
    const Ref<OrthoCamera> camera = LevelCamera();
    // With the goal at x = 10 and the camera at 4, the residual is 6. While v is 0 the camera is
    // set to 10 - 6 = 4, where it already was, so the follow starts without a jump.
    Vec3 residualOffset = target->Position() + inConfig.Offset - camera->FinalOffset();
    float residualSize = inConfig.CameraSize - camera->Size();
    double elapsed = 0;
    // Only `isStopFollow` ends the step. `Duration` governs the easing alone, and once the
    // residuals are zero the camera stays locked to the target.
    while (!isStopFollow()) {
        // The target can go between two frames, so it is tested on each pass before its position
        // is read.
        if (!target)
            throw GuideError("the actor that the camera follows");
        // A duration of zero or less gives 1, which clears the residuals on the first pass and
        // avoids dividing by zero.
        const float v =
            inConfig.Duration > 0 ? Evaluate(inConfig.EaseType, static_cast<float>(elapsed / inConfig.Duration)) : 1;
        // The mix acts on what the last frame left, so the shrinking compounds: a residual of 6
        // becomes 3 at v = 0.5, then 1.2 at v = 0.6.
        residualOffset = glm::mix(residualOffset, Vec3(0), v);
        residualSize = std::lerp(residualSize, 0.0f, v);
        camera->DirectSet(target->Position() + inConfig.Offset - residualOffset, inConfig.CameraSize - residualSize);
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
}

Routine TutorialManager::MoveCameraPosition(const TutorialMoveCameraPosition& inConfig) {
    const Ref<MainCameraController> controller = CameraManager::Instance()->CurrLevelCameraController();
    Need(controller, "the prison's camera")
        .FocusOnPosition(inConfig.Position, inConfig.CameraSize, inConfig.Duration, inConfig.EaseType);
    const Ref<OrthoCamera> camera = controller->GetOrthoCamera();
    // `FocusOnPosition` only starts the move; its end is read from `DisableMoves`. A camera that
    // has gone ends the wait too, so the script is not left hanging.
    co_await Until([camera] { return !camera || !camera->DisableMoves(); });
    co_await NextFrame();
    co_await NextFrame();
}

// Takes effect within the call, with no easing and nothing to wait for, unlike
// `MoveCameraPosition`.
void TutorialManager::SetCameraPosition(const TutorialCameraPosition& inConfig) {
    LevelCamera()->DirectSet(inConfig.Position, inConfig.CameraSize);
}

// A fault in any of the tasks is the script's: it stops them all, and goes on up to the guide.
Routine TutorialManager::Parallel(Routine mainTask, std::vector<Routine> subTasks) {
    const auto shared = std::make_shared<ParallelFault>();
    shared->main = Start(KeepFault(std::move(mainTask), shared));
    std::vector<TaskHandle> running;
    for (Routine& sub : subTasks)
        running.push_back(Start(KeepFault(std::move(sub), shared)));
    // The main task alone sets the length. Sub-tasks that still run are stopped next, and those
    // that ended earlier have held nothing up.
    co_await shared->main;
    for (const TaskHandle& task : running)
        task.Stop();
    // Thrown only after the sub-tasks are stopped, so none of them goes on beside a guide that is
    // being abandoned.
    if (shared->fault)
        std::rethrow_exception(shared->fault);
}

// The mask shown here is not taken down at the end; that is left to the script.
Routine TutorialManager::PlayHomingAnim(std::shared_ptr<TutorialUiControl> target, Ref<RectTransform> maskRect,
                                        float delayMove) {
    if (!target->TargetUI())
        co_return;
    const Ref<SceneObject> object = target->TargetUI();
    // Must be read before the control is moved to the centre, or the way back is lost.
    const Vec3 home = object->Position();
    const Vec2 screen = _canvas->GetComponent<RectTransform>()->ScreenRect().Center();
    // Keeps the control's own depth, so the flight changes only x and y.
    const Vec3 centre(screen, home.z);
    object->SetPosition(centre);
    TutorialMaskManager::Instance()->Show();
    const Ref<TutorialMaskArea> hole = TutorialMaskManager::Instance()->Emphasize(Need(maskRect, "a mask's target"));
    co_await target->Show(kHomingFadeSeconds);
    co_await RealSeconds(delayMove);
    double elapsed = 0;
    while (true) {
        if (!object)
            co_return;
        const float v = Evaluate(Ease::InOutSine, static_cast<float>(elapsed / kHomingSeconds));
        object->SetPosition(glm::mix(centre, home, v));
        // The hole is fitted again after each move, since its part may travel with the control.
        if (maskRect)
            hole->UpdateRect(*maskRect);
        // Tested after the placing, so the loop does not leave before the control has been put at
        // its home position.
        if (v >= 1)
            break;
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
}

// The input layer is still shown when this returns, so a script that calls it directly must hide
// the layer itself; `Tap` does so.
Routine TutorialManager::Click(Ref<SceneObject> target, const TutorialFingerConfig& finger) {
    TutorialInputManager::Instance()->Show();
    const Ref<TutorialButton> button =
        TutorialInputManager::Instance()->AddClickAreaAndSync(Ref(&Need(target, "a control to tap")));
    button->ShowFinger(finger);
    co_await button->WaitClick();
}

Routine TutorialManager::Tap(Ref<SceneObject> target, const TutorialFingerConfig& finger) {
    co_await Click(std::move(target), finger);
    TutorialInputManager::Instance()->Hide();
}

Routine TutorialManager::Tap(Ref<SceneObject> target, const TutorialFingerConfig& finger, const RectTransform& hole) {
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    mask.Show();
    mask.Emphasize(hole);
    // This overload hides the input layer before it returns, and the mask goes after it, so
    // neither is left over the screen when the script goes on.
    co_await Tap(std::move(target), finger);
    mask.Hide();
}

// Leaves the input layer shown, as `Click` does.
Routine TutorialManager::ClickArea(const Bounds& area, const TutorialFingerConfig& finger) {
    TutorialInputManager::Instance()->Show();
    const Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickArea(area);
    button->ShowFinger(finger);
    co_await button->WaitClick();
}

// The script has to keep the returned control, since it is what `PlayHomingAnim` takes to bring
// the part back.
std::shared_ptr<TutorialUiControl> TutorialManager::HideUi(const MaybeRef<SceneObject>& target) {
    const std::shared_ptr<TutorialUiControl> control = TutorialUiControl::Create(target);
    control->Hide();
    return control;
}

} // namespace Gaolwick
