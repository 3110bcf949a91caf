/*
 * Empties a frame's draw list and sums it up: a mesh draw or a UI batch is one draw call, and a
 * mesh's triangles count once for each instance.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh.h"

namespace Engine {

void DrawList::Clear() {
    passes.clear();
    draws.clear();
    instances.clear();
    bones.clear();
    ui.Clear();
}

DrawStats DrawList::Stats() const {
    DrawStats stats;
    stats.drawCalls = static_cast<int>(draws.size() + ui.Batches().size());
    stats.triangles = static_cast<int>(ui.Indices().size() / 3);
    for (const MeshDraw& draw : draws)
        stats.triangles += draw.mesh->TriangleCount() * static_cast<int>(draw.instanceCount);
    return stats;
}

} // namespace Engine
