/*
 * Picks the enabled virtual camera with the highest priority and copies its view onto a real
 * camera. The enabled cameras and the current brain sit in one rig that belongs to the run:
 * cameras enter and leave it through their enable and disable hooks, and a brain registers itself
 * there when it is created. From then on the brain drives the camera in the camera phase, building
 * the winner's state afresh and mixing it with the last shown view while a blend runs.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

struct CameraRig {
    std::vector<Ref<VirtualCamera>> enabled;
    Ref<CameraBrain> brain;

    // The list is in the order of enabling, and the >= lets a later camera replace an equal one:
    // of priorities 10, 20, 20 the third wins.
    Ref<VirtualCamera> Winner() const {
        Ref<VirtualCamera> winner;
        for (const Ref<VirtualCamera>& camera : enabled)
            if (!winner || camera->priority >= winner->priority)
                winner = camera;
        return winner;
    }
};

CameraState Blend(const CameraState& from, CameraState to, float t) {
    to.position = Lerp(from.position, to.position, t);
    to.rotation = Slerp(from.rotation, to.rotation, t);
    to.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, t);
    to.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
    to.overlay = Lerp(from.overlay, to.overlay, t);
    return to;
}

} // namespace

REGISTER_COMPONENT(CameraOverlay);
REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraBrain);

CameraState VirtualCamera::State(bool isOrthographic) const {
    CameraState state{Object().Position(), Object().Rotation(), isOrthographic, orthographicSize, fieldOfView};
    // Extensions adjust one state in turn, so each sees what those before it changed.
    for (const std::unique_ptr<Component>& component : Object().Components())
        if (const auto* extension = dynamic_cast<const CameraExtension*>(component.get()))
            if (extension->IsEnabled())
                extension->Adjust(state);
    return state;
}

void VirtualCamera::OnEnable() {
    RunState<CameraRig>().enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(RunState<CameraRig>().enabled, Ref(this));
}

Ref<CameraBrain> CameraBrain::Current() {
    return RunState<CameraRig>().brain;
}

Ref<Camera> CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::OnCreate() {
    RunState<CameraRig>().brain = this;
    EveryFrame(Phase::Camera, {this, [this] { Drive(Time::UnscaledDelta()); }});
}

void CameraBrain::Drive(float seconds) {
    const Ref<VirtualCamera> winner = RunState<CameraRig>().Winner();
    const Ref<Camera> camera = OutputCamera();
    if (!winner || !camera || !IsActiveAndEnabled())
        return;
    if (winner != _active) {
        _blendLeft = _active ? blendSeconds : 0;
        // The view as last shown, mixed or not, so a change in the middle of a blend does not
        // jump.
        _blendFrom = _shown;
        _active = winner;
    }

    _shown = winner->State(camera->orthographic);
    _blendLeft = std::max(_blendLeft - seconds, 0.0f);
    // With blendSeconds 1 and 0.25 left, the share is 0.75, which smoothstep eases to about 0.84.
    if (IsBlending())
        _shown = Blend(_blendFrom, _shown, glm::smoothstep(0.0f, 1.0f, InverseLerp(blendSeconds, 0, _blendLeft)));

    // Whatever hangs on the camera's transform is spared its work while the view rests.
    if (Object().Position() != _shown.position)
        Object().SetPosition(_shown.position);
    if (Object().Rotation() != _shown.rotation)
        Object().SetRotation(_shown.rotation);
    camera->orthographicSize = _shown.orthographicSize;
    camera->fieldOfView = _shown.fieldOfView;
    camera->overlay = _shown.overlay;
}

} // namespace Engine
