#include "engine/nav/nav_cells.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Engine {
namespace {

bool Passes(const dtQueryFilter& filter, const dtPoly& polygon) {
    return (polygon.flags & filter.getIncludeFlags()) != 0 && (polygon.flags & filter.getExcludeFlags()) == 0;
}

} // namespace

NavCells::NavCells(const dtNavMesh& mesh, const dtQueryFilter& filter, float reach) {
    std::vector<Near> polygons;
    float maxX = -FLT_MAX;
    float maxZ = -FLT_MAX;
    _minX = _minZ = FLT_MAX;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            if (!Passes(filter, polygon))
                continue;
            Near& near = polygons.emplace_back();
            near.ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            near.climb = tile->header->walkableClimb;
            near.minX = near.minZ = FLT_MAX;
            near.maxX = near.maxZ = -FLT_MAX;
            for (int i = 0; i < polygon.vertCount; ++i) {
                const float* corner = &tile->verts[3 * polygon.verts[i]];
                near.minX = std::min(near.minX, corner[0]);
                near.maxX = std::max(near.maxX, corner[0]);
                near.minZ = std::min(near.minZ, corner[2]);
                near.maxZ = std::max(near.maxZ, corner[2]);
            }
            _minX = std::min(_minX, near.minX - reach);
            _minZ = std::min(_minZ, near.minZ - reach);
            maxX = std::max(maxX, near.maxX + reach);
            maxZ = std::max(maxZ, near.maxZ + reach);
        }
    }
    if (polygons.empty())
        return;
    _columns = static_cast<int>(std::floor((maxX - _minX) / kSide)) + 1;
    _rows = static_cast<int>(std::floor((maxZ - _minZ) / kSide)) + 1;

    // A point within `reach` of a polygon's bounds falls in a square between those of the widened bounds' corners,
    // as the squares are counted the same way for both.
    const auto squares = [&](const Near& near, auto visit) {
        const int lowX = static_cast<int>(std::floor((near.minX - reach - _minX) / kSide));
        const int highX = static_cast<int>(std::floor((near.maxX + reach - _minX) / kSide));
        const int lowZ = static_cast<int>(std::floor((near.minZ - reach - _minZ) / kSide));
        const int highZ = static_cast<int>(std::floor((near.maxZ + reach - _minZ) / kSide));
        for (int z = std::max(lowZ, 0); z <= std::min(highZ, _rows - 1); ++z)
            for (int x = std::max(lowX, 0); x <= std::min(highX, _columns - 1); ++x)
                visit(static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(x));
    };
    _first.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1, 0);
    for (const Near& near : polygons)
        squares(near, [&](std::size_t square) { ++_first[square + 1]; });
    for (std::size_t i = 1; i < _first.size(); ++i)
        _first[i] += _first[i - 1];
    _near.resize(_first.back());
    std::vector<std::uint32_t> filled(_first.begin(), _first.end() - 1);
    for (const Near& near : polygons)
        squares(near, [&](std::size_t square) { _near[filled[square]++] = near; });
}

std::span<const NavCells::Near> NavCells::At(float x, float z) const {
    const float column = std::floor((x - _minX) / kSide);
    const float row = std::floor((z - _minZ) / kSide);
    if (!(column >= 0 && column < static_cast<float>(_columns) && row >= 0 && row < static_cast<float>(_rows)))
        return {};
    const std::size_t square =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    return std::span(_near).subspan(_first[square], _first[square + 1] - _first[square]);
}

} // namespace Engine
