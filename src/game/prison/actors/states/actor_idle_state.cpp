/*
 * Alternates between a stroll and a pause. WalkOn picks a point and enters Move, the end of the
 * move leads to Idle, and Idle calls WalkOn again once its random time is up.
 */
#include "game/prison/actors/states/actor_idle_state.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/level/prison_utility.h"

namespace Gaolwick {
namespace {

// How much longer than the range a stroll may be, around corners.
constexpr float kDetourFactor = 1.5f;

} // namespace

ActorIdleState::ActorIdleState(ActorController& owner)
    : IdleAnim(&ActorController::AnimIdle()), MoveState(Add<ActorMoveSate>("Move", owner)), _owner(owner) {
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { WalkOn(); }});
    AddState("Idle", {.onEnter = [this] { Stand(); },
                      .onLogic =
                          [this] {
                              // Measured in scaled time, so the pause follows the speed of the
                              // game.
                              if (Engine::Time::Scaled() - _startIdleTime >= _idleTime)
                                  WalkOn();
                          }});
    AddTransition("Move", "Idle", [this] { return MoveState.MoveComplete(); });
}

void ActorIdleState::WalkOn() {
    // The target is set before the change of state because the move state reads it on entry. With
    // the default range of 3, the detour factor allows a walk of 4.5.
    MoveState.SetPosition(PrisonUtility::RandomNavPosition(Position, 0, RandomRange, kDetourFactor));
    RequestStateChange("Move");
}

void ActorIdleState::Stand() {
    _startIdleTime = Engine::Time::Scaled();
    _idleTime = Engine::Random::Range(MinRandomTime, MaxRandomTime);
    _owner.PlayAnim(*IdleAnim);
}

} // namespace Gaolwick
