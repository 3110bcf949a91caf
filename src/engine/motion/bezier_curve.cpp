/*
 * Turns a fraction into a distance along a line measured in the object's own space, then carries
 * the result into world space through the object.
 */
#include "engine/motion/bezier_curve.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(BezierCurve);

Vec3 BezierCurve::PointAt(float fraction) const {
    return Object().TransformPoint(_line.PointAt(DistanceAt(fraction)));
}

Quat BezierCurve::RotationAt(float fraction) const {
    const Vec3 direction = _line.DirectionAt(DistanceAt(fraction));
    // On the x-z plane, up crossed with a way along +z gives +x.
    const Vec3 normal =
        _space == CurveSpace::Xyz ? kUp : glm::cross(_space == CurveSpace::Xz ? kUp : kForward, direction);
    return Object().Rotation() * LookRotation(direction, _flipNormals ? -normal : normal);
}

void BezierCurve::OnBuilt() {
    // A flat curve is pressed onto its plane before it is measured: under Xz, (1, 2, 3) becomes
    // (1, 0, 3).
    for (Vec3& point : _points)
        point *= Vec3(1, _space != CurveSpace::Xz, _space != CurveSpace::Xy);
    _line = Polyline::Bezier(_points);
}

} // namespace Engine
