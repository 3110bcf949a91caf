// The part of the ground that the level's camera may look at. It stands on the camera's object, but its shape is given
// in world coordinates and does not move with it.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

DESCRIBED_ENUM(CameraBoundsShape, Rectangle, Circle);
/// Which ground points are kept inside: the one under the middle of the screen, or those under its corners.
DESCRIBED_ENUM(CameraBoundsMode, Center, Edge);

class CameraBounds final : public Engine::Component {
public:
    CameraBoundsShape shape = CameraBoundsShape::Rectangle;
    CameraBoundsMode mode = CameraBoundsMode::Center;
    /// The heights are ignored.
    Engine::Vec3 center{0};
    Engine::Vec3 size{100};
    /// Turns the rectangle about its centre. At the camera's own yaw its sides run with the edges of the screen.
    float yaw = 0;
    float radius = 50;
    /// The nearer to 1, the more slowly corners that have left the area are pulled back.
    float edgeElasticity = 0.9f;

    /// The nearest point of the area, at the point's own height.
    Engine::Vec3 Clamp(const Engine::Vec3& point) const;

    FIELDS(shape, mode, center, size, yaw, radius, edgeElasticity)
};

} // namespace Gaolwick
