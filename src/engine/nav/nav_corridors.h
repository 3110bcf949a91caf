// The search for the polygons that a path crosses, over the mesh's links laid out once in arrays of their own: the
// very search of the navigation library, step for step and float for float, without looking each polygon and link up
// again wherever it is met.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class NavCorridors {
public:
    /// The mesh is read once, and must not change afterwards. `maxNodes` is the query's.
    NavCorridors(const dtNavMesh& mesh, const dtQueryFilter& filter, int maxNodes);

    /// The polygons from `start` to `end`, or to the polygon nearest to `endPosition` among those reached when `end`
    /// cannot be; returns how many it wrote into `corridor`, which keeps the first ones when the path is longer.
    int Find(dtPolyRef start, dtPolyRef end, const std::array<float, 3>& startPosition,
             const std::array<float, 3>& endPosition, std::span<dtPolyRef> corridor);

private:
    /// A link from a polygon, in the order of the mesh's own list.
    struct Link {
        dtPolyRef ref = 0;
        std::uint32_t polygon = 0;
        /// The side of the tile that it crosses to, for a link between tiles; the search keeps a node for each.
        std::uint8_t crossSide = 0;
        bool passes = false;
        /// The middle of the edge that leads to the neighbour.
        std::array<float, 3> middle{};
    };
    struct Polygon {
        dtPolyRef ref = 0;
        std::uint32_t firstLink = 0;
        std::uint32_t endLink = 0;
        float areaCost = 1;
    };
    struct Node {
        std::array<float, 3> position{};
        float cost = 0;
        float total = 0;
        /// The node it was reached from, plus one; 0 for the start.
        std::uint32_t parent = 0;
        std::uint32_t heapAt = 0;
        std::uint32_t search = 0;
        std::uint8_t flags = 0;
    };
    static constexpr std::uint32_t kSides = 4;

    std::uint32_t IndexOf(dtPolyRef ref) const;
    /// The node of a polygon entered from a side, made afresh the first time in a search; none once the search has
    /// made as many as the query may.
    Node* NodeAt(std::uint32_t slot);
    void BubbleUp(std::uint32_t at, std::uint32_t slot);
    void TrickleDown(std::uint32_t at, std::uint32_t slot);

    const dtNavMesh& _mesh;
    int _maxNodes;
    std::vector<std::uint32_t> _tileFirstPolygon;
    std::vector<Polygon> _polygons;
    std::vector<Link> _links;

    std::vector<Node> _nodes;
    std::uint32_t _search = 0;
    int _made = 0;
    std::vector<std::uint32_t> _heap;
    std::uint32_t _heapSize = 0;
};

} // namespace Engine
