// Draws the level's still models as a few merged meshes, grouped around centres. Changes are gathered, and each changed
// mesh is rebuilt once, in the late phase. No object is deactivated: only the sources' renderers are switched off.
// Most callers go through GridModelMergerManager, which picks the centres.
#pragma once

#include "game/framework/singleton.h"
#include "game/presentation/performance/model_lod_state.h"

namespace Gaolwick {

class ModelMergerManager final : public Singleton<ModelMergerManager> {
public:
    /// While set, nothing is added.
    bool DisableModelMerger = false;

    void AddModel(Engine::Ref<Engine::SceneObject> center, Engine::MeshRenderer& mesh);
    /// Every mesh of the model, those on inactive descendants included.
    void AddModel(Engine::Ref<Engine::SceneObject> center, Engine::Ref<Engine::SceneObject> modle);
    /// What is taken out stays invisible, so hide or replace it.
    void RemoveModel(Engine::Ref<Engine::SceneObject> center, Engine::MeshRenderer& mesh);
    void RemoveModel(Engine::Ref<Engine::SceneObject> center, Engine::Ref<Engine::SceneObject> modle);
    /// Drops the centre's whole group.
    void RemoveModel(Engine::Ref<Engine::SceneObject> center);
    void ClearAll();

    int CurrentLodLevel() const { return _currentLodLevel; }
    void SwitchLod(int lod);
    /// Rebuilds what has changed, without waiting for the late phase.
    void ManualUpdate();

    void OnLateUpdate() override { ManualUpdate(); }

private:
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, ModelLodState> _modelLodStates;
    int _currentLodLevel = 0;

    FIELDS(DisableModelMerger)
};

} // namespace Gaolwick
