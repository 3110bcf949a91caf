/*
 * Collects source renderers that share a material name and builds one mesh from them in the space
 * of their centre. AddMesh and RemoveMesh only change the list and raise a flag; the geometry is
 * made when CombineMeshes is called. States come from a pool through Get and go back through
 * Release, and must not be used in between, since a released one has neither mesh nor material.
 */
#include "game/presentation/performance/mesh_merger_state.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/presentation/performance/performance_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// `all` owns the states, and each of them is in exactly one of the other two lists. The pointers
// stay valid while `all` grows, because the states are allocated one by one.
struct MergerPool {
    std::vector<std::unique_ptr<MeshMergerState>> all;
    std::vector<MeshMergerState*> free;
    std::vector<MeshMergerState*> used;

    MeshMergerState& Take() {
        if (free.empty())
            free.push_back(all.emplace_back(std::make_unique<MeshMergerState>()).get());
        used.push_back(free.back());
        free.pop_back();
        return *used.back();
    }
};

} // namespace

MeshMergerState& MeshMergerState::Get(SceneObject& center, int lod, std::shared_ptr<Material> material) {
    MeshMergerState& state = RunState<MergerPool>().Take();
    if (!state._renderer) {
        state._renderer =
            SceneObject::Create({}, ModelMergerManager::Instance()->Object())->AddComponent<MeshRenderer>();
    }
    state._renderer->SetMesh(std::make_shared<Mesh>("ModelMerger"));
    state._center = center;
    state._targetLod = lod;

    SceneObject& object = state._renderer->Object();
    // The name has to be read here, before the material is moved into the renderer below.
    object.SetName(Format("ModelMerger_{0}_{1}_{2}", center.Name(), lod, material->name));
    object.SetPosition(center.Position());
    object.SetRotation(center.Rotation());
    object.SetLocalScale(center.LocalScale());
    state._renderer->SetMaterial(std::move(material));
    // Stays off until the caller knows whether this level is the one shown.
    state._renderer->SetEnabled(false);
    object.SetActive(true);
    return state;
}

void MeshMergerState::Release(MeshMergerState& state) {
    MergerPool& pool = RunState<MergerPool>();
    // A second release ends here. Otherwise the state would be in the free list twice and could be
    // handed to two owners.
    if (std::erase(pool.used, &state) == 0)
        return;
    state._renderer->Object().SetActive(false);
    // A mesh keeps its memory when it is cleared, and every one in the pool would in time be as large as the largest.
    state._renderer->SetMesh(nullptr);
    state._renderer->SetMaterial(nullptr);
    state._meshs.Clear();
    pool.free.push_back(&state);
}

// This is the live list, which Get and Release change, so neither may be called while walking
// through it.
const std::vector<MeshMergerState*>& MeshMergerState::AllUsing() {
    return RunState<MergerPool>().used;
}

// Whether the renderer itself is enabled is deliberately not asked: the first level to take a mesh
// switches it off, and the other levels must still accept it.
bool MeshMergerState::CanMerge(const MeshRenderer& mesh) {
    const SceneObject& object = mesh.Object();
    // A part also counts as hidden when its direct parent is switched off; nodes higher up are not
    // looked at.
    const bool isPartOfHiddenNode =
        object.Tag() == kModelPartTag && object.Parent() && !object.Parent()->IsActiveSelf();
    if (!object.IsActiveSelf() || isPartOfHiddenNode || !mesh.GetMesh() || !mesh.GetMaterial())
        return false;
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (above->Tag() == kNoMergeTag)
            return false;
    return true;
}

bool MeshMergerState::AddMesh(MeshRenderer& mesh) {
    if (!HasSameMaterial(mesh) || !CanMerge(mesh))
        return false;
    // A mesh that is already held is accepted again without a rebuild, which tells the caller to
    // stop looking.
    if (Ref<MeshRenderer>& entry = _meshs[&mesh]; !entry) {
        entry = mesh;
        mesh.SetEnabled(false);
        _isNeedCombineMeshes = true;
    }
    return true;
}

void MeshMergerState::RemoveMesh(MeshRenderer& mesh) {
    _isNeedCombineMeshes |= _meshs.Remove(&mesh);
}

void MeshMergerState::CombineMeshes() {
    // Cleared first, so that a mesh that cannot be built is not tried again in every frame.
    _isNeedCombineMeshes = false;
    std::vector<Mesh::Piece> pieces;
    // Each piece goes from its own space to the world and then to the centre's. With an unturned,
    // unscaled centre at x 100, a source at x 130 lands at x 30.
    const Mat4 toCenter = Inverse(_center->WorldMatrix());
    for (const auto& [address, source] : _meshs)
        if (source && source->GetMesh() && HasSameMaterial(*source))
            pieces.push_back({PerformanceManager::Instance()->GetLodMesh(source->GetMesh(), *this).get(),
                              toCenter * source->Object().WorldMatrix()});
    _renderer->GetMesh()->Combine(pieces);
}

bool MeshMergerState::HasSameMaterial(const MeshRenderer& mesh) const {
    // Compared by name, so separate copies of a material can still share a merged mesh.
    return mesh.GetMaterial() && mesh.GetMaterial()->name == _renderer->GetMaterial()->name;
}

} // namespace Gaolwick
