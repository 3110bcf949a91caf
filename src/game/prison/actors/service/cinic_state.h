// The clinic's doctors and sickbeds, and who treats whom. The doctors' manager owns it.
#pragma once

#include "engine/core/ref.h"

#include <memory>
#include <vector>

namespace Gaolwick {

class DoctorController;
class InteractionFixed;
class ItemInstance;
class PrisonerController;
class RoomInstance;

class SickbedState : public Engine::Referable {
public:
    Engine::Ref<Gaolwick::ItemInstance> ItemInstance;
    Engine::Ref<InteractionFixed> Interaction;

    const Engine::Ref<PrisonerController>& Patient() const { return _patient; }
    const Engine::Ref<DoctorController>& Doctor() const { return _doctor; }
    /// With none, the bed's doctor is released too.
    void SetPatient(Engine::Ref<PrisonerController> patient);
    /// Sends the doctor to work at this bed, or with none sends the bed's doctor back to roaming.
    void SetDoctor(Engine::Ref<DoctorController> doctor);

private:
    Engine::Ref<PrisonerController> _patient;
    Engine::Ref<DoctorController> _doctor;
};

class CinicState : public Engine::Referable {
public:
    Engine::Ref<RoomInstance> CinicRoom;
    std::vector<Engine::Ref<DoctorController>> AllDoctor;
    std::vector<std::shared_ptr<SickbedState>> AllSickbed;

    void AddDoctor(DoctorController& doctor);
    void RemoveDoctor(const DoctorController& doctor);
    void AddSickbed(InteractionFixed& interaction);
    /// Gives each bed that has a patient and no doctor the first doctor who is roaming.
    void TryToWork();
};

} // namespace Gaolwick
