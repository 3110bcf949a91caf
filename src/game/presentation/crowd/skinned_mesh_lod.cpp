/*
 * Passes a requested level on to the crowd character if there is one, and otherwise puts the mesh
 * of that level on the renderer.
 */
#include "game/presentation/crowd/skinned_mesh_lod.h"

#include "engine/render/asset_codecs.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "game/presentation/crowd/character.h"
#include "game/presentation/performance/performance_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(SkinnedMeshLod);

void SkinnedMeshLod::SwitchLod(int lod) {
    if (std::exchange(_lod, lod) == lod)
        return;
    if (GpuSkinningCharacter)
        GpuSkinningCharacter->SwitchLod(lod);
    else if (!_meshList.empty())
        Target->SetMesh(_meshList[std::clamp(lod, 0, static_cast<int>(_meshList.size()) - 1)]);
}

void SkinnedMeshLod::OnEnable() {
    // Built only once: when the model is enabled again, its renderer may hold a coarser mesh,
    // which must not be taken for level 0.
    if (!GpuSkinningCharacter && _meshList.empty()) {
        _meshList.push_back(Target->GetMesh());
        _meshList.insert(_meshList.end(), LodList.begin(), LodList.end());
    }
    PerformanceManager::AddSkinnedMeshLod(*this);
}

void SkinnedMeshLod::OnDisable() {
    PerformanceManager::RemoveSkinnedMeshLod(*this);
}

} // namespace Gaolwick
