#include "game/prison/actors/world_ui/world_ui_base.h"

#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/actors/world_ui/bubble_config.h"

namespace Gaolwick {

void WorldUiBase::Init(Point targetPoint, Engine::Callback<> close) {
    _targetPoint = targetPoint;
    _onDisable = std::move(close);
    Object().SetPosition(_targetPoint->Position());
    _show = true;
    ApplyScale();
}

void WorldUiBase::SetShow(bool isShown) {
    if (std::exchange(_show, isShown) == isShown)
        return;
    // A hidden widget is not kept on its anchor, so it is put there before it is seen.
    if (isShown && _isUpdatePosition && _targetPoint && _targetPoint->IsActiveInHierarchy())
        Follow();
    ApplyScale();
}

bool WorldUiBase::ManualUpdate() {
    if (!_targetPoint || !_targetPoint->IsActiveInHierarchy()) {
        ManualDisable();
        return false;
    }
    if (_isUpdatePosition && (_show || _isFollowedWhileHidden))
        Follow();
    if (_isUpdateScaleWithCamera && _show)
        ApplyScale();
    return true;
}

// Most anchors stand still in most frames, and so do the canvases. Setting the position again would give the same
// place, so it is skipped while the anchor, the parent and the widget's own place are all as they were.
void WorldUiBase::Follow() {
    Engine::SceneObject& widget = Object();
    const Engine::Vec3 target = _targetPoint->Position();
    const Engine::Ref<Engine::SceneObject> parent = widget.Parent();
    const std::uint32_t parentVersion = parent ? parent->TransformVersion() : 0;
    if (_followed.has_value() && _followed->target == target && _followed->parent == parent.Get() &&
        _followed->parentVersion == parentVersion && _followed->local == widget.LocalPosition())
        return;
    widget.SetPosition(target);
    _followed = Followed{target, parent.Get(), parentVersion, widget.LocalPosition()};
}

void WorldUiBase::ManualDisable() {
    // Closing clears the member while it runs.
    const Engine::Callback<> close = _onDisable;
    close();
}

void WorldUiBase::OnCreate() {
    _defaultScale = Object().LocalScale();
}

void WorldUiBase::OnDisable() {
    _targetPoint = nullptr;
    _onDisable = nullptr;
}

void WorldUiBase::ApplyScale() {
    const Engine::Vec3 scale = _show ? _defaultScale * CameraScale() : Engine::Vec3(0);
    if (scale != Object().LocalScale())
        Object().SetLocalScale(scale);
}

float WorldUiBase::CameraScale() const {
    const auto cameras = CameraManager::Instance();
    if (!_isUpdateScaleWithCamera || !cameras || !cameras->CurrLevelCameraController())
        return 1;
    const Engine::Ref<OrthoCamera> camera = cameras->CurrLevelCameraController()->GetOrthoCamera();
    if (!camera)
        return 1;

    const BubbleConfig& config = BubbleConfig::Instance();
    const float scale =
        camera->Size() * Engine::Lerp(config.ActorBubbleSizeMax, config.ActorBubbleSizeMin, camera->NormalizedSize());
    return std::min(scale, _maxCameraScale.value_or(scale));
}

} // namespace Gaolwick
