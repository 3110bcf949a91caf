// A jailer's peaceful duties: the patrol, the registry's desk, and the escort from there to the cell.
#pragma once

#include "engine/core/math.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorMoveSate;
class JailerController;

/// Walks from one patrol point to the next. In a prison without any he stands still.
class JSM_Patrol final : public Engine::StateMachine<> {
public:
    explicit JSM_Patrol(JailerController& owner);
};

/// Serves at `RegisterWorkTarget` until a registration is complete or he is called off.
class JSM_Register final : public Engine::StateMachine<> {
public:
    explicit JSM_Register(JailerController& owner);

private:
    void JoinDesk();

    JailerController& _owner;
};

enum class JS_Escort { Start, MoveToPrisonerBack, StartEscort, EscortMove, EscortComplete };

/// Follows `RegisterTarget` to his cell. If either is called away, the other goes on alone.
class JSM_Escort final : public Engine::StateMachine<JS_Escort> {
public:
    explicit JSM_Escort(JailerController& owner);

    bool EscortComplete() const { return IsIn(JS_Escort::EscortComplete); }

    void OnLogic() override;
    void OnExit() override;

private:
    bool HasPrisoner() const;
    Engine::Vec3 BehindPrisoner() const;
    void Approach();
    void SetOff();

    JailerController& _owner;
    ActorMoveSate& _approach;
    ActorMoveSate& _follow;
};

} // namespace Gaolwick
