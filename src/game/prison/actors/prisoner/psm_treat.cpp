/*
 * Drives a prisoner from one sickbed treatment to the next. Entering Start gives up the last bed,
 * picks one at random and asks for the change to ToSickbed; when that interaction completes, the
 * machine goes back to Start. The bed is booked through a callback from the interaction, not when
 * it is chosen, and that booking is what lets CinicState::TryToWork find the bed a doctor.
 */
#include "game/prison/actors/prisoner/psm_treat.h"

#include "engine/core/random.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/cinic_state.h"
#include "game/prison/actors/states/to_interaction_state.h"
#include "game/prison/inmates/staff/doctor_manager.h"

namespace Gaolwick {
namespace {

Engine::Ref<CinicState> Clinic() {
    return DoctorManager::Current()->CinicState();
}

} // namespace

PSM_Treat::PSM_Treat(PrisonerController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {}

void PSM_Treat::Build() {
    using enum PS_Treat;
    _toSickbed = &Add<ToInteractionState>(ToSickbed, _owner);
    SetStartState(Start);
    AddState(Start, {.onEnter = [this] { ChooseSickbed(); }});
    // If the treatment had cured him, he would have been called away by now.
    AddTransition(ToSickbed, Start, [this] { return _toSickbed->InteractionComplete(); });
}

bool PSM_Treat::IsClinicOpen() {
    const Engine::Ref<CinicState> clinic = Clinic();
    return clinic && !clinic->AllSickbed.empty() && !clinic->AllDoctor.empty();
}

// Needs a clinic with at least one bed, which is part of what IsClinicOpen checks.
void PSM_Treat::ChooseSickbed() {
    using enum PS_Treat;
    LeaveSickbed();
    _toSickbed->Target = Engine::Random::Pick(Clinic()->AllSickbed)->Interaction;
    _toSickbed->OnDoInteraction = [this](const DoInteractionBaseState& use) { BookSickbed(use); };
    RequestStateChange(ToSickbed);
}

// The beds share a queue, so the one that he lies down in need not be the one that he chose.
void PSM_Treat::BookSickbed(const DoInteractionBaseState& use) {
    const auto& bed = dynamic_cast<const DoInteractionFixedState&>(use).Target();
    for (const auto& sickbed : Clinic()->AllSickbed) {
        if (sickbed->Interaction == bed) {
            _sickbedState = sickbed.get();
            sickbed->SetPatient(_owner);
        }
    }
}

void PSM_Treat::LeaveSickbed() {
    // Clearing the field first makes a second call do nothing. The bed is freed only while he is
    // still its patient, because a later SetPatient may have given it to another prisoner, whose
    // doctor would then be sent away.
    const Engine::Ref<SickbedState> sickbed = std::exchange(_sickbedState, nullptr);
    if (sickbed && sickbed->Patient() == &_owner)
        sickbed->SetPatient(nullptr);
}

void PSM_Treat::OnExit() {
    StateMachine::OnExit();
    // Covers a prisoner who is called away during a treatment, when Start is not entered again to
    // free his bed.
    LeaveSickbed();
}

} // namespace Gaolwick
