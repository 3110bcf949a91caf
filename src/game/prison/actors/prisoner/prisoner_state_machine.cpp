/*
 * Wires up a prisoner's top-level machine, whose states are mostly machines of their own. Control
 * moves in two ways: transitions poll the child machines, the owner's health and the clinic, while
 * the public methods force a change from outside. Where a child needs a context or a time, it is
 * stored on the child before the state is requested, so that it is there on entry. The fight
 * contexts double as the record of who is taken for a fight, apart from the active state.
 */
#include "game/prison/actors/prisoner/prisoner_state_machine.h"

#include "game/framework/assets/game_config.h"
#include "game/framework/progress/guide_progress.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/psm_enter_prison.h"
#include "game/prison/actors/prisoner/psm_fight.h"
#include "game/prison/actors/prisoner/psm_rebellion.h"
#include "game/prison/actors/prisoner/psm_rebellion_penalty.h"
#include "game/prison/actors/prisoner/psm_schedule.h"
#include "game/prison/actors/prisoner/psm_treat.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {

PrisonerStateMachine::PrisonerStateMachine(PrisonerController& owner)
    : StateMachine(Engine::kNeedsExitTime), EnterPrison(Add<PSM_EnterPrison>(PrisonerState::EnterPrison, owner)),
      Schedule(Add<PSM_Schedule>(PrisonerState::Schedule, owner)),
      Rebellion(Add<PSM_Rebellion>(PrisonerState::Rebellion, owner)),
      RebellionPenalty(Add<PSM_RebellionPenalty>(PrisonerState::RebellionPenalty, owner)), _owner(owner),
      _beater(Add<PSM_BeaterPrison>(PrisonerState::Beater, owner)),
      _victim(Add<PSM_VictimPrison>(PrisonerState::Victim, owner)) {
    SetStartState(PrisonerState::Start);
    AddState(PrisonerState::Start, {.onEnter = [this] {
                 RequestStateChange(_owner.IsNew ? PrisonerState::EnterPrison : PrisonerState::Schedule);
             }});
    AddTransition(PrisonerState::EnterPrison, PrisonerState::Schedule, [this] { return EnterPrison.IsComplete(); });
    AddTreatment();
    // `Release` is a flag that the child raises when his wait is over, and also when his area has
    // no penalty room, so that he is not stuck there.
    AddTransition(
        PrisonerState::RebellionPenalty, PrisonerState::Schedule, [this] { return RebellionPenalty.Release; },
        Engine::kForced);
}

void PrisonerStateMachine::AddTreatment() {
    const auto health = [this] { return _owner.Record->Attributes.GetRatioByType(PrisonAttributeType::Health); };
    Add<PSM_Treat>(PrisonerState::Treat, _owner);
    // The two limits lie apart on purpose of stability: with 0.3 and 0.9, say, a prisoner at 0.5
    // stays in whichever of the two states he is in, instead of flipping between them.
    AddTransition(PrisonerState::Schedule, PrisonerState::Treat,
                  [health] { return health() <= GameConfig::Instance().LowerHealth && PSM_Treat::IsClinicOpen(); });
    // Forced, because a patient who waits for a doctor would otherwise wait for the end of his treatment.
    AddTransition(
        PrisonerState::Treat, PrisonerState::Schedule, [] { return !PSM_Treat::IsClinicOpen(); }, Engine::kForced);
    AddTransition(PrisonerState::Treat, PrisonerState::Schedule,
                  [health] { return health() >= GameConfig::Instance().VeryHealthy; });
}

bool PrisonerStateMachine::IsRegistering() const {
    return EnterPrison.IsIn(PS_EnterPrison::Register);
}

void PrisonerStateMachine::Beater(std::shared_ptr<FightContext> context) {
    _beater.Context = std::move(context);
    RequestStateChange(PrisonerState::Beater, Engine::kForced);
}

void PrisonerStateMachine::PreVictim(std::shared_ptr<FightContext> context) {
    _victim.Context = std::move(context);
}

void PrisonerStateMachine::Victim() {
    RequestStateChange(PrisonerState::Victim, Engine::kForced);
}

void PrisonerStateMachine::ReleaseFight() {
    if (IsIn(PrisonerState::Beater) || IsIn(PrisonerState::Victim))
        RequestStateChange(PrisonerState::Schedule, Engine::kForced);
    // Needed for a victim announced by `PreVictim` who never entered `Victim`: no exit clears his
    // context, and `IsFight` would stay true.
    _victim.Context.reset();
}

void PrisonerStateMachine::ToRebellion(RebellionContext& context) {
    Rebellion.Context = context;
    RequestStateChange(PrisonerState::Rebellion, Engine::kForced);
}

void PrisonerStateMachine::ReleaseRebellion() {
    if (IsIn(PrisonerState::Rebellion))
        RequestStateChange(PrisonerState::Schedule, Engine::kForced);
}

void PrisonerStateMachine::ToRebellionPenalty() {
    RequestStateChange(PrisonerState::RebellionPenalty, Engine::kForced);
}

// The request goes to the child machine, not to this one. He leaves the penalty only when the
// child's countdown raises `Release` and the constructor's transition sees it.
void PrisonerStateMachine::ReleaseRebellionPenalty(float waitReleaseTime) {
    RebellionPenalty.WaitReleaseTime = waitReleaseTime;
    RebellionPenalty.RequestStateChange(PS_RebellionPenalty::WaitRelease, Engine::kForced);
}

bool PrisonerStateMachine::IsFight() const {
    return _beater.Context || _victim.Context;
}

// While the guide runs, an active machine is enough, whatever its state. Otherwise the state alone
// does not suffice, because a victim announced by `PreVictim` is still in `Schedule`.
bool PrisonerStateMachine::AllowFight() const {
    if (Progress::IsPrisonEventGuideRunning())
        return IsActive();
    return IsIn(PrisonerState::Schedule) && !IsFight();
}

} // namespace Gaolwick
