// The situations of one prisoner, each a machine of its own. A new arrival begins in `EnterPrison`, everybody else in
// `Schedule`, and every other state leads back there.
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

class FightContext;
class PrisonerController;
class PSM_BeaterPrison;
class PSM_EnterPrison;
class PSM_Rebellion;
class PSM_RebellionPenalty;
class PSM_Schedule;
class PSM_VictimPrison;
class RebellionContext;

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
    PSM_Rebellion& Rebellion;
    PSM_RebellionPenalty& RebellionPenalty;

    explicit PrisonerStateMachine(PrisonerController& owner);

    /// Whether he is on his way to the registry's desk, in its queue or at it.
    bool IsRegistering() const;

    // These take him out of whatever he is doing. Each `Release` acts only on the state that it names.

    void Beater(std::shared_ptr<FightContext> context);
    /// He is going to be the victim, but goes on with his day until `Victim`.
    void PreVictim(std::shared_ptr<FightContext> context);
    void Victim();
    void ReleaseFight();
    void ToRebellion(RebellionContext& context);
    void ReleaseRebellion();
    void ToRebellionPenalty();
    /// He goes back to his schedule after that many seconds.
    void ReleaseRebellionPenalty(float waitReleaseTime);

    /// Whether he has a part in a fight, even one that has not reached him yet.
    bool IsFight() const;
    /// Whether a prison event may pick him for a fight.
    bool AllowFight() const;

private:
    void AddTreatment();

    PrisonerController& _owner;
    PSM_BeaterPrison& _beater;
    PSM_VictimPrison& _victim;
};

} // namespace Gaolwick
