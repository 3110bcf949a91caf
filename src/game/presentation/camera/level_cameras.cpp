#include "game/presentation/camera/level_cameras.h"

#include "engine/core/host.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(LevelVCamChecklist);
REGISTER_COMPONENT(LevelVirtualCamera);
REGISTER_COMPONENT(DebugDisplayCamera);
REGISTER_COMPONENT(VirtualCameraExpansion);

void VirtualCameraExpansion::Adjust(Engine::CameraState& state) const {
    const Engine::Vec2 screen = Engine::GetHost().ScreenSize();
    if (state.orthographic && screen.x > 0)
        state.orthographicSize =
            std::max({state.orthographicSize, MinSceneWidth / screen.x * screen.y * 0.5f, MinSceneHeight * 0.5f});
}

} // namespace Gaolwick
