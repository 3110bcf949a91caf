/*
 * Bakes a scene's walkable mesh from JSON lists of boxes. OnBuilt reads the boxes and bakes them,
 * and OnEnable makes the surface the current one in the run state, where CurrentMesh looks it up.
 */
#include "engine/nav/nav_surface.h"

#include "engine/assets/assets.h"
#include "engine/core/run_state.h"
#include "engine/scene/registry.h"

namespace Engine {

template <>
struct Codec<NavBox> {
    static void Read(const Json& json, NavBox& box, Decoder& decoder) {
        std::vector<float> numbers;
        decoder.Read(json, numbers);
        // Checked before the indexing below, which reads up to five numbers.
        if (numbers.size() != 4 && numbers.size() != 5)
            throw Error("a box is [minX, minZ, maxX, maxZ], with an optional yaw");
        box = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers.size() == 5 ? numbers[4] : 0};
    }
};

namespace {

// Reads the three lists alone; the radius and the cell size are set from the component's own
// fields in OnBuilt.
struct SourceFile : NavGeometry {
    FIELDS(floors, obstacles, walls)
};

struct CurrentSurface {
    Ref<NavSurface> surface;
};

} // namespace

REGISTER_COMPONENT(NavSurface);

const NavMesh* NavSurface::CurrentMesh() {
    const Ref<NavSurface>& surface = RunState<CurrentSurface>().surface;
    return surface ? surface->_mesh.get() : nullptr;
}

void NavSurface::OnBuilt() {
    SourceFile geometry = FromJson<SourceFile>(Assets::LoadJson(_source), Decoder::Rules::Authored, _source);
    geometry.agentRadius = _agentRadius;
    geometry.cellSize = _cellSize;
    _mesh = NavMesh::Bake(geometry);
}

void NavSurface::OnEnable() {
    RunState<CurrentSurface>().surface = this;
}

} // namespace Engine
