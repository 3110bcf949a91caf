// The search for the polygons that a path crosses, over the mesh's links laid out once in arrays of their own: the
// very search of the navigation library, step for step and float for float, without looking each polygon and link up
// again wherever it is met.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_shape.h"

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

    /// Whether the point (x, z) lies at least `margin` inside a walkable polygon whose corners are all at one height
    /// and that height within `reach` of `y`, and within the agents' climb.
    bool FlatAndWellInside(dtPolyRef ref, const std::array<float, 3>& point, float margin, float reach) const;
    /// The polygons across the edges of one, with repeats, in the mesh's order.
    template <class Visit>
    bool AnyNeighbour(dtPolyRef ref, Visit visit) const {
        const Polygon& polygon = _polygons[IndexOf(ref)];
        for (std::uint32_t l = polygon.firstLink; l < polygon.endLink; ++l)
            if (_links[l].ref != 0 && visit(_links[l].ref))
                return true;
        return false;
    }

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
        /// Walkable, and all its corners at `height`.
        bool flat = false;
        float height = 0;
        /// The most that a point's height may differ from the polygon's for the point to be over it.
        float climb = 0;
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
    /// A node waiting in the open list, with its total as it was when put there or last lowered.
    struct Waiting {
        float total = 0;
        std::uint32_t slot = 0;
    };
    static constexpr std::uint32_t kSides = 4;

    std::uint32_t IndexOf(dtPolyRef ref) const;
    /// The node of a polygon entered from a side, made afresh the first time in a search; none once the search has
    /// made as many as the query may.
    Node* NodeAt(std::uint32_t slot);
    // The open list is the library's binary heap, so that nodes of equal totals come out in the same order. The
    // searches run in the frames that start the prisoners' stages, so its hot loops read the arrays unchecked.
    void BubbleUp(std::uint32_t at, Waiting waiting);
    void TrickleDown(std::uint32_t at, Waiting waiting);

    const dtNavMesh& _mesh;
    int _maxNodes;
    std::vector<std::uint32_t> _tileFirstPolygon;
    std::vector<Polygon> _polygons;
    /// Each polygon's shape, apart from what the search reads.
    std::vector<NavShape> _shapes;
    std::vector<Link> _links;

    std::vector<Node> _nodes;
    std::uint32_t _search = 0;
    int _made = 0;
    std::vector<Waiting> _heap;
    std::uint32_t _heapSize = 0;
};

} // namespace Engine
