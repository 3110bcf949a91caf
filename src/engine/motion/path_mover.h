// Moves its object along a `WaypointPath` at an even pace, in scaled time, upright and facing the way it goes.
// The public settings are read when a move starts. Disabling the mover stops it.
#pragma once

#include "engine/motion/polyline.h"
#include "engine/motion/waypoint_path.h"

namespace Engine {

class PathMover : public Component {
public:
    /// Units a second.
    float speed = 1;
    /// When above 0, the whole way takes this many seconds and `speed` is not used.
    float duration = 0;
    /// Walks from where it stands to the path's first point, instead of starting there.
    bool moveToPath = false;
    /// From the path's last point to its first.
    bool reverse = false;

    /// Raised on arrival, but not by `Stop`.
    Event<> MovementEnd;

    void StartMove(const WaypointPath& path);
    void Stop() { _isMoving = false; }
    /// While true, a move holds its place.
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    /// True from the start of a move until it arrives or is stopped, paused or not.
    bool IsMoving() const { return _isMoving; }

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void Place();

    Polyline _line;
    float _pace = 0;
    float _distance = 0;
    bool _isMoving = false;
    bool _isPaused = false;

    FIELDS(speed, duration, moveToPath, reverse)
};

} // namespace Engine
