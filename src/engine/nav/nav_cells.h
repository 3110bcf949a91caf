// The polygons near each square of the ground, laid out once when the mesh is read: the polygon under a point is
// looked for among the few of its square rather than through the mesh's tree.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_shape.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class NavCells {
public:
    struct Polygon {
        dtPolyRef ref = 0;
        /// The climb of the polygon's tile, by which the lookup in the tree weighs a point over it.
        float climb = 0;
        /// Of the ground, with all its corners at `height`.
        bool flat = false;
        float height = 0;
        NavShape shape;
    };

    /// Lists each polygon that passes the filter in every square that its bounds, widened by `reach`, overlap. The
    /// mesh must not change afterwards.
    NavCells(const dtNavMesh& mesh, const dtQueryFilter& filter, float reach);

    /// The polygons that come within `reach` of the square holding (x, z), in the mesh's order; none outside the
    /// squares, where no polygon comes so near.
    std::span<const std::uint32_t> At(float x, float z) const;
    const Polygon& operator[](std::uint32_t polygon) const { return _polygons[polygon]; }
    /// How far from the origin along x or z the farthest corner lies.
    float Farthest() const { return _farthest; }

private:
    static constexpr float kSide = 0.5f;

    std::vector<Polygon> _polygons;
    float _farthest = 0;
    float _minX = 0;
    float _minZ = 0;
    int _columns = 0;
    int _rows = 0;
    /// Where each square's polygons begin in `_near`, and one past the last square's.
    std::vector<std::uint32_t> _first;
    std::vector<std::uint32_t> _near;
};

} // namespace Engine
