/*
 * Finds the reduced versions of a mesh by name and loads them in later tasks. The first Get for a
 * name lists its versions and queues a Load for each; until those have run, Get answers with a
 * finer mesh and keeps the callback for later. Meshes of the same name share one entry.
 */
#include "game/presentation/performance/mesh_lod_cache.h"

#include "engine/core/frame.h"
#include "engine/render/model.h"
#include "game/presentation/performance/performance_config.h"

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

std::shared_ptr<Mesh> MeshLodCache::Get(const std::shared_ptr<Mesh>& lod0, int level, Callback<> onLoaded) {
    if (level <= 0)
        return lod0;
    Versions& entry = VersionsOf(lod0->Name());
    entry.lod0 = lod0;
    std::vector<MeshLodState>& versions = entry.levels;
    // Entry 0 is level 1, and a level beyond the last uses the last. For level 2 with only level 1
    // loaded, the callback is left with entry 1 and the mesh of entry 0 is returned.
    for (int index = std::min(level, static_cast<int>(versions.size())) - 1; index >= 0; --index) {
        if (versions[index].mesh)
            return versions[index].mesh;
        if (versions[index].isLoading)
            versions[index].loaded.Add(onLoaded);
    }
    return lod0;
}

void MeshLodCache::ReleaseUnused() {
    std::erase_if(_meshLodDict, [](const auto& entry) {
        const Versions& versions = entry.second;
        // An entry that is still loading must stay, because its queued task holds a reference into
        // it.
        return versions.lod0.expired() && std::ranges::none_of(versions.levels, &MeshLodState::isLoading);
    });
}

MeshLodCache::Versions& MeshLodCache::VersionsOf(const std::string& name) {
    const auto [entry, isNew] = _meshLodDict.try_emplace(name);
    std::vector<MeshLodState>& versions = entry->second.levels;
    if (!isNew)
        return entry->second;
    for (const std::string& suffix : PerformanceConfig::Instance().MeshLodAssetSuffix) {
        const std::string address = "MeshLod_" + name + suffix;
        // Stopping at the first gap keeps index and level in step. An empty list is kept too, so a
        // mesh without versions is looked up only once.
        if (!Model::Exists(address))
            break;
        versions.push_back({address});
    }
    // The list is complete and is never changed again, so its entries stay where they are.
    for (MeshLodState& state : versions)
        NextTime(Phase::Tasks, {this, [&state] { Load(state); }});
    return entry->second;
}

void MeshLodCache::Load(MeshLodState& state) {
    // The flag and the listeners are cleared before the load, so a failed one leaves nothing
    // waiting and Get passes over it to a finer version.
    state.isLoading = false;
    const Event<> loaded = std::exchange(state.loaded, {});
    state.mesh = Model::Load(state.address)->FirstMesh();
    if (state.mesh)
        loaded();
}

} // namespace Gaolwick
