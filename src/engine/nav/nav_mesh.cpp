#include "engine/nav/nav_mesh.h"

#include "engine/nav/nav_cells.h"
#include "engine/nav/nav_corridors.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <span>
#include <utility>

namespace Engine {
namespace {

constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxNearbyPolygons = 512;
constexpr int kMaxCorners = 256;
constexpr float kSearchHeight = 1;
/// How many answers for points off the mesh each of the two generations keeps: a prison has a few hundred beds.
constexpr std::size_t kOffMeshKept = 1024;
// Corners lie exactly on the rim of the mesh, where a ray could fall on either side.
constexpr float kRimMargin = 0.01f;
/// A point this far inside a polygon, a hundred times the rounding of a float a hundred metres out, lies in no other.
constexpr float kWellInside = 0.001f;
/// How far beyond its bounds a polygon is listed in the squares: beyond the reach of the tree's lookup, and by more
/// than the rounding of its bounds.
constexpr float kCellsReach = kRimMargin + 0.001f;
/// The nearest polygon found among a square's settles the lookup only when it is nearer than this: then it lies
/// among those that the tree weighs, and every polygon left out of the square lies farther.
constexpr float kSettled = 0.009f;
/// How much nearer than any other the nearest must be, above the rounding of the library's measure.
constexpr float kAheadBy = 1e-4f;
constexpr float kAheadOfOver = 1e-12f;
/// How far from the ground's height a point may be for its distances to be worked out on the ground plane.
constexpr float kLevel = 1e-5f;
/// More than a distance worked out here and the library's may differ, on a mesh within `kFarthest` of the origin.
constexpr float kRounding = 1e-4f;
constexpr float kFarthest = 100;
/// The most polygons of a square that are weighed; a square with more is left to the tree.
constexpr std::size_t kSquarePolygons = 32;

const dtQueryFilter kAnyPolygon;

} // namespace

Vec2 NavBox::ToLocal(Vec2 point) const {
    const Vec2 p = point - (min + max) * 0.5f;
    if (yaw == 0)
        return p;
    const float c = std::cos(yaw * kDegToRad);
    const float s = std::sin(yaw * kDegToRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

NavWall::NavWall(const NavBox& box)
    : _center((box.min + box.max) * 0.5f), _half(box.HalfSize()), _turned(box.yaw != 0),
      _cos(_turned ? std::cos(box.yaw * kDegToRad) : 1), _sin(_turned ? std::sin(box.yaw * kDegToRad) : 0) {
    // The box turned covers this much on either side of its centre. A line that touches it comes, in the rounding of
    // floats, within a few millionths of that; the margin is a thousand times as wide and still leaves the next bed
    // out.
    const Vec2 reach{std::abs(_cos) * _half.x + std::abs(_sin) * _half.y,
                     std::abs(_sin) * _half.x + std::abs(_cos) * _half.y};
    const Vec2 margin = Vec2(0.01f) + (glm::abs(_center) + reach) * 1e-4f;
    _reachMin = _center - reach - margin;
    _reachMax = _center + reach + margin;
}

// As NavBox::ToLocal, with the same floats.
Vec2 NavWall::ToLocal(Vec2 point) const {
    const Vec2 p = point - _center;
    if (!_turned)
        return p;
    return {p.x * _cos - p.y * _sin, p.x * _sin + p.y * _cos};
}

bool NavWall::Measure(Vec2 from, Vec2 to) const {
    const Vec3 start(ToLocal(from), 0);
    const Vec3 way = Vec3(ToLocal(to), 0) - start;
    const Vec3 half(_half, 1);
    const std::optional<float> hit = Bounds{-half, half}.Intersect({start, Normalized(way)});
    return hit && *hit <= glm::length(way);
}

void NavMesh::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::Free::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

void NavMesh::Free::operator()(NavCorridors* corridors) const {
    delete corridors;
}

void NavMesh::Free::operator()(NavCells* cells) const {
    delete cells;
}

void NavMesh::LayOutCells() {
    _cells.reset(new NavCells(*_mesh, kAnyPolygon, kCellsReach));
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) const {
    if (const std::optional<Spot> spot = Nearest(position, maxDistance))
        return spot->position;
    return std::nullopt;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Nearest(from, kSnapDistance);
    const std::optional<Spot> end = Nearest(to, kSnapDistance);
    if (!start || !end)
        return {};
    if (InSight(*start, end->position))
        return {{start->position, end->position}, NavPathStatus::Complete};

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    const int length =
        _corridors->Find(start->polygon, end->polygon, {start->position.x, start->position.y, start->position.z},
                         {end->position.x, end->position.y, end->position.z}, corridor);
    if (length == 0)
        return {};
    const dtPolyRef last = corridor[static_cast<std::size_t>(length - 1)];
    NavPath path{{}, last == end->polygon ? NavPathStatus::Complete : NavPathStatus::Partial};

    std::array<Vec3, kMaxCorners> corners;
    std::array<dtPolyRef, kMaxCorners> polygons;
    int found = 0;
    _query->findStraightPath(&start->position.x, &end->position.x, corridor.data(), length, &corners[0].x, nullptr,
                             polygons.data(), &found, kMaxCorners);
    if (found == 0)
        return {};

    // The search compares polygons, not lines, so it can bend in open ground. Such corners are cut out.
    const auto count = static_cast<std::size_t>(found);
    Spot anchor = *start;
    path.corners.push_back(anchor.position);
    for (std::size_t i = 1; i < count; ++i) {
        if (i + 1 < count && InSight(anchor, corners[i + 1]))
            continue;
        anchor = {polygons[i], {corners[i].x, 0, corners[i].z}};
        path.corners.push_back(anchor.position);
    }
    return path;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float maxDistance) const {
    position.y = 0;
    // Only points off the mesh are kept, so a point found among them needs no looking under it.
    const OffMesh key{std::bit_cast<std::uint32_t>(position.x), std::bit_cast<std::uint32_t>(position.z),
                      std::bit_cast<std::uint32_t>(maxDistance)};
    if (const auto recent = _recentOffMesh.find(key); recent != _recentOffMesh.end())
        return recent->second;
    if (const std::optional<Spot> spot = Under(position))
        return spot;
    std::optional<Spot> found;
    if (const auto older = _olderOffMesh.find(key); older != _olderOffMesh.end())
        found = older->second;
    else
        found = NearestAround(position, maxDistance);
    if (_recentOffMesh.size() == kOffMeshKept)
        _olderOffMesh = std::exchange(_recentOffMesh, {});
    _recentOffMesh.emplace(key, found);
    return found;
}

std::optional<NavMesh::Spot> NavMesh::NearestAround(Vec3 position, float maxDistance) const {
    std::array<dtPolyRef, kMaxNearbyPolygons> polygons;
    int count = 0;
    const Vec3 extents{maxDistance, kSearchHeight, maxDistance};
    _query->queryPolygons(&position.x, &extents.x, &kAnyPolygon, polygons.data(), &count, kMaxNearbyPolygons);

    // A point behind a wall is taken only when there is no other.
    std::optional<Spot> best;
    std::pair<bool, float> bestRank;
    for (const dtPolyRef polygon : std::span(polygons).first(static_cast<std::size_t>(count))) {
        Spot spot{polygon};
        _query->closestPointOnPolyBoundary(polygon, &position.x, &spot.position.x);
        spot.position.y = 0;
        const float distance = glm::distance(spot.position, position);
        if (distance > maxDistance || (best && std::pair(false, distance) >= bestRank))
            continue;
        if (const std::pair rank(CrossesWall(position, spot.position), distance); !best || rank < bestRank) {
            best = spot;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<NavMesh::Spot> NavMesh::Under(Vec3 position) const {
    std::optional<Spot> spot;
    if (!AmongCells(position, spot))
        spot = InTree(position);
    return spot;
}

std::optional<NavMesh::Spot> NavMesh::InTree(Vec3 position) const {
    const Vec3 extents{kRimMargin, kSearchHeight, kRimMargin};
    Spot spot;
    _query->findNearestPoly(&position.x, &extents.x, &kAnyPolygon, &spot.polygon, &spot.position.x);
    spot.position.y = 0;
    if (spot.polygon == 0 || glm::distance(spot.position, position) > kRimMargin)
        return std::nullopt;
    return spot;
}

// The lookup in the tree weighs the polygons whose bounds come within `kRimMargin` of the point, measures each by the
// library's own closest point on it, and keeps the first that it finds nearest. Those that come that near are all in
// the point's square. Over flat ground at the point's height, the distance to each of them worked out here is the
// library's to within the rounding, so only those that come within twice the rounding of the nearest can be nearest
// or tie, and only those are measured by the library. When one polygon is nearer than all others by more than the
// rounding and within `kSettled`, it is among those that the tree weighs, nearer than any that it weighs, and the one
// that it keeps, wherever it stands in its order; its point is the library's own.
bool NavMesh::AmongCells(Vec3 position, std::optional<Spot>& found) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return false;
    const std::span<const std::uint32_t> near = _cells->At(position.x, position.z);
    if (near.empty()) {
        found = std::nullopt;
        return true;
    }
    if (near.size() > kSquarePolygons)
        return false;
    std::array<float, kSquarePolygons> rough;
    float roughNearest = FLT_MAX;
    bool level = _cells->Farthest() <= kFarthest;
    for (std::size_t i = 0; i < near.size(); ++i) {
        const NavCells::Polygon& polygon = (*_cells)[near[i]];
        if (!level || !polygon.flat || !(std::abs(position.y - polygon.height) <= kLevel) ||
            !(kLevel < polygon.climb)) {
            // Measured by the library, every one.
            std::fill_n(rough.begin(), near.size(), 0.0f);
            roughNearest = 0;
            level = false;
            break;
        }
        rough[i] = polygon.shape.Distance(position.x, position.z);
        roughNearest = std::min(roughNearest, rough[i]);
    }
    // A point over one polygon by the library's own test, and clear of all the others, is that polygon's at no
    // distance, with the point itself on it, as the library would measure it.
    if (level && roughNearest == 0) {
        std::size_t over = 0;
        int within = 0;
        for (std::size_t i = 0; i < near.size(); ++i)
            if (rough[i] <= 2 * kRounding) {
                over = i;
                ++within;
            }
        if (const NavCells::Polygon& polygon = (*_cells)[near[over]];
            within == 1 && polygon.shape.Over(position.x, position.z)) {
            const Spot spot{polygon.ref, {position.x, 0, position.z}};
            found = glm::distance(spot.position, position) > kRimMargin ? std::nullopt : std::optional(spot);
            return true;
        }
    }

    float nearest = FLT_MAX;
    float next = FLT_MAX;
    Spot spot;
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (rough[i] > roughNearest + 2 * kRounding)
            continue;
        const NavCells::Polygon& polygon = (*_cells)[near[i]];
        std::array<float, 3> closest{};
        bool over = false;
        if (dtStatusFailed(_query->closestPointOnPoly(polygon.ref, &position.x, closest.data(), &over)))
            return false;
        const Vec3 apart = position - Vec3(closest[0], closest[1], closest[2]);
        float distance = 0;
        if (over) {
            // Over a polygon, only the height beyond the climb counts.
            distance = std::abs(apart.y) - polygon.climb;
            distance = distance > 0 ? distance * distance : 0;
        } else {
            distance = apart.x * apart.x + apart.y * apart.y + apart.z * apart.z;
        }
        if (distance < nearest) {
            next = nearest;
            nearest = distance;
            spot = {polygon.ref, {closest[0], 0, closest[2]}};
        } else {
            next = std::min(next, distance);
        }
    }
    if (!(nearest < kSettled * kSettled) || !(next > nearest * (1 + kAheadBy) + kAheadOfOver))
        return false;
    found = glm::distance(spot.position, position) > kRimMargin ? std::nullopt : std::optional(spot);
    return true;
}

std::optional<NavMesh::Spot> NavMesh::UnderNear(unsigned polygon, Vec3 position) const {
    if (polygon == 0)
        return Under(position);
    std::optional<Spot> spot = WellInside(polygon, position);
    if (spot || _corridors->AnyNeighbour(
                    polygon, [&](unsigned neighbour) { return (spot = WellInside(neighbour, position)).has_value(); }))
        return spot;
    return Under(position);
}

// The lookup in the tree weighs every polygon near the point and keeps the first that it finds nearest, and a point
// over a polygon is at no distance from it. A point well inside one polygon of the flat ground is over none of the
// others and on none of their edges, so that polygon is the one kept, and the point on it is the point itself at the
// polygon's height, which the spot leaves out.
std::optional<NavMesh::Spot> NavMesh::WellInside(unsigned polygon, Vec3 position) const {
    if (!_corridors->FlatAndWellInside(polygon, {position.x, position.y, position.z}, kWellInside, kSearchHeight))
        return std::nullopt;
    const Spot spot{polygon, {position.x, 0, position.z}};
    if (glm::distance(spot.position, position) > kRimMargin)
        return std::nullopt;
    return spot;
}

bool NavMesh::CrossesWall(Vec3 from, Vec3 to) const {
    return std::ranges::any_of(_walls, [&](const NavWall& wall) {
        return wall.Crosses({from.x, from.z}, {to.x, to.z});
    });
}

bool NavMesh::InSight(const Spot& from, Vec3 to) const {
    const float distance = glm::distance(from.position, to);
    if (distance <= kRimMargin)
        return true;
    const Vec3 step = (to - from.position) * (kRimMargin / distance);
    const std::optional<Spot> origin = UnderNear(from.polygon, from.position + step);
    if (!origin)
        return false;
    const Vec3 target = to - step;
    dtRaycastHit hit{};
    const dtStatus status = _query->raycast(origin->polygon, &origin->position.x, &target.x, &kAnyPolygon, 0, &hit);
    return dtStatusSucceed(status) && hit.t >= 1;
}

} // namespace Engine
