// The walkable ground of a level: baked once from floor and obstacle boxes, then asked for points and paths.
// The ground is flat, at y = 0, and every point that comes back lies on it.
#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavCells;
class NavCorridors;

/// A rectangle of the ground plane (x and z), turned by `yaw` degrees about its centre.
struct NavBox {
    Vec2 min{};
    Vec2 max{};
    float yaw = 0;

    /// A point of the ground plane as seen from the centre, along the box's own sides.
    Vec2 ToLocal(Vec2 point) const;
    Vec2 HalfSize() const { return glm::abs(max - min) * 0.5f; }
};

/// A box that the search for a nearest point does not look through, with what testing a line against it takes worked
/// out once. Most of a prison's beds lie far from any one line: those are answered from a rectangle of the ground a
/// little larger than the box turned, which no line that touches the box can miss, and only the others are measured.
class NavWall {
public:
    explicit NavWall(const NavBox& box);

    /// Whether the line from `from` to `to` touches the box, as `Measure` says.
    bool Crosses(Vec2 from, Vec2 to) const {
        if (std::max(from.x, to.x) < _reachMin.x || std::min(from.x, to.x) > _reachMax.x ||
            std::max(from.y, to.y) < _reachMin.y || std::min(from.y, to.y) > _reachMax.y)
            return false;
        return Measure(from, to);
    }
    /// Measures the line in the box's own frame, whatever its place.
    bool Measure(Vec2 from, Vec2 to) const;

private:
    Vec2 ToLocal(Vec2 point) const;

    Vec2 _center{};
    Vec2 _half{};
    bool _turned = false;
    float _cos = 1;
    float _sin = 0;
    Vec2 _reachMin{};
    Vec2 _reachMax{};
};

/// Walkable are the floors without the obstacles and walls, shrunk by the agents' radius.
struct NavGeometry {
    std::vector<NavBox> floors;
    std::vector<NavBox> obstacles;
    /// Obstacles that the search for a nearest point does not look through, so nobody gets into bed from outside.
    std::vector<NavBox> walls;
    float agentRadius = 0.2f;
    float cellSize = 0.1f;
};

enum class NavPathStatus { Invalid, Partial, Complete };

struct NavPath {
    /// From the start to the end; empty when the path is invalid.
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;
};

class NavMesh {
public:
    /// How far from the mesh the ends of a path may lie.
    static constexpr float kSnapDistance = 3;

    /// Throws when there is no floor or the settings are out of range.
    static std::shared_ptr<NavMesh> Bake(const NavGeometry& geometry);

    /// The nearest walkable point, when there is one within `maxDistance` on the ground plane.
    std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) const;
    /// Plans between the walkable points nearest to both ends. A path to a place that cannot be reached is partial
    /// and ends as near to it as it can.
    NavPath CalculatePath(Vec3 from, Vec3 to) const;

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
        void operator()(NavCorridors* corridors) const;
        void operator()(NavCells* cells) const;
    };
    struct Spot {
        unsigned polygon = 0;
        Vec3 position{};
    };

    std::optional<Spot> Nearest(Vec3 position, float maxDistance) const;
    /// The search among the polygons around a point that lies off the mesh.
    std::optional<Spot> NearestAround(Vec3 position, float maxDistance) const;
    /// The walkable point under one or within a centimetre of it, as the lookup in the mesh's tree finds it.
    std::optional<Spot> Under(Vec3 position) const;
    /// The lookup in the tree itself.
    std::optional<Spot> InTree(Vec3 position) const;
    /// The same answer from the polygons of the point's square, when they settle it; false leaves it to the tree.
    bool AmongCells(Vec3 position, std::optional<Spot>& found) const;
    /// As `Under`, for a point close to one whose polygon is known: a point well inside that polygon or one across
    /// its edges can lie in no other, so only a point near their edges is looked up as `Under` does.
    std::optional<Spot> UnderNear(unsigned polygon, Vec3 position) const;
    /// The polygon's answer for a point well inside it, as the lookup in the tree would give it.
    std::optional<Spot> WellInside(unsigned polygon, Vec3 position) const;
    bool CrossesWall(Vec3 from, Vec3 to) const;
    bool InSight(const Spot& from, Vec3 to) const;
    /// Lays out what the lookups read of the mesh, once it is baked.
    void LayOutCells();

    /// A point off the mesh, by the bits of its x and z and of the distance searched.
    struct OffMesh {
        std::uint32_t x = 0;
        std::uint32_t z = 0;
        std::uint32_t maxDistance = 0;

        bool operator==(const OffMesh&) const = default;
    };
    struct OffMeshHash {
        std::size_t operator()(const OffMesh& key) const {
            return std::hash<std::uint64_t>()((std::uint64_t(key.x) << 32 | key.z) ^ std::uint64_t(key.maxDistance)
                                                                                         << 16);
        }
    };

    std::vector<NavWall> _walls;
    /// The answers for points off the mesh, which are searched for among the polygons around them. Most are the same
    /// few points again and again: a bed, which its sleeper walks to at night and leaves in the morning, all of them at
    /// once. The mesh never changes, so an answer kept is the answer that the search gives. The newer answers are kept
    /// in the first map and the older in the second, which is let go when the first one fills.
    mutable std::unordered_map<OffMesh, std::optional<Spot>, OffMeshHash> _recentOffMesh;
    mutable std::unordered_map<OffMesh, std::optional<Spot>, OffMeshHash> _olderOffMesh;
    std::unique_ptr<dtNavMesh, Free> _mesh;
    std::unique_ptr<dtNavMeshQuery, Free> _query;
    /// The search for the polygons between a path's ends; it keeps its nodes from one search to the next.
    std::unique_ptr<NavCorridors, Free> _corridors;
    /// The polygons near each square of the ground, for the lookups under a point.
    std::unique_ptr<NavCells, Free> _cells;

    friend struct NavMeshPeer;
};

} // namespace Engine
