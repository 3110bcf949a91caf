/*
 * Gives a path's points in world space, from its own list or, when that is empty, from its
 * children.
 */
#include "engine/motion/waypoint_path.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Engine {

REGISTER_COMPONENT(WaypointPath);

std::vector<Ref<WaypointPath>> WaypointPath::All() {
    return Scenes::FindComponents<WaypointPath>();
}

std::vector<Vec3> WaypointPath::Points() const {
    std::vector<Vec3> points;
    // Authored points are local and need the object's transform.
    for (const Vec3& point : _points)
        points.push_back(Object().TransformPoint(point));
    if (points.empty())
        for (const Ref<SceneObject>& child : Object().Children())
            points.push_back(child->Position());
    return points;
}

void WaypointPath::OnBuilt() {
    // Checked at build time, so that `Points` has something to return.
    if (_points.empty() && Object().ChildCount() == 0)
        throw Error("a path needs at least one point");
}

} // namespace Engine
