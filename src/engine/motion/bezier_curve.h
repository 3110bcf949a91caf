// An authored curve, asked for places at fractions of its length. Its `points` are local to the object: an anchor, then
// two handles and an anchor for each segment. A fraction is taken modulo 1, so 1 is the start again.
#pragma once

#include "engine/motion/polyline.h"
#include "engine/scene/component.h"

namespace Engine {

/// The plane that a curve is held to.
DESCRIBED_ENUM(CurveSpace, Xyz, Xy, Xz);

class BezierCurve : public Component {
public:
    CurveSpace Space() const { return _space; }
    bool FlipNormals() const { return _flipNormals; }

    /// In world space.
    Vec3 PointAt(float fraction) const;
    /// Looks along the curve with its normal as up. The normal of a flat curve lies in its plane: on the x-z plane it
    /// points to the right of the way, so a roll of 90 degrees stands the rotation upright.
    Quat RotationAt(float fraction) const;

    void OnBuilt() override;

private:
    float DistanceAt(float fraction) const { return Repeat(fraction, 1) * _line.Length(); }

    std::vector<Vec3> _points;
    CurveSpace _space = CurveSpace::Xyz;
    bool _flipNormals = false;
    Polyline _line;

    FIELDS(_points, _space, _flipNormals)
};

} // namespace Engine
