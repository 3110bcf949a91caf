/*
 * Hands out one material for each combination of mesh, source material and animation texture, and
 * numbers the render queues of the opaque ones from a counter that lasts for the run.
 */
#include "game/presentation/crowd/crowd_materials.h"

#include "engine/core/run_state.h"
#include "engine/render/material.h"

#include <map>
#include <set>
#include <tuple>

namespace Gaolwick {

using namespace Engine;

namespace {

struct CrowdMaterials {
    using Key = std::tuple<std::shared_ptr<Mesh>, std::shared_ptr<Material>, std::shared_ptr<Texture>>;

    int renderQueue = Material::kOpaqueQueue;
    std::set<std::shared_ptr<Material>> srcMaterials;
    // The keys own what they point to, so no later mesh or texture can come to the address of a
    // cached one.
    std::map<Key, std::shared_ptr<Material>> materialCache;
};

} // namespace

std::shared_ptr<Material> GetCrowdMaterial(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& srcMat,
                                           const std::shared_ptr<Texture>& animTexture) {
    CrowdMaterials& materials = RunState<CrowdMaterials>();
    // A see-through look, such as a fade, is drawn after the opaque world, in its own queue.
    const auto numbered = [&](Material& material) {
        if (!material.transparent)
            material.renderQueue = materials.renderQueue++;
    };
    if (!animTexture) {
        // Only the first insertion succeeds, so the source keeps its queue number however often it
        // is asked for.
        if (materials.srcMaterials.insert(srcMat).second)
            numbered(*srcMat);
        return srcMat;
    }
    std::shared_ptr<Material>& copy = materials.materialCache[{mesh, srcMat, animTexture}];
    if (!copy) {
        // The source stays free of the texture. The new number replaces the queue that the copy
        // took over from it.
        copy = std::make_shared<Material>(*srcMat);
        copy->properties.SetTexture("_AnimTexture", animTexture);
        numbered(*copy);
    }
    return copy;
}

} // namespace Gaolwick
