#include "engine/render/box_collider.h"

#include "engine/core/run_state.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

struct EnabledColliders {
    std::vector<BoxCollider*> all;
};

} // namespace

REGISTER_COMPONENT(BoxCollider);

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // A box that is scaled to nothing has no space of its own to test in.
    const Vec3 scale = Object().WorldScale();
    if (scale.x * scale.y * scale.z == 0)
        return std::nullopt;
    // The direction is not normalised again, so distances stay those of the world.
    const Mat4 toLocal = Inverse(Object().WorldMatrix());
    return LocalBounds().Intersect({TransformPoint(toLocal, ray.origin), Vec3(toLocal * Vec4(ray.direction, 0))});
}

void BoxCollider::OnEnable() {
    RunState<EnabledColliders>().all.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(RunState<EnabledColliders>().all, this);
}

std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layerMask, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : RunState<EnabledColliders>().all) {
        if ((layerMask >> collider->Object().Layer() & 1) == 0)
            continue;
        if (const std::optional<float> distance = collider->Intersect(ray); distance && *distance <= maxDistance)
            hits.push_back({collider, ray.At(*distance), *distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

} // namespace Engine
