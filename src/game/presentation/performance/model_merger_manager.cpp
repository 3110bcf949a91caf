/*
 * Holds one merge group for each centre and passes meshes, removals and level changes on to them.
 * Adding and removing only mark merged meshes as out of date; ManualUpdate has to be called
 * afterwards for the geometry to follow.
 */
#include "game/presentation/performance/model_merger_manager.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(ModelMergerManager);

void ModelMergerManager::AddModel(Ref<SceneObject> center, MeshRenderer& mesh) {
    // Only additions are stopped; what is already merged can still be removed, switched and
    // rebuilt.
    if (DisableModelMerger)
        return;
    if (!_modelLodStates.Contains(center))
        _modelLodStates.TryAdd(center, ModelLodState(*center, _currentLodLevel));
    _modelLodStates.At(center).AddMesh(mesh);
}

void ModelMergerManager::AddModel(Ref<SceneObject> center, Ref<SceneObject> modle) {
    for (const Ref<MeshRenderer>& mesh : modle->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        AddModel(center, *mesh);
}

void ModelMergerManager::RemoveModel(Ref<SceneObject> center, MeshRenderer& mesh) {
    if (ModelLodState* group = _modelLodStates.Find(center))
        group->RemoveMesh(mesh);
}

void ModelMergerManager::RemoveModel(Ref<SceneObject> center, Ref<SceneObject> modle) {
    for (const Ref<MeshRenderer>& mesh : modle->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        RemoveModel(center, *mesh);
}

void ModelMergerManager::RemoveModel(Ref<SceneObject> center) {
    if (ModelLodState* group = _modelLodStates.Find(center)) {
        // The group's destructor does not return its merged meshes to the pool, so this must come
        // before the entry is removed.
        group->Release();
        _modelLodStates.Remove(center);
    }
}

void ModelMergerManager::ClearAll() {
    for (auto& [center, group] : _modelLodStates)
        group.Release();
    _modelLodStates.Clear();
}

void ModelMergerManager::SwitchLod(int lod) {
    _currentLodLevel = lod;
    for (auto& [center, group] : _modelLodStates)
        group.SwitchLod(lod);
}

// Several changes between two calls cost one rebuild for each merged mesh. Levels that are not
// shown are rebuilt too, so they are ready when SwitchLod turns them on.
void ModelMergerManager::ManualUpdate() {
    for (MeshMergerState* merged : MeshMergerState::AllUsing())
        if (merged->IsNeedCombineMeshes())
            merged->CombineMeshes();
}

} // namespace Gaolwick
