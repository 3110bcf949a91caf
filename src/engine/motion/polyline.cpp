/*
 * Keeps a list of points and, beside it, the distance travelled to each, and answers questions by
 * searching those distances. Every builder appends through Add, which keeps the lists equally long
 * and the distances from falling. Curves are cut into short straight pieces first, so their
 * lengths are those of the pieces.
 */
#include "engine/motion/polyline.h"

#include "engine/core/error.h"

#include <algorithm>

namespace Engine {
namespace {

// More pieces follow a curve more closely but cost memory: three segments hold 73 points.
constexpr int kPiecesPerCurve = 24;
// A direction is taken between the points this far behind and ahead.
constexpr float kDirectionReach = 0.25f;

} // namespace

Polyline Polyline::Straight(std::span<const Vec3> points) {
    Polyline line;
    for (const Vec3& point : points)
        line.Add(point);
    return line;
}

Polyline Polyline::Smooth(std::span<const Vec3> points) {
    // Handles reach a third of the way to the nearer neighbour, so a long leg next to a short one does not bulge.
    const auto handle = [points](std::size_t i) {
        // The first and last points have a leg on one side only, so they get no handle.
        if (i == 0 || i + 1 == points.size())
            return Vec3(0);
        const Vec3 in = points[i] - points[i - 1];
        const Vec3 out = points[i + 1] - points[i];
        // The handle lies along the average of both directions. Legs of 6 and 3 give it a length
        // of 1.
        return Normalized(Normalized(in) + Normalized(out)) * (std::min(glm::length(in), glm::length(out)) / 3);
    };
    // Only the first point is added here, or none for an empty list, as each cubic adds its own
    // end.
    Polyline line = Straight(points.first(std::min<std::size_t>(1, points.size())));
    for (std::size_t i = 1; i < points.size(); ++i)
        line.AddCubic(points[i - 1], points[i - 1] + handle(i - 1), points[i] - handle(i), points[i]);
    return line;
}

Polyline Polyline::Bezier(std::span<const Vec3> points) {
    // Counts of 1, 4 and 7 pass. An empty list throws too, which makes taking the first point
    // below valid.
    if (points.size() % 3 != 1)
        throw Error("a Bezier curve needs an anchor, then two handles and an anchor for each segment");
    Polyline line = Straight(points.first(1));
    for (std::size_t i = 3; i < points.size(); i += 3)
        line.AddCubic(points[i - 3], points[i - 2], points[i - 1], points[i]);
    return line;
}

Vec3 Polyline::PointAt(float distance) const {
    if (_points.empty())
        throw Error("the path has no points");
    // The first distance strictly beyond the asked one. With distances of 0, 3 and 7, asking for 5
    // gives index 2 and the middle of the second leg. The two distances used always differ, even
    // where points repeat, so the fraction is defined.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    if (next == 0)
        return _points.front();
    if (next == _points.size())
        return _points.back();
    return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

Vec3 Polyline::DirectionAt(float distance) const {
    // PointAt clamps, so near an end the shorter reach on that side still gives a direction.
    return Normalized(PointAt(distance + kDirectionReach) - PointAt(distance - kDirectionReach));
}

void Polyline::Add(const Vec3& point) {
    // The distance goes first, because it needs the previous point to be the last in the list.
    _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

void Polyline::AddCubic(const Vec3& start, const Vec3& startHandle, const Vec3& endHandle, const Vec3& end) {
    // Starts at 1 because the start point is already in the line.
    for (int piece = 1; piece <= kPiecesPerCurve; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerCurve;
        const float u = 1 - t;
        Add(start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) + end * (t * t * t));
    }
}

} // namespace Engine
