/*
 * Sorts the polygons of a Detour mesh into a grid of squares over x and z, so that a lookup reads
 * one short list. The constructor first gathers the passing polygons and their bounds, then sizes
 * the grid, then counts and fills the lists. All lists lie end to end in `_near`, with `_first`
 * marking where each begins, and `At` returns a slice of it. The entries are indices into
 * `_polygons`, whose order must therefore stay as built.
 */
#include "engine/nav/nav_cells.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Engine {
namespace {

// One included flag is enough, but one excluded flag refuses: with include 3 and exclude 2, flags
// 1 pass and flags 3 do not. A polygon without flags never passes.
bool Passes(const dtQueryFilter& filter, const dtPoly& polygon) {
    return (polygon.flags & filter.getIncludeFlags()) != 0 && (polygon.flags & filter.getExcludeFlags()) == 0;
}

// Starts inside out, so that the first corner sets both ends.
struct PolygonBounds {
    float minX = FLT_MAX;
    float minZ = FLT_MAX;
    float maxX = -FLT_MAX;
    float maxZ = -FLT_MAX;
};

} // namespace

NavCells::NavCells(const dtNavMesh& mesh, const dtQueryFilter& filter, float reach) {
    // Runs parallel to `_polygons`: the same index means the same polygon in both.
    std::vector<PolygonBounds> bounds;
    PolygonBounds all;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // A tile slot without a header holds no polygons.
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            const dtPoly& source = tile->polys[p];
            if (!Passes(filter, source))
                continue;
            Polygon& polygon = _polygons.emplace_back();
            polygon.ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            polygon.climb = tile->header->walkableClimb;
            polygon.height = tile->verts[3 * source.verts[0] + 1];
            polygon.flat = source.getType() == DT_POLYTYPE_GROUND;
            PolygonBounds& box = bounds.emplace_back();
            for (int i = 0; i < source.vertCount; ++i) {
                const float* corner = &tile->verts[3 * source.verts[i]];
                // The comparison is exact, so the slightest difference in height makes the polygon
                // count as not flat.
                polygon.flat = polygon.flat && corner[1] == polygon.height;
                box.minX = std::min(box.minX, corner[0]);
                box.maxX = std::max(box.maxX, corner[0]);
                box.minZ = std::min(box.minZ, corner[2]);
                box.maxZ = std::max(box.maxZ, corner[2]);
                _farthest = std::max({_farthest, std::abs(corner[0]), std::abs(corner[2])});
            }
            polygon.shape = NavShape(*tile, source);
            all.minX = std::min(all.minX, box.minX - reach);
            all.minZ = std::min(all.minZ, box.minZ - reach);
            all.maxX = std::max(all.maxX, box.maxX + reach);
            all.maxZ = std::max(all.maxZ, box.maxZ + reach);
        }
    }
    // The columns and rows stay 0, so `At` finds every point outside.
    if (_polygons.empty())
        return;
    _minX = all.minX;
    _minZ = all.minZ;
    // The extra column holds the far edge itself: a width of 2 gives 2 / 0.5 + 1 = 5 columns, and
    // the edge falls in column 4.
    _columns = static_cast<int>(std::floor((all.maxX - _minX) / kSide)) + 1;
    _rows = static_cast<int>(std::floor((all.maxZ - _minZ) / kSide)) + 1;

    // A point within `reach` of a polygon's bounds falls in a square between those of the widened bounds' corners,
    // as the squares are counted the same way for both.
    const auto squares = [&](const PolygonBounds& box, auto visit) {
        const int lowX = static_cast<int>(std::floor((box.minX - reach - _minX) / kSide));
        const int highX = static_cast<int>(std::floor((box.maxX + reach - _minX) / kSide));
        const int lowZ = static_cast<int>(std::floor((box.minZ - reach - _minZ) / kSide));
        const int highZ = static_cast<int>(std::floor((box.maxZ + reach - _minZ) / kSide));
        for (int z = std::max(lowZ, 0); z <= std::min(highZ, _rows - 1); ++z)
            for (int x = std::max(lowX, 0); x <= std::min(highX, _columns - 1); ++x)
                visit(static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(x));
    };
    // Each count goes one place up, so that summing turns counts into beginnings: counts of 2, 0
    // and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    _first.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1, 0);
    for (const PolygonBounds& box : bounds)
        squares(box, [&](std::size_t square) { ++_first[square + 1]; });
    for (std::size_t i = 1; i < _first.size(); ++i)
        _first[i] += _first[i - 1];
    _near.resize(_first.back());
    // A copy serves as the write positions, since `_first` must keep the beginnings. Polygons are
    // taken in rising order, which leaves each list in the mesh's order.
    std::vector<std::uint32_t> filled(_first.begin(), _first.end() - 1);
    for (std::uint32_t polygon = 0; polygon < bounds.size(); ++polygon)
        squares(bounds[polygon], [&](std::size_t square) { _near[filled[square]++] = polygon; });
}

std::span<const std::uint32_t> NavCells::At(float x, float z) const {
    const float column = std::floor((x - _minX) / kSide);
    const float row = std::floor((z - _minZ) / kSide);
    // Tested as floats, before a conversion that would be undefined for values out of range. The
    // negated form also turns away NaN.
    if (!(column >= 0 && column < static_cast<float>(_columns) && row >= 0 && row < static_cast<float>(_rows)))
        return {};
    const std::size_t square =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    return std::span(_near).subspan(_first[square], _first[square + 1] - _first[square]);
}

} // namespace Engine
