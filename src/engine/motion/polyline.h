// A line through points, measured so that it can be followed at an even pace.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace Engine {

class Polyline {
public:
    /// Straight from point to point.
    static Polyline Straight(std::span<const Vec3> points);
    /// Through every point, with the corners rounded.
    static Polyline Smooth(std::span<const Vec3> points);
    /// Cubic segments that share their ends: an anchor, then two handles and an anchor for each.
    static Polyline Bezier(std::span<const Vec3> points);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// `distance` is clamped to the line. Throws when the line has no point.
    Vec3 PointAt(float distance) const;
    /// The direction of travel, which turns gradually; zero on a line of no length.
    Vec3 DirectionAt(float distance) const;

private:
    void Add(const Vec3& point);
    void AddCubic(const Vec3& start, const Vec3& startHandle, const Vec3& endHandle, const Vec3& end);

    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

} // namespace Engine
