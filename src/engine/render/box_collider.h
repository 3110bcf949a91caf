// Boxes that rays can hit. There is no physics beyond that.
#pragma once

#include "engine/scene/component.h"

#include <limits>

namespace Engine {

class BoxCollider final : public Component {
public:
    /// In the object's own space, so the box turns and scales with it.
    Vec3 center{0};
    Vec3 size{1};

    // These three also work while the object is hidden.

    /// The upright box around it, in the world.
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }
    /// The faces count as inside.
    bool Contains(const Vec3& point) const { return LocalBounds().Contains(Object().InverseTransformPoint(point)); }
    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;

    void OnEnable() override;
    void OnDisable() override;

    FIELDS(center, size)

private:
    Bounds LocalBounds() const { return Bounds::FromCenterSize(center, glm::abs(size)); }
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest enabled collider that the ray meets, among the layers whose bits are set (see `LayerBit`).
std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask = ~0u,
                                  float maxDistance = std::numeric_limits<float>::infinity());
/// All of them, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, std::uint32_t layerMask = ~0u,
                                   float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Engine
