/*
 * Measures points on the ground plane against one mesh polygon. The constructor copies the corners
 * and, if they turn one way, prepares for each edge a unit direction and a normal that points
 * inward. WellInside and Distance then need a few products per edge. Any other polygon falls back
 * on Over and SlowDistanceToEdges, which read the corners alone.
 */
#include "engine/nav/nav_shape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Engine {
namespace {

// How far a corner may lie outside another edge's line for the polygon to be taken as turning one way: the rounding
// of corners on one line.
constexpr float kStraight = 1e-5f;

} // namespace

NavShape::NavShape(const dtMeshTile& tile, const dtPoly& polygon) : _count(polygon.vertCount) {
    for (int i = 0; i < _count; ++i) {
        const float* corner = &tile.verts[3 * polygon.verts[i]];
        _corners[static_cast<std::size_t>(2 * i)] = corner[0];
        _corners[static_cast<std::size_t>(2 * i + 1)] = corner[2];
    }
    float twice = 0;
    for (int i = 0; i < _count; ++i) {
        const int j = (i + 1) % _count;
        twice += _corners[static_cast<std::size_t>(2 * i)] * _corners[static_cast<std::size_t>(2 * j + 1)] -
                 _corners[static_cast<std::size_t>(2 * j)] * _corners[static_cast<std::size_t>(2 * i + 1)];
    }
    _convex = _count >= 3 && twice != 0;
    const float turn = twice > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < _count && _convex; ++i) {
        const int j = (i + 1) % _count;
        Edge& edge = _edges[static_cast<std::size_t>(i)];
        edge.x = _corners[static_cast<std::size_t>(2 * i)];
        edge.z = _corners[static_cast<std::size_t>(2 * i + 1)];
        const float dx = _corners[static_cast<std::size_t>(2 * j)] - edge.x;
        const float dz = _corners[static_cast<std::size_t>(2 * j + 1)] - edge.z;
        edge.length = std::sqrt(dx * dx + dz * dz);
        // The negated test also catches NaN, and no division by zero can follow.
        if (!(edge.length > 0)) {
            _convex = false;
            break;
        }
        edge.alongX = dx / edge.length;
        edge.alongZ = dz / edge.length;
        // For the square (0, 0), (2, 0), (2, 2), (0, 2) `twice` is 8, and the first edge, along
        // (1, 0), gets the normal (0, 1) towards z = 2. With the corners listed the other way
        // round, `turn` is -1 and keeps the normals pointing inward.
        edge.inX = -edge.alongZ * turn;
        edge.inZ = edge.alongX * turn;
        for (int k = 0; k < _count; ++k) {
            const float inside = edge.inX * (_corners[static_cast<std::size_t>(2 * k)] - edge.x) +
                                 edge.inZ * (_corners[static_cast<std::size_t>(2 * k + 1)] - edge.z);
            // One failed corner ends the outer loop and may leave edges unfilled, so `_edges` may
            // be read only while `_convex` holds.
            _convex = _convex && inside >= -kStraight;
        }
    }
}

bool NavShape::WellInside(float x, float z, float margin) const {
    if (!_convex) {
        // The distance to the edges has no sign, so points outside have to be ruled out first.
        if (!Over(x, z))
            return false;
        return SlowDistanceToEdges(x, z) >= margin;
    }
    // A point a margin inside every edge's line of a polygon that turns one way is that far from every edge, and
    // inside by the crossing test too, the margin being far above the rounding.
    for (int i = 0; i < _count; ++i) {
        const Edge& edge = _edges[static_cast<std::size_t>(i)];
        if (!(edge.inX * (x - edge.x) + edge.inZ * (z - edge.z) >= margin))
            return false;
    }
    return true;
}

float NavShape::Distance(float x, float z) const {
    // A shape made without a polygon comes here too: Over is false, and the result is the root of
    // FLT_MAX, about 1.8e19.
    if (!_convex)
        return Over(x, z) ? 0 : SlowDistanceToEdges(x, z);
    // Outside, the nearest point is on an edge whose line the point lies beyond.
    float nearest = FLT_MAX;
    bool outside = false;
    for (int i = 0; i < _count; ++i) {
        const Edge& edge = _edges[static_cast<std::size_t>(i)];
        const float in = edge.inX * (x - edge.x) + edge.inZ * (z - edge.z);
        if (in >= 0)
            continue;
        outside = true;
        const float along = edge.alongX * (x - edge.x) + edge.alongZ * (z - edge.z);
        // For the square from 0 to 2 and the point (3, 3), the edge on x = 2 has `in` -1 and
        // `along` 3, so `beyond` is 1 and the distance the root of 2.
        const float beyond = along < 0 ? -along : std::max(along - edge.length, 0.0f);
        nearest = std::min(nearest, in * in + beyond * beyond);
    }
    return outside ? std::sqrt(nearest) : 0;
}

bool NavShape::Over(float x, float z) const {
    bool inside = false;
    for (int i = 0, j = _count - 1; i < _count; j = i++) {
        const float ax = _corners[static_cast<std::size_t>(2 * j)];
        const float az = _corners[static_cast<std::size_t>(2 * j + 1)];
        const float bx = _corners[static_cast<std::size_t>(2 * i)];
        const float bz = _corners[static_cast<std::size_t>(2 * i + 1)];
        // The first half holds only if the edge's ends lie on different sides of z, so the
        // division by az - bz is never by 0. An end level with the point counts as not above it,
        // for both edges that meet there.
        if ((bz > z) != (az > z) && x < (ax - bx) * (z - bz) / (az - bz) + bx)
            inside = !inside;
    }
    return inside;
}

float NavShape::SlowDistanceToEdges(float x, float z) const {
    float nearest = FLT_MAX;
    for (int i = 0, j = _count - 1; i < _count; j = i++) {
        const float ax = _corners[static_cast<std::size_t>(2 * j)];
        const float az = _corners[static_cast<std::size_t>(2 * j + 1)];
        const float ex = _corners[static_cast<std::size_t>(2 * i)] - ax;
        const float ez = _corners[static_cast<std::size_t>(2 * i + 1)] - az;
        const float length = ex * ex + ez * ez;
        float along = ex * (x - ax) + ez * (z - az);
        // An edge without length is measured as its first corner.
        along = length > 0 ? std::clamp(along / length, 0.0f, 1.0f) : 0;
        const float dx = ax + along * ex - x;
        const float dz = az + along * ez - z;
        nearest = std::min(nearest, dx * dx + dz * dz);
    }
    return std::sqrt(nearest);
}

} // namespace Engine
