/*
 * Keeps merged meshes for every level of detail at once, so that a change of level only switches
 * renderers on and off. A mesh is added to each level, joining the merged mesh of its material or
 * starting a new one from the pool. Release must be called before the group is dropped, as no
 * destructor gives the merged meshes back.
 */
#include "game/presentation/performance/model_lod_state.h"

#include "engine/render/material.h"
#include "game/framework/assets/game_config.h"
#include "game/presentation/performance/performance_config.h"

namespace Gaolwick {

using namespace Engine;

// One level more than there are suffixes, since level 0 is the full mesh.
ModelLodState::ModelLodState(SceneObject& center, int lod)
    : _center(center), _lodMeshs(PerformanceConfig::Instance().MeshLodAssetSuffix.size() + 1), _lod(lod) {}

void ModelLodState::AddMesh(MeshRenderer& mesh) {
    // Checked before the levels are visited, so no merged mesh is taken from the pool for a
    // refused source, and the material read further on is not null.
    if (MeshMergerState::CanMerge(mesh))
        for (int lod = 0; lod < std::ssize(_lodMeshs); ++lod)
            AddMesh(lod, mesh);
}

void ModelLodState::RemoveMesh(MeshRenderer& mesh) {
    for (const std::vector<MeshMergerState*>& level : _lodMeshs)
        for (MeshMergerState* merged : level)
            merged->RemoveMesh(mesh);
}

void ModelLodState::SwitchLod(int lod) {
    // The new level is stored by this test, so ShownLod below already uses it. With three levels,
    // a request for 5 shows level 2.
    if (std::exchange(_lod, lod) == lod)
        return;
    for (const std::vector<MeshMergerState*>& level : _lodMeshs)
        for (MeshMergerState* merged : level)
            merged->ModelMergerRenderer().SetEnabled(merged->TargetLod() == ShownLod());
}

void ModelLodState::Release() {
    // Each list is emptied as it is released, so a second call finds nothing.
    for (std::vector<MeshMergerState*>& level : _lodMeshs)
        for (MeshMergerState* merged : std::exchange(level, {}))
            MeshMergerState::Release(*merged);
}

void ModelLodState::AddMesh(int lod, MeshRenderer& mesh) {
    for (MeshMergerState* merged : _lodMeshs[lod])
        if (merged->AddMesh(mesh))
            return;

    const std::string& material = mesh.GetMaterial()->name;
    // The source's renderer has not been touched at this point, so it goes on drawing itself.
    if (std::ranges::count(GameConfig::Instance().MergeModelMaterials, material) == 0)
        return;
    MeshMergerState& merged = MeshMergerState::Get(*_center, lod, Material::Load(material));
    _lodMeshs[lod].push_back(&merged);
    merged.AddMesh(mesh);
    merged.ModelMergerRenderer().SetEnabled(lod == ShownLod());
}

} // namespace Gaolwick
