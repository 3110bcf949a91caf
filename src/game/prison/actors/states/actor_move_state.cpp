/*
 * Walks a character to a point with the navigation agent, then turns him to EndForward if that is
 * set, and only then reports the move complete. Callers set the target and options before entry;
 * OnLogic follows a moving target, walks while ShouldWalk allows it and finishes with Turn. Most
 * options last for one move, as OnExit clears them.
 */
#include "game/prison/actors/states/actor_move_state.h"

#include "engine/core/exact_math.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {
namespace {

using namespace Engine;

constexpr float kArrivalDistance = 0.05f;
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kSamePointSquared = 1e-10f;
constexpr float kSteeringRate = 10;
constexpr float kStuckSeconds = 3;
constexpr float kStuckSpeed = 0.1f;
// A frame this long is a hitch, and says nothing about being stuck.
constexpr float kHitchSeconds = 0.5f;

} // namespace

ActorMoveSate::ActorMoveSate(ActorController& owner) : EndAnim(&ActorController::AnimIdle()), _owner(owner) {}

void ActorMoveSate::SetPosition(const Vec3& position) {
    _position = position;
    // A target already within reach completes the move at once, without a path or a turn.
    SetMoveComplete(IsWithin(std::max(kArrivalDistance, EndReachedDistance.value_or(0))));
    // The agent may be in use by another of the character's move states.
    if (!MoveComplete() && Parent())
        _owner.Agent().SetDestination(position);
}

void ActorMoveSate::OnEnter() {
    if (!_owner.Object().IsActiveInHierarchy())
        return;
    _unableMoveDuration = 0;
    _runAnim = false;
    _rotateTotalTime.reset();
    if (DynamicPosition) {
        _dynamicUpdateInterval = DynamicUpdateInterval;
        if (!DynamicPositionValid || DynamicPositionValid())
            SetPosition(DynamicPosition());
    }

    NavMeshAgent& agent = _owner.Agent();
    // Drops any path left by an earlier user of the agent before this move's speed and stopping
    // distance are applied.
    agent.ResetPath();
    agent.updatePosition = true;
    agent.speed = MoveSpeed ? *MoveSpeed : _owner.GetMoveSpeed();
    agent.stoppingDistance = EndReachedDistance.value_or(kArrivalDistance);
    if (!MoveComplete())
        agent.SetDestination(_position);
    _owner.PlayAnim(*EndAnim);
    _owner.OnEnterMove();
}

void ActorMoveSate::OnLogic() {
    FollowDynamicPosition();
    if (MoveComplete())
        return;
    if (ShouldWalk()) {
        Walk();
        return;
    }
    // A character who has given up, or is near enough as the crow flies, must not slide on.
    _owner.Agent().ResetPath();
    if (Turn())
        return;
    // Complete means that the move is over, not that he arrived: a character who was stuck or had
    // no path ends here too.
    SetMoveComplete(true);
    _runAnim = false;
    _owner.PlayAnim(*EndAnim);
}

void ActorMoveSate::OnExit() {
    // These must be set again before the next entry, or a later move would inherit this one's
    // target, facing or speed. EndAnim is kept.
    DynamicPositionValid = nullptr;
    DynamicPosition = nullptr;
    EndForward.reset();
    EndReachedDistance.reset();
    MoveSpeed.reset();
    MoveAnim = nullptr;
    _owner.Agent().updatePosition = false;
    _owner.Agent().ResetPath();
    _owner.PlayAnim(*EndAnim);
    _owner.OnExitMove();
}

void ActorMoveSate::FollowDynamicPosition() {
    _dynamicUpdateInterval -= Time::Delta();
    // While the target is not valid the timer stays run down, so the position is read on the first
    // frame it is valid again.
    if (!DynamicPosition || _dynamicUpdateInterval > 0 || (DynamicPositionValid && !DynamicPositionValid()))
        return;
    // A target that has not moved keeps its current path instead of having it requested again.
    if (const Vec3 target = DynamicPosition(); SqrLength(target - _position) >= kSamePointSquared)
        SetPosition(target);
    _dynamicUpdateInterval = DynamicUpdateInterval;
}

bool ActorMoveSate::IsWithin(float distance) const {
    return glm::distance(_owner.Position(), _position) <= distance;
}

bool ActorMoveSate::ShouldWalk() const {
    NavMeshAgent& agent = _owner.Agent();
    return agent.HasPath() && agent.RemainsMoreThan(agent.stoppingDistance) &&
           !(EndReachedDistance && IsWithin(*EndReachedDistance)) && _unableMoveDuration < kStuckSeconds;
}

void ActorMoveSate::Walk() {
    NavMeshAgent& agent = _owner.Agent();
    SceneObject& body = _owner.Object();
    // The turn covers a share of the remaining angle: a fifth in a frame of 0.02 seconds, all of
    // it from 0.1 seconds on.
    if (const std::optional<Quat> ahead = LevelLookRotation(agent.SteeringTarget() - body.Position()))
        body.SetRotation(Slerp(body.Rotation(), *ahead, Clamp01(Time::Delta() * kSteeringRate)));

    // The animation starts once per walk. Its rate follows the agent: at speed 3, an animation
    // made for 2 plays 1.5 times as fast.
    if (!std::exchange(_runAnim, true)) {
        const ActorAnim& anim = MoveAnim ? *MoveAnim : _owner.GetMoveAnim();
        const float pace = anim.TargetMoveSpeed > 0 ? agent.speed / anim.TargetMoveSpeed : 1;
        _owner.PlayAnim(anim, anim.PlaySpeed * pace);
    }

    // A paused game does not count as being stuck. The time is unscaled, so giving up takes the
    // same real time at any game speed, and one frame of real movement resets it.
    if (Time::Delta() > 0 && Time::UnscaledDelta() < kHitchSeconds) {
        const bool isStanding = glm::length(agent.Velocity()) < kStuckSpeed;
        _unableMoveDuration = isStanding ? _unableMoveDuration + Time::UnscaledDelta() : 0;
    }
}

bool ActorMoveSate::Turn() {
    const std::optional<Quat> facing = EndForward ? LevelLookRotation(*EndForward) : std::nullopt;
    if (!facing)
        return false;
    SceneObject& body = _owner.Object();
    if (!_rotateTotalTime) {
        // An angle of 90 at a RotateSpeed of 180 takes half a second. The time is fixed once, as
        // the angle shrinks while he turns.
        _rotateTotalTime = AngleBetween(body.Rotation(), *facing) / RotateSpeed;
        _rotateTime = 0;
    }
    // Also ends the turn when he already faces the right way: the total is then 0 and must not
    // reach the division below.
    if (_rotateTime >= *_rotateTotalTime)
        return false;
    _rotateTime += Time::Delta();
    // The share is clamped to 1 on the last step, so he ends exactly at the wanted facing even if
    // the frame overshoots the time.
    body.SetRotation(Slerp(body.Rotation(), *facing, Clamp01(_rotateTime / *_rotateTotalTime)));
    return true;
}

} // namespace Gaolwick
