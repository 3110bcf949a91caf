// A jailer sent to a fight: he walks up to it and stands over the two, scolding, until the warden deals with them.
// Once he stands there the fight waits for the warden, and when it is over he goes back to his patrol.
#pragma once

#include "engine/machine/state_machine.h"

#include <memory>

namespace Gaolwick {

class ActorMoveSate;
class FightContext;
class JailerController;

enum class JS_BlockedFight { Start, MoveToFightLocation, WaitProcess };

class JSM_BlockedFight final : public Engine::StateMachine<JS_BlockedFight> {
public:
    std::weak_ptr<FightContext> Fight;

    explicit JSM_BlockedFight(JailerController& owner);

    /// The fight has been released, or there was none.
    bool IsOver() const;

private:
    void Approach();
    void StandOver();

    JailerController& _owner;
    ActorMoveSate& _move;
};

} // namespace Gaolwick
