/*
 * Starts a cleaner's state machine and derives his bubble from it, looking into the nested
 * sweeping machine to tell waiting from sweeping. The machine's constructor reads UtilityRoomInfo.
 */
#include "game/prison/actors/factotum/factotum_controller.h"

#include "engine/scene/registry.h"
#include "game/prison/actors/factotum/factotum_state_machine.h"

namespace Gaolwick {

REGISTER_COMPONENT(FactotumController);

void FactotumController::Init(int actorId) {
    ActorType = BubbleActorType::Factotum;
    ActorController::Init(actorId);
}

void FactotumController::FsmInit() {
    // The member hides the class of the same name, hence the qualified name.
    FactotumStateMachine = std::make_shared<Gaolwick::FactotumStateMachine>(*this);
    StartMachine(FactotumStateMachine);
}

ActorBubbleType FactotumController::GetActorBubbleType() const {
    if (!IsStarted())
        return ActorBubbleType::None;
    // Idle lies within Clean, so it is tested first; otherwise a waiting cleaner would show as
    // sweeping.
    if (FactotumStateMachine->FSM_Clean.IsIn(FactotumStateC::Idle))
        return ActorBubbleType::FactotumIdle;
    if (FactotumStateMachine->IsIn(FactotumState::Clean))
        return ActorBubbleType::FactotumClean;
    if (FactotumStateMachine->IsIn(FactotumState::WashClothes))
        return ActorBubbleType::FactotumWashClothes;
    return ActorBubbleType::None;
}

} // namespace Gaolwick
