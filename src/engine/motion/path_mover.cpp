/*
 * Starting a move takes the waypoints into a measured line and fixes the pace; each update then
 * adds distance and places the object. Later changes to the path or the settings wait for the next
 * start.
 */
#include "engine/motion/path_mover.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(PathMover);

void PathMover::StartMove(const WaypointPath& path) {
    std::vector<Vec3> points = path.Points();
    if (reverse)
        std::ranges::reverse(points);
    // Added after the reversal, so that the present position comes first either way.
    if (moveToPath)
        points.insert(points.begin(), Object().Position());
    _line = path.IsSmooth() ? Polyline::Smooth(points) : Polyline::Straight(points);
    // The length includes the leg to the path: 12 units in 4 seconds make a pace of 3.
    _pace = duration > 0 ? _line.Length() / duration : speed;
    _distance = 0;
    _isMoving = true;
    _isPaused = false;
    Place();
}

void PathMover::OnUpdate() {
    if (!_isMoving || _isPaused)
        return;
    _distance = std::min(_distance + _pace * Time::Delta(), _line.Length());
    Place();
    // The minimum above returns the length itself, so the exact comparison holds on arrival.
    if (_distance == _line.Length()) {
        // Cleared before the event, so that a listener can start the next move from it.
        _isMoving = false;
        MovementEnd();
    }
}

void PathMover::Place() {
    Object().SetPosition(_line.PointAt(_distance));
    // On a vertical stretch there is no heading, and the last rotation stays.
    if (const Vec3 heading = Normalized(_line.DirectionAt(_distance) * Vec3(1, 0, 1)); heading != Vec3(0))
        Object().SetRotation(LookRotation(heading));
}

} // namespace Engine
