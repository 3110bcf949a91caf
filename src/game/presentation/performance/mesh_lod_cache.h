// The reduced versions of scenery meshes. Each is a model at the address "MeshLod_" + the mesh's name + its level's
// suffix. It is loaded in a later frame than it is first asked for, and then kept for as long as the mesh it reduces
// is shown.
#pragma once

#include "engine/core/callback.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {
class Mesh;
}

namespace Gaolwick {

class MeshLodCache : public Engine::Referable {
public:
    /// The loaded version of `lod0` that is nearest to `level` without being coarser. While that is not the one asked
    /// for, `onLoaded` is called whenever another arrives.
    std::shared_ptr<Engine::Mesh> Get(const std::shared_ptr<Engine::Mesh>& lod0, int level,
                                      Engine::Callback<> onLoaded);
    /// Forgets the versions of meshes that are gone, as a level's are when it is left, once they have loaded.
    void ReleaseUnused();

private:
    struct MeshLodState {
        std::string address;
        bool isLoading = true;
        /// Stays null if the load fails.
        std::shared_ptr<Engine::Mesh> mesh{};
        Engine::Event<> loaded{};
    };

    struct Versions {
        /// The mesh that they were last asked for.
        std::weak_ptr<Engine::Mesh> lod0;
        std::vector<MeshLodState> levels;
    };

    Versions& VersionsOf(const std::string& name);
    static void Load(MeshLodState& state);

    std::unordered_map<std::string, Versions> _meshLodDict;
};

} // namespace Gaolwick
