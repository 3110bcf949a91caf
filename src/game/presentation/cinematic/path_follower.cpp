/*
 * Places an object on a curve according to how far its timeline clip has played. The behaviour
 * hands progress and direction to the bound object's follower, which asks its path provider for a
 * point and, if wanted, a rotation.
 */
#include "game/presentation/cinematic/path_follower.h"

#include "engine/motion/bezier_curve.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(CurvePathProvider);
REGISTER_COMPONENT(CinematicPathFollower);
REGISTER_COMPONENT(PathFollowerClip);
REGISTER_COMPONENT(PathFollowerTrack);

// Going in reverse mirrors the progress: 0.25 reads the curve at 0.75.
Vec3 CurvePathProvider::GetPointByProgress(float progress, bool isReverse) const {
    return _curve->PointAt(isReverse ? 1 - progress : progress);
}

Quat CurvePathProvider::GetRotationByProgress(float progress, bool isReverse) const {
    Quat rotation = _curve->RotationAt(isReverse ? 1 - progress : progress);
    // The normals of a curve on the ground point sideways, which would lay the follower on its side.
    if (_curve->Space() == CurveSpace::Xz)
        rotation *= AngleAxis(_curve->FlipNormals() ? -90 : 90, kForward);
    // A reversed follower travels against the curve, so it is turned to face the other way.
    return isReverse ? rotation * AngleAxis(180, kUp) : rotation;
}

void CurvePathProvider::OnBuilt() {
    _curve = GetComponent<BezierCurve>();
}

void CinematicPathFollower::SetPosByTime(float normalizedTime, bool isReverse) {
    Vec3 point = pathProvider->GetPointByProgress(normalizedTime, isReverse);
    if (!UsePathY)
        point.y = Object().Position().y;
    Object().SetPosition(point);
    if (FollowPathDirection)
        Object().SetRotation(pathProvider->GetRotationByProgress(normalizedTime, isReverse));
}

// Does nothing when the bound object has no follower to move.
void PathFollowerBehaviour::OnUpdate(SceneObject&, float) {
    const auto* clip = GetData<PathFollowerClip>();
    if (clip && _pathFollower)
        _pathFollower->SetPosByTime(Clamp01(Percent()), clip->IsReverse);
}

} // namespace Gaolwick
