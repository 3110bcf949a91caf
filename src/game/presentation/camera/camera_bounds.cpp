/*
 * Moves a ground point to the nearest place inside a circle or a turned rectangle, measuring in x
 * and z only.
 */
#include "game/presentation/camera/camera_bounds.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(CameraBounds);

Vec3 CameraBounds::Clamp(const Vec3& point) const {
    if (shape == CameraBoundsShape::Circle)
        return MoveTowards(Vec3(center.x, point.y, center.z), point, radius);
    const Quat turn = AngleAxis(yaw, kUp);
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 local = glm::conjugate(turn) * (point - center);
    const Vec3 inside = glm::clamp(local, -half, half);
    // Inside points are returned untouched, which spares them the rounding of turning there and
    // back.
    if (inside.x == local.x && inside.z == local.z)
        return point;
    const Vec3 nearest = center + turn * inside;
    return {nearest.x, point.y, nearest.z};
}

} // namespace Gaolwick
