/*
 * Ties the doctors to a single clinic record, which the first sickbed in a clinic room creates.
 * From then on doctors can be spawned, and each simulated frame drives them before the clinic
 * hands out work. A doctor is listed both in _staff and in the clinic, so hiring and dismissal
 * must change the two together.
 */
#include "game/prison/inmates/staff/doctor_manager.h"

#include "engine/scene/registry.h"
#include "game/framework/messages/actor_messages.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;
using PrisonUtility::BelongsToType;

REGISTER_COMPONENT(DoctorManager);

void DoctorManager::OnCreate() {
    Messages::OnNewInteraction.AddListener(this, &DoctorManager::OnNewInteraction);
}

void DoctorManager::OnUpdate() {
    const bool isSimulating = IsSimulating();
    DriveStaff(isSimulating);
    // Before the first sickbed there is no record, so there is no work to hand out.
    if (isSimulating && _cinicState)
        _cinicState->TryToWork();
}

void DoctorManager::Spawn() {
    const Engine::Vec3 position = CinicState()->CinicRoom->ArtInfo().SpawnPoint;
    const int actorId = RandomActorId();
    const auto doctor = ActorController::GetNewActor<DoctorController>(StaffConfig::Instance().DoctorPrefab);
    // The clinic is set before Init, so the doctor already has it when Init runs.
    doctor->CinicState = CinicState();
    doctor->Object().SetPosition(position);
    doctor->Init(actorId);
    _cinicState->AddDoctor(*doctor);
    _staff.push_back(doctor);
}

void DoctorManager::DismissFirst() {
    const Ref<DoctorController> doctor = _staff.front();
    _staff.erase(_staff.begin());
    _cinicState->RemoveDoctor(*doctor);
    doctor->Object().SetActive(false);
}

void DoctorManager::OnNewInteraction(Ref<InteractionBase> interaction) {
    const Ref<RoomInstance> room = BelongsToType(*interaction, PrisonRoomType::Cinic);
    const bool isSickbed = BelongsToType(*interaction, PrisonItemType::Sickbed) ||
                           BelongsToType(*interaction, PrisonItemType::SuperiorSickbed);
    if (!room || !isSickbed)
        return;
    if (!_cinicState) {
        // The namespace is spelled out because the method CinicState hides the type of that name
        // inside the class.
        _cinicState = std::make_shared<Gaolwick::CinicState>();
        // The room must be set before the saved staff appears, because Spawn takes its position
        // from it. Later sickbeds skip this block and join the same record.
        _cinicState->CinicRoom = room;
        SpawnSavedStaff();
    }
    _cinicState->AddSickbed(dynamic_cast<InteractionFixed&>(*interaction));
}

} // namespace Gaolwick
