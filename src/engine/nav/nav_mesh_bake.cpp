// Baking: the boxes are painted into a grid of cells, which Recast turns into polygons tile by tile.
#include "engine/nav/nav_mesh.h"

#include "engine/core/error.h"
#include "engine/nav/nav_corridors.h"

#include <glm/ext/vector_int2.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

namespace Engine {
namespace {

constexpr int kTileCells = 64;
// A 32-bit Detour reference holds the tile, the polygon and at least 10 bits of salt. 4096 tiles
// take 12 bits and 1024 polygons 10, which leaves exactly 10, so raising either limit makes the
// mesh's init fail.
constexpr int kMaxTiles = 1 << 12;
constexpr int kMaxTilePolygons = 1 << 10;
constexpr int kSearchNodes = 8192;
constexpr float kMaxEdgeErrorCells = 1.1f;
constexpr int kMergedRegionCells = kTileCells * kTileCells;
// In square world units, measured after the ground has been eroded by the agent's radius.
constexpr float kSmallestPatchArea = 3;
// The ground is flat, so heights only have to be consistent. The floor is the top of a span one cell thick.
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 3;
constexpr unsigned short kWalkableFlag = 1;

void Require(bool done, const char* problem) {
    if (!done)
        throw Error(std::string("The navigation mesh cannot be baked: ") + problem + ".");
}

// Half the size of the upright rectangle around a turned one.
Vec2 Reach(Vec2 half, float yaw) {
    // A half size of (2, 1) turned by 90 degrees reaches (1, 2); the absolute values keep it
    // positive at any yaw.
    const float c = std::abs(std::cos(yaw * kDegToRad));
    const float s = std::abs(std::sin(yaw * kDegToRad));
    return {half.x * c + half.y * s, half.x * s + half.y * c};
}

// A map of open cells over the rectangle around the floors, extended to whole tiles. The y of its
// vectors is the world's z.
class Grid {
public:
    explicit Grid(const NavGeometry& geometry) : _cellSize(geometry.cellSize) {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high = -low;
        for (const NavBox& floor : geometry.floors) {
            const Vec2 centre = (floor.min + floor.max) * 0.5f;
            low = glm::min(low, centre - Reach(floor.HalfSize(), floor.yaw));
            high = glm::max(high, centre + Reach(floor.HalfSize(), floor.yaw));
        }
        _origin = low;
        // With cells of 0.25 a tile is 16 wide: 40 units take floor(2.5) + 1 = 3 tiles, and
        // exactly 32 take 3 as well, so the far edge still falls in a tile. The limit is checked
        // while the counts are floats, before a huge one could overflow the integers.
        const Vec2 tiles = glm::floor((high - low) / (_cellSize * kTileCells)) + 1.0f;
        Require(tiles.x * tiles.y <= kMaxTiles, "the floors cover too much ground");
        _tiles = glm::ivec2(tiles);
        _size = _tiles * kTileCells;
        _open.resize(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y));
        // The later paint wins, so floors go first and what blocks them after.
        for (const NavBox& floor : geometry.floors)
            Paint(floor, true);
        for (const NavBox& obstacle : geometry.obstacles)
            Paint(obstacle, false);
        for (const NavBox& wall : geometry.walls)
            Paint(wall, false);
    }

    Vec2 Origin() const { return _origin; }
    glm::ivec2 Tiles() const { return _tiles; }
    // Cells off the grid count as closed, since BakeTile also asks for the border around the
    // outermost tiles.
    bool IsOpen(int x, int z) const { return x >= 0 && z >= 0 && x < _size.x && z < _size.y && _open[Index(x, z)]; }

private:
    std::size_t Index(int x, int z) const { return static_cast<std::size_t>(z * _size.x + x); }

    void Paint(const NavBox& box, bool open) {
        // A wall thinner than a cell must still close every cell that it crosses, and floors must meet with no seam.
        constexpr float kThinnestCells = 0.75f;
        constexpr float kSeam = 1e-3f;
        // A cell's centre is at most about 0.71 cells from a line that crosses the cell, so a half
        // width of 0.75 cells reaches it at any yaw.
        const Vec2 half = glm::max(box.HalfSize() + kSeam, _cellSize * kThinnestCells);
        const Vec2 centre = (box.min + box.max) * 0.5f - _origin;
        const Vec2 last(_size - 1);
        // Clamping before the conversion keeps the indices on the grid, even for a box that lies
        // partly or wholly off it.
        const glm::ivec2 low(glm::clamp((centre - Reach(half, box.yaw)) / _cellSize, Vec2(0), last));
        const glm::ivec2 high(glm::clamp((centre + Reach(half, box.yaw)) / _cellSize, Vec2(0), last));
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p = box.ToLocal(_origin + (Vec2(x, z) + 0.5f) * _cellSize);
                if (std::abs(p.x) <= half.x && std::abs(p.y) <= half.y)
                    _open[Index(x, z)] = open;
            }
        }
    }

    float _cellSize;
    Vec2 _origin{};
    glm::ivec2 _tiles{};
    glm::ivec2 _size{};
    std::vector<bool> _open;
};

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*)) {
    // The release also runs when a later Require throws, so a failed bake frees Recast's objects.
    Require(object != nullptr, "out of memory");
    return {object, release};
}

void AddPolygons(dtNavMesh& mesh, rcPolyMesh& polygons, glm::ivec2 tile, float agentRadius) {
    // A default Detour filter passes a polygon only if it has a flag from the filter's mask, so
    // these must be set before the tile data is made; CloseIfPocket later takes them away.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = kHeadroomCells * kCellHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kCellHeight;
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(polygons.npolys <= kMaxTilePolygons && dtCreateNavMeshData(&params, &data, &size),
            "a tile is too detailed");
    // With DT_TILE_FREE_DATA the mesh owns the data only once the tile is accepted; after a
    // refusal it has to be freed here.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Require(false, "a tile was refused");
    }
}

void BakeTile(dtNavMesh& mesh, const Grid& grid, glm::ivec2 tile, const NavGeometry& geometry) {
    const float cell = geometry.cellSize;
    const int radius = static_cast<int>(std::lround(geometry.agentRadius / cell));
    // Recast erodes by whole cells. A radius of 0.35 over cells of 0.25 is 1.4 and becomes 1,
    // which gives a border of 4 and a side of 64 + 8 = 72. The border lets erosion see the
    // neighbours' cells, so that the ground does not shrink at the seams between tiles.
    const int border = radius + 3;
    const int side = kTileCells + 2 * border;
    const glm::ivec2 first = tile * kTileCells - border;
    const Vec2 corner = grid.Origin() + Vec2(first) * cell;
    // One cell below the ground, so that the span from 0 to 1 added below has its top at height 0.
    const Vec3 low{corner.x, -kCellHeight, corner.y};
    const Vec3 high = low + Vec3(static_cast<float>(side) * cell, 1, static_cast<float>(side) * cell);

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, side, side, &low.x, &high.x, cell, kCellHeight), "out of memory");
    bool any = false;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
            if (grid.IsOpen(first.x + x, first.y + z))
                any |= rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1);
    if (!any)
        return;

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    // Erosion has to come before the regions, which are built from the area it leaves. Monotone
    // regions need no distance field. The minimum region size of 0 drops nothing here; small
    // patches are judged later, across tiles.
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *open) &&
                rcErodeWalkableArea(&context, radius, *open) &&
                rcBuildRegionsMonotone(&context, *open, border, 0, kMergedRegionCells) &&
                rcBuildContours(&context, *open, kMaxEdgeErrorCells, 0, *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "Recast failed on a tile");
    // Erosion may leave no polygon of narrow ground, and Detour makes no tile data without
    // vertices, which would fail the whole bake.
    if (polygons->npolys > 0)
        AddPolygons(mesh, *polygons, tile, geometry.agentRadius);
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    float twice = 0;
    for (int i = 0; i < polygon.vertCount; ++i) {
        const float* a = &tile.verts[3 * polygon.verts[i]];
        const float* b = &tile.verts[3 * polygon.verts[(i + 1) % polygon.vertCount]];
        // A 2 by 3 rectangle sums to 12 or -12, depending on its winding, and gives an area of 6.
        twice += a[0] * b[2] - b[0] * a[2];
    }
    return std::abs(twice) / 2;
}

// Closes the patch of ground around a polygon when it is too small to be meant for walking.
void CloseIfPocket(dtNavMesh& mesh, dtPolyRef seed, std::unordered_set<dtPolyRef>& seen) {
    // The list serves as a queue and grows while it is walked, hence the index. `seen` already
    // holds the seed and gets each neighbour before it is queued, so a polygon is counted once.
    std::vector<dtPolyRef> patch{seed};
    float area = 0;
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(patch[i], &tile, &polygon);
        area += AreaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            if (seen.insert(tile->links[link].ref).second)
                patch.push_back(tile->links[link].ref);
    }
    // Polygons without flags stay in the mesh but fail the filter. A patch of 2 by 1.5 is just
    // large enough to stay open.
    if (area < kSmallestPatchArea)
        for (const dtPolyRef polygon : patch)
            mesh.setPolyFlags(polygon, 0);
}

// A gap between furniture and a wall must not pass for the nearest walkable point.
void ClosePockets(dtNavMesh& mesh) {
    std::unordered_set<dtPolyRef> seen;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        // Detour's public getTile is the const one. An unused slot has no header, as where
        // BakeTile added nothing.
        const dtMeshTile* tile = std::as_const(mesh).getTile(i);
        for (int j = 0; tile->header && j < tile->header->polyCount; ++j)
            if (const dtPolyRef polygon = mesh.getPolyRefBase(tile) + static_cast<dtPolyRef>(j);
                seen.insert(polygon).second)
                CloseIfPocket(mesh, polygon, seen);
    }
}

} // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry) {
    // Grid needs a floor to get its bounds and divides by the cell size, so both are checked
    // before it is made.
    Require(!geometry.floors.empty(), "there is no floor");
    Require(geometry.cellSize > 0 && geometry.agentRadius >= 0, "the cell size or the agent radius is out of range");
    const Grid grid(geometry);

    dtNavMeshParams params{};
    params.orig[0] = grid.Origin().x;
    params.orig[2] = grid.Origin().y;
    params.tileWidth = params.tileHeight = kTileCells * geometry.cellSize;
    params.maxTiles = grid.Tiles().x * grid.Tiles().y;
    params.maxPolys = kMaxTilePolygons;

    auto result = std::make_shared<NavMesh>();
    result->_mesh.reset(dtAllocNavMesh());
    result->_query.reset(dtAllocNavMeshQuery());
    Require(result->_mesh && result->_query && dtStatusSucceed(result->_mesh->init(&params)), "out of memory");
    for (int z = 0; z < grid.Tiles().y; ++z)
        for (int x = 0; x < grid.Tiles().x; ++x)
            BakeTile(*result->_mesh, grid, {x, z}, geometry);
    // Links across tile edges are complete only when the last tile is in; earlier, ground that
    // goes on next door could look like a pocket.
    ClosePockets(*result->_mesh);
    for (const NavBox& wall : geometry.walls)
        result->_walls.emplace_back(wall);
    Require(dtStatusSucceed(result->_query->init(result->_mesh.get(), kSearchNodes)), "out of memory");
    // The queries pass every walkable polygon, as a filter left as it is made does.
    result->_corridors.reset(new NavCorridors(*result->_mesh, dtQueryFilter(), kSearchNodes));
    result->LayOutCells();
    return result;
}

} // namespace Engine
