// One merged mesh: the geometry of all the sources around one centre that share a material, at one level of detail.
// Merged meshes and their objects are pooled for the run.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/render/renderer.h"

namespace Gaolwick {

class MeshMergerState : public Engine::Referable {
public:
    /// An object with this tag, and all that hangs on it, keeps its own renderers. Whatever moves needs it.
    static constexpr const char* kNoMergeTag = "NoMeshMerger";

    /// An empty merged mesh, not yet drawn.
    static MeshMergerState& Get(Engine::SceneObject& center, int lod, std::shared_ptr<Engine::Material> material);
    /// Gives it back to the pool. The renderers of its sources stay off.
    static void Release(MeshMergerState& state);
    /// In the order in which they were taken.
    static const std::vector<MeshMergerState*>& AllUsing();

    /// Whether the mesh's object is switched on, and not tagged to stay apart.
    static bool CanMerge(const Engine::MeshRenderer& mesh);

    /// Takes the mesh and switches its renderer off, unless it cannot be merged or has another material.
    bool AddMesh(Engine::MeshRenderer& mesh);
    /// The mesh's renderer stays off.
    void RemoveMesh(Engine::MeshRenderer& mesh);
    void CombineMeshes();
    void OnMeshLodLoadCompleted() { _isNeedCombineMeshes = true; }

    int TargetLod() const { return _targetLod; }
    bool IsNeedCombineMeshes() const { return _isNeedCombineMeshes; }
    Engine::MeshRenderer& ModelMergerRenderer() const { return *_renderer; }

private:
    bool HasSameMaterial(const Engine::MeshRenderer& mesh) const;

    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::SceneObject> _center;
    int _targetLod = 0;
    /// The sources by address, in the order in which they came.
    Engine::OrderedMap<const void*, Engine::Ref<Engine::MeshRenderer>> _meshs;
    bool _isNeedCombineMeshes = false;
};

} // namespace Gaolwick
