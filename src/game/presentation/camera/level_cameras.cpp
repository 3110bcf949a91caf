/*
 * Registers the components around a level's cameras and fits orthographic views to the screen. The
 * screen size is read at each adjustment, so a resized window takes effect by itself.
 */
#include "game/presentation/camera/level_cameras.h"

#include "engine/core/host.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace Gaolwick {

REGISTER_COMPONENT(LevelVCamChecklist);
REGISTER_COMPONENT(LevelVirtualCamera);
REGISTER_COMPONENT(DebugDisplayCamera);
REGISTER_COMPONENT(VirtualCameraExpansion);
REGISTER_COMPONENT(PortraitLens);

// An orthographic size is half the view's height, so a width is first converted by the screen's
// shape: 9 units wide on 1080x1920 need a size of 8.
void VirtualCameraExpansion::Adjust(Engine::CameraState& state) const {
    const Engine::Vec2 screen = Engine::GetHost().ScreenSize();
    if (state.orthographic && screen.x > 0)
        state.orthographicSize =
            std::max({state.orthographicSize, MinSceneWidth / screen.x * screen.y * 0.5f, MinSceneHeight * 0.5f});
}

// A 1080x1920 screen gives 1; turned to 1920x1080 it gives 0.5625, as the view's height is then
// the shorter side.
float PortraitLens::Factor(Engine::Vec2 screen) {
    const float shorter = std::min(screen.x, screen.y);
    const float longer = std::max(screen.x, screen.y);
    // The width of the portrait view: the shorter side, or less where the screen is narrower than a phone.
    const float width = std::min(shorter, longer * kPortraitAspect);
    return width > 0 ? screen.y * kPortraitAspect / width : 1;
}

void PortraitLens::Adjust(Engine::CameraState& state) const {
    if (state.orthographic)
        state.orthographicSize *= Factor(Engine::GetHost().ScreenSize());
}

} // namespace Gaolwick
