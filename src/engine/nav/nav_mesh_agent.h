// Walks its object along a path over the current navigation mesh, in scaled time and without avoiding anybody.
// A path is ready whenever it is asked about, so "no path" always means that there is nowhere to go.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class NavMeshAgent : public Component {
public:
    /// Units a second.
    float speed = 1.5f;
    /// It halts when no more than this is left of its path.
    float stoppingDistance = 0;
    /// While false the agent only plans, and the object stays where it is.
    bool updatePosition = true;
    /// Whether it turns the object the way it goes.
    bool updateRotation = true;
    /// While true it keeps its path and stands.
    bool isStopped = false;

    /// Heads for the walkable point nearest to `destination`, or as near to it as it can get. An object that stands
    /// off the mesh first walks onto it.
    void SetDestination(const Vec3& destination);
    void ResetPath();
    /// Puts the object there and drops the path.
    void Warp(const Vec3& position);

    bool HasPath() {
        Plan();
        return !_corners.empty();
    }
    /// Along the path; 0 without one.
    float RemainingDistance();
    /// Whether more than `distance` is left of the path. It measures only as far as it must.
    bool RemainsMoreThan(float distance);
    /// The corner that it is walking to; its own position without a path.
    Vec3 SteeringTarget();
    /// Of its last step, in units a scaled second. It is kept while time stands still.
    const Vec3& Velocity() const { return _velocity; }

    void OnUpdate() override;
    void OnDisable() override { ResetPath(); }

private:
    /// Most calls find nothing to plan, and need not leave the caller for that.
    void Plan() {
        if (_unplanned) [[unlikely]]
            PlanNow();
    }
    void PlanNow();
    /// The path's length from the object, added up one leg after another from the object on, so that it comes to the
    /// same float every time; it stops early once `isEnough` of the length so far holds, which must then hold of any
    /// longer length too.
    template <class IsEnough>
    float LengthAhead(IsEnough isEnough);
    Vec3 Walk(Vec3 position, float distance);
    void Turn();

    /// A destination is planned for on first need, so setting several in a row costs one search.
    std::optional<Vec3> _unplanned;
    /// The corners still ahead, the next one last.
    std::vector<Vec3> _corners;
    Vec3 _velocity{0};

    FIELDS(speed, stoppingDistance, updatePosition, updateRotation)
};

} // namespace Engine
