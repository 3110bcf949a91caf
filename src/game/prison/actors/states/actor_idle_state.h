// Loiters: walks to a random point near `Position`, stands for a while, and so on until its machine leaves it.
#pragma once

#include "engine/machine/state_machine.h"
#include "game/prison/actors/states/actor_move_state.h"

namespace Gaolwick {

class ActorIdleState : public Engine::StateMachine<> {
public:
    Engine::Vec3 Position{0};
    /// Plays while he stands. "Idle" at first.
    const ActorAnim* IdleAnim;
    float RandomRange = 3;
    float MinRandomTime = 1;
    float MaxRandomTime = 6;
    ActorMoveSate& MoveState;

    explicit ActorIdleState(ActorController& owner);

private:
    void WalkOn();
    void Stand();

    ActorController& _owner;
    double _startIdleTime = 0;
    float _idleTime = 0;
};

} // namespace Gaolwick
