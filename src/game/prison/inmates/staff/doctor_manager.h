// The doctors of the running prison. They come with the clinic's first sickbed, and each frame a roaming one is sent to
// every patient who has none.
#pragma once

#include "game/framework/singleton.h"
#include "game/prison/actors/doctor/doctor_controller.h"
#include "game/prison/actors/service/cinic_state.h"
#include "game/prison/inmates/staff/staff_service.h"

namespace Gaolwick {

class InteractionBase;

class DoctorManager final : public LevelManager<DoctorManager>, public StaffServiceOf<DoctorController> {
public:
    DoctorManager() : StaffServiceOf(PrisonOfficialType::Doctor) {}

    /// None until a sickbed stands in a clinic.
    Engine::Ref<Gaolwick::CinicState> CinicState() const { return _cinicState.get(); }
    bool HasWorkplace() const override { return _cinicState != nullptr; }

    const Staff& AllDoctor() const { return _staff; }
    bool DoctorFull() const { return IsFull(); }
    int DoctorCount() const { return SavedCount(); }
    /// There must be a clinic.
    void Spawn();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SpawnOne() override { Spawn(); }
    void DismissFirst() override;
    void OnNewInteraction(Engine::Ref<InteractionBase> interaction);

    std::shared_ptr<Gaolwick::CinicState> _cinicState;
};

} // namespace Gaolwick
