#include "game/prison/actors/prisoner/prisoner_state_machine.h"

#include "game/framework/assets/game_config.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/psm_enter_prison.h"
#include "game/prison/actors/prisoner/psm_schedule.h"
#include "game/prison/actors/prisoner/psm_treat.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {

PrisonerStateMachine::PrisonerStateMachine(PrisonerController& owner)
    : StateMachine(Engine::kNeedsExitTime), EnterPrison(Add<PSM_EnterPrison>(PrisonerState::EnterPrison, owner)),
      Schedule(Add<PSM_Schedule>(PrisonerState::Schedule, owner)), _owner(owner) {
    SetStartState(PrisonerState::Start);
    AddState(PrisonerState::Start, {.onEnter = [this] { RequestStateChange(_owner.IsNew ? PrisonerState::EnterPrison : PrisonerState::Schedule); }});
    AddTransition(PrisonerState::EnterPrison, PrisonerState::Schedule, [this] { return EnterPrison.IsComplete(); });
    AddTreatment();
    // WIRE(discipline): the states Beater, Victim, Rebellion and RebellionPenalty, and the way back from the last.
}

void PrisonerStateMachine::AddTreatment() {
    const auto health = [this] { return _owner.Record->Attributes.GetRatioByType(PrisonAttributeType::Health); };
    Add<PSM_Treat>(PrisonerState::Treat, _owner);
    AddTransition(PrisonerState::Schedule, PrisonerState::Treat, [health] { return health() <= GameConfig::Instance().LowerHealth && PSM_Treat::IsClinicOpen(); });
    // Forced, because a patient who waits for a doctor would otherwise wait for the end of his treatment.
    AddTransition(PrisonerState::Treat, PrisonerState::Schedule, [] { return !PSM_Treat::IsClinicOpen(); }, Engine::kForced);
    AddTransition(PrisonerState::Treat, PrisonerState::Schedule, [health] { return health() >= GameConfig::Instance().VeryHealthy; });
}

bool PrisonerStateMachine::IsRegistering() const {
    return EnterPrison.IsIn(PS_EnterPrison::Register);
}

bool PrisonerStateMachine::IsFight() const {
    return false; // WIRE(discipline): the attacker's or the victim's machine holds a context.
}

bool PrisonerStateMachine::AllowFight() const {
    if (TutorialManager::IsGuideRunning(GuideId::PrisonEvent))
        return IsActive();
    return IsIn(PrisonerState::Schedule) && !IsFight();
}

} // namespace Gaolwick
