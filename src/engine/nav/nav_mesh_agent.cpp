/*
 * Moves an object along planned corners, one step per update. A destination is stored until a
 * method that needs the path has PlanNow turn it into corners over the current mesh. The corners
 * lie in reverse, so Walk takes reached ones off the back, and LengthAhead adds up legs from the
 * same end.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/core/time.h"
#include "engine/nav/nav_surface.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// The last step goes this far inside the stopping distance, so that rounding cannot leave the agent outside it.
constexpr float kArrivalMargin = 0.002f;
constexpr float kTurnDegreesPerSecond = 540;

} // namespace

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::SetDestination(const Vec3& destination) {
    _unplanned = destination;
}

void NavMeshAgent::ResetPath() {
    _unplanned.reset();
    _corners.clear();
}

void NavMeshAgent::Warp(const Vec3& position) {
    Object().SetPosition(position);
    ResetPath();
}

template <class IsEnough>
float NavMeshAgent::LengthAhead(IsEnough isEnough) {
    Plan();
    float distance = 0;
    Vec3 from = Object().Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend() && !isEnough(distance); ++corner)
        distance += glm::distance(std::exchange(from, *corner), *corner);
    return distance;
}

float NavMeshAgent::RemainingDistance() {
    return LengthAhead([](float) { return false; });
}

// Each leg adds to the length, so once it is past `distance` the whole path is too.
bool NavMeshAgent::RemainsMoreThan(float distance) {
    return LengthAhead([distance](float length) { return length > distance; }) > distance;
}

Vec3 NavMeshAgent::SteeringTarget() {
    return HasPath() ? _corners.back() : Object().Position();
}

void NavMeshAgent::OnUpdate() {
    const float delta = Time::Delta();
    if (delta <= 0)
        return;
    // Cleared ahead of the returns below, so a halted or arrived agent reports no velocity.
    _velocity = Vec3(0);
    if (isStopped || !updatePosition)
        return;
    // Most steps are a full step short of the end, and need not measure the rest of the path.
    const float step = speed * delta;
    // At speed 1.5 and a delta of 0.02 the step is 0.03, and with no stopping distance 0.028 of
    // path ends the measuring. The `> 0` test matters for steps under the margin: a step of 0.001
    // would otherwise end it at length 0 and pass for arrival.
    const float ahead = LengthAhead([&](float length) {
                            return length - stoppingDistance > 0 && length - stoppingDistance + kArrivalMargin >= step;
                        }) -
                        stoppingDistance;
    if (_corners.empty() || ahead <= 0)
        return;

    const Vec3 from = Object().Position();
    // With 1.01 left, a stopping distance of 1 and a step of 0.03, `ahead` is 0.01 and the walk
    // 0.012, which leaves 0.998.
    const Vec3 to = Walk(from, std::min(step, ahead + kArrivalMargin));
    Object().SetPosition(to);
    _velocity = (to - from) / delta;
    if (updateRotation)
        Turn();
}

void NavMeshAgent::PlanNow() {
    // Copied first, since ResetPath empties `_unplanned`. Without a mesh the destination is thus
    // dropped, not tried again later.
    const Vec3 destination = *_unplanned;
    ResetPath();
    const NavMesh* mesh = NavSurface::CurrentMesh();
    if (!mesh)
        return;
    const Vec3 position = Object().Position();
    const NavPath path = mesh->CalculatePath(position, destination);
    _corners.assign(path.corners.rbegin(), path.corners.rend());
    // A corner where the object already stands would give SteeringTarget no direction.
    if (!_corners.empty() && glm::distance(_corners.back(), position) < kArrivalMargin)
        _corners.pop_back();
}

Vec3 NavMeshAgent::Walk(Vec3 position, float distance) {
    while (!_corners.empty()) {
        const float leg = glm::distance(position, _corners.back());
        // A distance of 5 over legs of 3 and 4 uses up the first corner and goes 2 into the second
        // leg.
        if (leg > distance)
            return MoveTowards(position, _corners.back(), distance);
        distance -= leg;
        position = _corners.back();
        _corners.pop_back();
    }
    return position;
}

void NavMeshAgent::Turn() {
    if (const Vec3 heading = Normalized({_velocity.x, 0, _velocity.z}); heading != Vec3(0))
        Object().SetRotation(
            RotateTowards(Object().Rotation(), LookRotation(heading), kTurnDegreesPerSecond * Time::Delta()));
}

} // namespace Engine
