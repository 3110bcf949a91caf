// The merge group of one centre: for each level of detail, a merged mesh for each material. Only those of one level
// are drawn.
#pragma once

#include "game/presentation/performance/mesh_merger_state.h"

namespace Gaolwick {

class ModelLodState {
public:
    ModelLodState(Engine::SceneObject& center, int lod);

    /// A mesh that cannot be merged, or whose material is not among the game's `MergeModelMaterials`, stays as it is.
    void AddMesh(Engine::MeshRenderer& mesh);
    void RemoveMesh(Engine::MeshRenderer& mesh);
    void SwitchLod(int lod);
    /// Gives the merged meshes back to their pool.
    void Release();

    const std::vector<MeshMergerState*>& GetLodMeshs(int lod) const { return _lodMeshs.at(lod); }

private:
    void AddMesh(int lod, Engine::MeshRenderer& mesh);
    /// A level that there are no meshes for shows the coarsest that there are.
    int ShownLod() const { return std::min(_lod, static_cast<int>(_lodMeshs.size()) - 1); }

    Engine::Ref<Engine::SceneObject> _center;
    std::vector<std::vector<MeshMergerState*>> _lodMeshs;
    int _lod;
};

} // namespace Gaolwick
