/*
 * Builds and starts a doctor's state machine and turns its state into a bubble type. The machine's
 * constructor reads CinicState for the place to roam around.
 */
#include "game/prison/actors/doctor/doctor_controller.h"

#include "engine/scene/registry.h"
#include "game/prison/actors/doctor/doctor_state_machine.h"

namespace Gaolwick {

REGISTER_COMPONENT(DoctorController);

void DoctorController::Init(int actorId) {
    ActorType = BubbleActorType::Doctor;
    ActorController::Init(actorId);
}

void DoctorController::FsmInit() {
    AiStateMachine = std::make_shared<DoctorStateMachine>(*this);
    StartMachine(AiStateMachine);
}

ActorBubbleType DoctorController::GetActorBubbleType() const {
    // AiStateMachine is null until FsmInit has made it.
    if (!IsStarted())
        return ActorBubbleType::None;
    return AiStateMachine->IsIn(DoctorState::Work) ? ActorBubbleType::DoctorWork : ActorBubbleType::DoctorRoaming;
}

} // namespace Gaolwick
