// An authored way through the scene, for a `PathMover`: <WaypointPath name="Road" points="[[0,0,0], [4,0,2]]"/>.
// The points are local to the object. Without `points`, the object's children are the waypoints.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class WaypointPath : public Component {
public:
    /// The active paths of all scenes, in scene order.
    static std::vector<Ref<WaypointPath>> All();

    /// In world space.
    std::vector<Vec3> Points() const;
    /// Whether the corners are rounded.
    bool IsSmooth() const { return _smooth; }

    void OnBuilt() override;

private:
    std::vector<Vec3> _points;
    bool _smooth = true;

    FIELDS(_points, _smooth)
};

} // namespace Engine
