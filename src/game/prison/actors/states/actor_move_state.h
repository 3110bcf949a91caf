// Walks its character to a point, or after a moving one, and turns him when he is there.
//
// Set `Position` or `DynamicPosition` and the options, request the state, and leave it when `MoveComplete` holds. A
// character who finds no path, or is stuck for three seconds, counts as arrived.
#pragma once

#include "engine/core/math.h"
#include "engine/machine/state.h"

#include <functional>
#include <optional>

namespace Gaolwick {

class ActorController;
struct ActorAnim;

class ActorMoveSate : public Engine::State {
public:
    // These are cleared whenever the state exits, so set them before each entry.
    std::function<Engine::Vec3()> DynamicPosition;
    /// While this says no, the walk goes on to the last target.
    std::function<bool()> DynamicPositionValid;
    std::optional<Engine::Vec3> EndForward;
    std::optional<float> EndReachedDistance;
    /// The character's own speed and animation are the defaults.
    std::optional<float> MoveSpeed;
    const ActorAnim* MoveAnim = nullptr;

    // These keep their values.
    float DynamicUpdateInterval = 0;
    /// Degrees a second of the final turn.
    float RotateSpeed = 150;
    /// Plays whenever he is not walking. "Idle" at first.
    const ActorAnim* EndAnim;

    explicit ActorMoveSate(ActorController& owner);

    const Engine::Vec3& Position() const { return _position; }
    /// Also aims a walk that is under way. A point that he is at already completes the move.
    void SetPosition(const Engine::Vec3& position);
    /// The same as having finished (`IsFinished`).
    bool MoveComplete() const { return IsFinished(); }
    void SetMoveComplete(bool isComplete) { SetFinished(isComplete); }

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    void FollowDynamicPosition();
    bool IsWithin(float distance) const;
    bool ShouldWalk() const;
    void Walk();
    /// Returns false once he faces `EndForward`.
    bool Turn();

    ActorController& _owner;
    Engine::Vec3 _position{0};
    bool _runAnim = false;
    float _dynamicUpdateInterval = 0;
    float _unableMoveDuration = 0;
    std::optional<float> _rotateTotalTime;
    float _rotateTime = 0;
};

} // namespace Gaolwick
