// The situations of one prisoner, each a machine of its own. A new arrival begins in `EnterPrison`, everybody else in
// `Schedule`, and every other state leads back there.
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

class PrisonerController;
class PSM_EnterPrison;
class PSM_Schedule;

/// A release completes at once, so nobody is ever in `ReleaseFromPrison`.
enum class PrisonerState {
    Null,
    Start,
    EnterPrison,
    Schedule,
    Beater,
    Victim,
    ReleaseFromPrison,
    Treat,
    Rebellion,
    RebellionPenalty
};

class PrisonerStateMachine final : public Engine::StateMachine<PrisonerState> {
public:
    PSM_EnterPrison& EnterPrison;
    PSM_Schedule& Schedule;

    explicit PrisonerStateMachine(PrisonerController& owner);

    /// Whether he is on his way to the registry's desk, in its queue or at it.
    bool IsRegistering() const;

    // WIRE(discipline): add Beater, PreVictim, Victim, ReleaseFight, ToRebellion, ReleaseRebellion, ToRebellionPenalty,
    // ReleaseRebellionPenalty.
    /// Whether he has a part in a fight, even one that has not reached him yet.
    bool IsFight() const;
    /// Whether a prison event may pick him for a fight.
    bool AllowFight() const;

private:
    void AddTreatment();

    PrisonerController& _owner;
};

} // namespace Gaolwick
