/*
 * Pairs patients with doctors, bed by bed. A prisoner sets himself as a bed's patient, TryToWork
 * then finds the bed a doctor, and removing the patient sends that doctor back to roaming.
 */
#include "game/prison/actors/service/cinic_state.h"

#include "game/prison/actors/doctor/doctor_controller.h"
#include "game/prison/actors/doctor/doctor_state_machine.h"
#include "game/prison/actors/interactions/interaction_fixed.h"

namespace Gaolwick {

using Engine::Ref;

void SickbedState::SetPatient(Ref<PrisonerController> patient) {
    // The doctor goes first, so a bed without a patient does not keep one at work.
    if (!patient)
        SetDoctor(nullptr);
    _patient = patient;
}

void SickbedState::SetDoctor(Ref<DoctorController> doctor) {
    if (doctor) {
        _doctor = doctor;
        // The bed is set before the change of state is requested, so that the work state already
        // has it on entry.
        doctor->AiStateMachine->WorkStateMachine.Sickbed = this;
        doctor->AiStateMachine->RequestStateChange(DoctorState::Work);
        return;
    }
    // A doctor who has already left his work state is just forgotten; forcing him to roam would
    // interrupt whatever he does now.
    if (_doctor && _doctor->AiStateMachine->WorkStateMachine.IsActive())
        _doctor->AiStateMachine->RequestStateChange(DoctorState::Roaming, Engine::kForced);
    _doctor = nullptr;
}

void CinicState::AddDoctor(DoctorController& doctor) {
    AllDoctor.push_back(doctor);
}

void CinicState::RemoveDoctor(const DoctorController& doctor) {
    std::erase_if(AllDoctor, [&](const Ref<DoctorController>& other) { return other == &doctor; });
}

void CinicState::AddSickbed(InteractionFixed& interaction) {
    SickbedState& bed = *AllSickbed.emplace_back(std::make_shared<SickbedState>());
    bed.Interaction = interaction;
    bed.ItemInstance = interaction.OwnerItem();
}

void CinicState::TryToWork() {
    const auto isRoaming = [](const Ref<DoctorController>& doctor) {
        return doctor->AiStateMachine->IsIn(DoctorState::Roaming);
    };
    // Beds are served in the order in which they were added. One that finds nobody roaming keeps
    // its patient and is tried again on the next call.
    for (const std::shared_ptr<SickbedState>& bed : AllSickbed) {
        if (!bed->Patient() || bed->Doctor())
            continue;
        if (const auto doctor = std::ranges::find_if(AllDoctor, isRoaming); doctor != AllDoctor.end())
            bed->SetDoctor(*doctor);
    }
}

} // namespace Gaolwick
