// A polygon of the mesh on the ground plane, with what measuring a point against it takes worked out once.
#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <array>

namespace Engine {

class NavShape {
public:
    NavShape() = default;
    /// The polygon's corners, x and z, from its tile.
    NavShape(const dtMeshTile& tile, const dtPoly& polygon);

    /// Whether (x, z) lies inside, by the library's own crossing test with the same floats.
    bool Over(float x, float z) const;
    /// Whether (x, z) lies inside, by the library's own crossing test, and at least `margin` from every edge.
    bool WellInside(float x, float z, float margin) const;
    /// How far (x, z) lies from the polygon: none inside it, and otherwise the distance to its nearest edge, both to
    /// within the rounding.
    float Distance(float x, float z) const;

private:
    /// An edge, from its first corner, along its length, with the direction into the polygon across it.
    struct Edge {
        float x = 0;
        float z = 0;
        float alongX = 0;
        float alongZ = 0;
        float length = 0;
        float inX = 0;
        float inZ = 0;
    };

    /// The distance to the nearest edge, edge by edge.
    float SlowDistanceToEdges(float x, float z) const;

    int _count = 0;
    /// The corners turn one way and no edge is of no length, so a point is inside when it is inside every edge's
    /// line, and measured from each line alone.
    bool _convex = false;
    std::array<float, 2 * DT_VERTS_PER_POLYGON> _corners{};
    std::array<Edge, DT_VERTS_PER_POLYGON> _edges{};
};

} // namespace Engine
