#include "game/presentation/camera/camera_bounds.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(CameraBounds);

Vec3 CameraBounds::Clamp(const Vec3& point) const {
    if (shape == CameraBoundsShape::Circle)
        return MoveTowards(Vec3(center.x, point.y, center.z), point, radius);
    const Bounds box = Bounds::FromCenterSize(center, glm::abs(size));
    return {glm::clamp(point.x, box.min.x, box.max.x), point.y, glm::clamp(point.z, box.min.z, box.max.z)};
}

} // namespace Gaolwick
