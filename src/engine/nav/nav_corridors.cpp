/*
 * Finds corridors of polygons through a Detour mesh with an A* search over a flat copy of its
 * polygons and links. The constructor numbers the polygons across all tiles and works out filter
 * results, area costs and edge middles once, so later changes to the mesh or filter are not seen.
 * A polygon has `kSides` node slots, and dividing a slot by `kSides` gives back the polygon.
 * `Find` reuses the nodes and heap held by the object, so searches on one object must not overlap.
 */
#include "engine/nav/nav_corridors.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The search's weight on the distance still to go, a little under one so that it never overestimates.
constexpr float kHeuristicScale = 0.999f;
// A node with neither flag has not been reached in this search. Open means that it waits in the
// heap, closed that it has been expanded.
constexpr std::uint8_t kOpen = 1;
constexpr std::uint8_t kClosed = 2;

float Distance(const std::array<float, 3>& from, const std::array<float, 3>& to) {
    const float dx = to[0] - from[0];
    const float dy = to[1] - from[1];
    const float dz = to[2] - from[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool PolygonPasses(const dtQueryFilter& filter, const dtPoly& polygon) {
    return (polygon.flags & filter.getIncludeFlags()) != 0 && (polygon.flags & filter.getExcludeFlags()) == 0;
}

// The middle of the edge between two polygons, by the first link between them, narrowed to the part of the edge
// that the neighbour shares where the link crosses into another tile.
std::array<float, 3> EdgeMiddle(const dtMeshTile& tile, const dtPoly& from, dtPolyRef to) {
    const dtLink* link = nullptr;
    for (unsigned i = from.firstLink; i != DT_NULL_LINK && !link; i = tile.links[i].next)
        if (tile.links[i].ref == to)
            link = &tile.links[i];
    // `to` must be a neighbour that `from` links to, or there is no link to read here. Two links
    // to the same neighbour get the same middle, that of the first.
    const float* first = &tile.verts[3 * from.verts[link->edge]];
    // The remainder joins the last edge to the first corner: edge 3 of a quad runs from corner 3
    // to corner 0.
    const float* second = &tile.verts[3 * from.verts[(link->edge + 1) % from.vertCount]];
    std::array<float, 3> left{first[0], first[1], first[2]};
    std::array<float, 3> right{second[0], second[1], second[2]};
    // Side 0xff marks a link inside one tile, which spans the whole edge. Otherwise `bmin` and
    // `bmax` give the shared part in 255ths: on an edge from x = 0 to 10, 0 and 51 keep 0 to 2,
    // with the middle at 1.
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        constexpr float kStep = 1.0f / 255.0f;
        const float low = static_cast<float>(link->bmin) * kStep;
        const float high = static_cast<float>(link->bmax) * kStep;
        for (int i = 0; i < 3; ++i) {
            left[i] = first[i] + (second[i] - first[i]) * low;
            right[i] = first[i] + (second[i] - first[i]) * high;
        }
    }
    return {(left[0] + right[0]) * 0.5f, (left[1] + right[1]) * 0.5f, (left[2] + right[2]) * 0.5f};
}

} // namespace

NavCorridors::NavCorridors(const dtNavMesh& mesh, const dtQueryFilter& filter, int maxNodes)
    : _mesh(mesh), _maxNodes(maxNodes) {
    // Running totals of the tiles' polygon counts: counts of 3, 0 and 5 give 0, 3, 3, 8, so
    // polygon 1 of tile 2 has index 4. They must be complete before the links are laid out, as a
    // link may lead to a later tile.
    _tileFirstPolygon.resize(static_cast<std::size_t>(mesh.getMaxTiles()) + 1);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        const int count = tile->header ? tile->header->polyCount : 0;
        _tileFirstPolygon[static_cast<std::size_t>(t) + 1] =
            _tileFirstPolygon[static_cast<std::size_t>(t)] + static_cast<std::uint32_t>(count);
    }
    _polygons.resize(_tileFirstPolygon.back());
    _shapes.resize(_polygons.size());
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            const std::uint32_t index = _tileFirstPolygon[static_cast<std::size_t>(t)] + static_cast<std::uint32_t>(p);
            Polygon& laid = _polygons[index];
            laid.ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            laid.areaCost = filter.getAreaCost(polygon.getArea());
            laid.climb = tile->header->walkableClimb;
            laid.height = tile->verts[3 * polygon.verts[0] + 1];
            // A polygon that the filter refuses never counts as flat, so `FlatAndWellInside`
            // refuses it too.
            laid.flat = polygon.getType() == DT_POLYTYPE_GROUND && PolygonPasses(filter, polygon);
            for (int i = 0; i < polygon.vertCount; ++i)
                laid.flat = laid.flat && tile->verts[3 * polygon.verts[i] + 1] == laid.height;
            _shapes[index] = NavShape(*tile, polygon);
            // A polygon's links lie side by side from `firstLink` up to, but not including,
            // `endLink`.
            laid.firstLink = static_cast<std::uint32_t>(_links.size());
            for (unsigned i = polygon.firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
                const dtLink& link = tile->links[i];
                Link& next = _links.emplace_back();
                next.ref = link.ref;
                // A link without a target keeps its place in the list, and `Find` passes over it.
                if (link.ref == 0)
                    continue;
                const dtMeshTile* neighbourTile = nullptr;
                const dtPoly* neighbour = nullptr;
                mesh.getTileAndPolyByRefUnsafe(link.ref, &neighbourTile, &neighbour);
                next.polygon = IndexOf(link.ref);
                // Detour numbers the sides of a tile border from 0 to 7; halving gives 0 to 3, so
                // side 4 becomes 2. Links within a tile share slot 0.
                next.crossSide = link.side != 0xff ? link.side >> 1 : 0;
                next.passes = PolygonPasses(filter, *neighbour);
                next.middle = EdgeMiddle(*tile, polygon, link.ref);
            }
            laid.endLink = static_cast<std::uint32_t>(_links.size());
        }
    }
    _nodes.resize(_polygons.size() * kSides);
    // An open node waits in the heap only once and a search makes at most `maxNodes` nodes, so the
    // heap cannot outgrow this.
    _heap.resize(static_cast<std::size_t>(maxNodes) + 1);
}

bool NavCorridors::FlatAndWellInside(dtPolyRef ref, const std::array<float, 3>& point, float margin,
                                     float reach) const {
    const std::uint32_t index = IndexOf(ref);
    const Polygon& polygon = _polygons[index];
    // On a flat polygon one height serves for every point. The smaller limit decides: with a climb
    // of 0.9 and a reach of 0.5, a point 0.6 above is refused. The negated form refuses NaN as
    // well.
    if (!polygon.flat || !(std::abs(point[1] - polygon.height) <= std::min(polygon.climb, reach)))
        return false;
    return _shapes[index].WellInside(point[0], point[2], margin);
}

// Reads only the tile and polygon numbers out of the reference and does not check that it is still
// valid; the caller must pass one from this mesh.
std::uint32_t NavCorridors::IndexOf(dtPolyRef ref) const {
    return _tileFirstPolygon[_mesh.decodePolyIdTile(ref)] + _mesh.decodePolyIdPoly(ref);
}

// Returns the slot's node, resetting it when this search first touches it, so that no search has
// to clear all nodes. Gives null once `_maxNodes` nodes are made, though nodes made earlier are
// still returned.
NavCorridors::Node* NavCorridors::NodeAt(std::uint32_t slot) {
    Node* node = _nodes.data() + slot;
    if (node->search == _search)
        return node;
    if (_made >= _maxNodes)
        return nullptr;
    ++_made;
    *node = {};
    node->search = _search;
    return node;
}

// Carries a gap upwards instead of swapping: larger parents move down, and `waiting` is written
// once at the end. From index 4 the way leads to 1 and then 0. Each entry moved updates its node's
// `heapAt`, which `Find` needs to raise an entry already in the heap.
void NavCorridors::BubbleUp(std::uint32_t at, Waiting waiting) {
    Waiting* heap = _heap.data();
    Node* nodes = _nodes.data();
    while (at > 0) {
        const std::uint32_t parent = (at - 1) / 2;
        if (!(heap[parent].total > waiting.total))
            break;
        heap[at] = heap[parent];
        nodes[heap[at].slot].heapAt = at;
        at = parent;
    }
    heap[at] = waiting;
    nodes[waiting.slot].heapAt = at;
}

// Moves the gap all the way down along the smaller children without looking at `waiting`, then
// lets `BubbleUp` lift that to its place.
void NavCorridors::TrickleDown(std::uint32_t at, Waiting waiting) {
    Waiting* heap = _heap.data();
    Node* nodes = _nodes.data();
    for (std::uint32_t child = at * 2 + 1; child < _heapSize; child = at * 2 + 1) {
        if (child + 1 < _heapSize && heap[child].total > heap[child + 1].total)
            ++child;
        heap[at] = heap[child];
        nodes[heap[at].slot].heapAt = at;
        at = child;
    }
    BubbleUp(at, waiting);
}

// Returns how many references were written, which is 0 only when `corridor` has no room. If the
// end cannot be reached, the corridor leads to the reached polygon whose entry point lies nearest
// to the end, so a caller has to compare the last reference with `end`.
int NavCorridors::Find(dtPolyRef start, dtPolyRef end, const std::array<float, 3>& startPosition,
                       const std::array<float, 3>& endPosition, std::span<dtPolyRef> corridor) {
    if (corridor.empty())
        return 0;
    if (start == end) {
        corridor[0] = start;
        return 1;
    }
    // When the counter wraps round to 0, old stamps could match new search numbers, so all are
    // cleared and counting restarts at 1.
    if (++_search == 0) {
        for (Node& node : _nodes)
            node.search = 0;
        _search = 1;
    }
    _made = 0;
    _heapSize = 0;

    Node* const nodes = _nodes.data();
    const Polygon* const polygons = _polygons.data();
    const Link* const links = _links.data();
    const std::uint32_t endPolygon = IndexOf(end);
    const std::uint32_t startSlot = IndexOf(start) * kSides;
    Node& first = *NodeAt(startSlot);
    first.position = startPosition;
    first.total = Distance(startPosition, endPosition) * kHeuristicScale;
    first.flags = kOpen;
    ++_heapSize;
    BubbleUp(0, {first.total, startSlot});

    std::uint32_t lastBest = startSlot;
    float lastBestCost = first.total;
    while (_heapSize > 0) {
        // Read before `TrickleDown` overwrites the top of the heap.
        const std::uint32_t bestSlot = _heap[0].slot;
        --_heapSize;
        TrickleDown(0, _heap[_heapSize]);
        Node& best = nodes[bestSlot];
        best.flags = static_cast<std::uint8_t>((best.flags & ~kOpen) | kClosed);
        const std::uint32_t bestPolygon = bestSlot / kSides;
        // The search stops when the end is taken from the heap, not when it is first reached,
        // since a cheaper way may still turn up in between.
        if (bestPolygon == endPolygon) {
            lastBest = bestSlot;
            break;
        }
        const Polygon& from = polygons[bestPolygon];
        const dtPolyRef parentRef = best.parent ? polygons[(best.parent - 1) / kSides].ref : 0;
        for (const Link* link = links + from.firstLink; link != links + from.endLink; ++link) {
            if (link->ref == 0 || link->ref == parentRef || !link->passes)
                continue;
            const std::uint32_t slot = link->polygon * kSides + link->crossSide;
            Node* neighbour = NodeAt(slot);
            // With the nodes used up the loop goes on, because neighbours that already have a node
            // can still get a cheaper way.
            if (!neighbour)
                continue;
            // The position is fixed by the first link that reaches the node; a cheaper way found
            // later keeps it.
            if (neighbour->flags == 0)
                neighbour->position = link->middle;

            // The step crosses the polygon being left, so that polygon's area cost applies.
            const float step = Distance(best.position, neighbour->position) * from.areaCost;
            float cost = 0;
            float heuristic = 0;
            // Into the last polygon the remaining distance is a real cost and nothing is left to
            // estimate. With a cost so far of 4, a step of 2, a distance of 3 and area cost 1, the
            // total is 9; elsewhere the same distance gives 6 + 2.997.
            if (link->polygon == endPolygon) {
                const float last = Distance(neighbour->position, endPosition) * polygons[link->polygon].areaCost;
                cost = best.cost + step + last;
            } else {
                cost = best.cost + step;
                heuristic = Distance(neighbour->position, endPosition) * kHeuristicScale;
            }
            const float total = cost + heuristic;
            if ((neighbour->flags & (kOpen | kClosed)) != 0 && total >= neighbour->total)
                continue;

            // Stored as slot plus one, so that 0 can mean no parent.
            neighbour->parent = bestSlot + 1;
            // A closed node that gets a cheaper way is opened again.
            neighbour->flags = static_cast<std::uint8_t>(neighbour->flags & ~kClosed);
            neighbour->cost = cost;
            neighbour->total = total;
            if (neighbour->flags & kOpen) {
                // The total has only fallen, so the entry can only need to rise.
                BubbleUp(neighbour->heapAt, {total, slot});
            } else {
                neighbour->flags |= kOpen;
                ++_heapSize;
                BubbleUp(_heapSize - 1, {total, slot});
            }
            // The end polygon has an estimate of 0, so once reached it stays the best even if the
            // heap then runs dry.
            if (heuristic < lastBestCost) {
                lastBestCost = heuristic;
                lastBest = slot;
            }
        }
    }

    // The whole length first; a corridor too long for the room keeps its first polygons.
    std::size_t length = 0;
    for (std::uint32_t at = lastBest + 1; at != 0; at = nodes[at - 1].parent)
        ++length;
    std::uint32_t at = lastBest + 1;
    std::size_t written = length;
    // Steps back from the far end over what does not fit: with 5 polygons and room for 3, two are
    // skipped and the first three are written from index 2 down to 0.
    for (; written > corridor.size(); --written)
        at = nodes[at - 1].parent;
    for (std::size_t i = written; i-- > 0; at = nodes[at - 1].parent)
        corridor[i] = polygons[(at - 1) / kSides].ref;
    return static_cast<int>(written);
}

} // namespace Engine
