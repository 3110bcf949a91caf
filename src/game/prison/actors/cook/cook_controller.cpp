/*
 * Starts a cook's state machine, hands him canteen work and reports his activity as a bubble type.
 * The machine's constructor reads KitchenInfo for the place to loiter. A canteen job travels
 * through two references on the controller and a trigger; the FoodDelivery state then works from
 * those references.
 */
#include "game/prison/actors/cook/cook_controller.h"

#include "engine/scene/registry.h"
#include "game/prison/actors/cook/cook_state_machine.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/canteen_state.h"

namespace Gaolwick {

REGISTER_COMPONENT(CookController);

void CookController::Init(int actorId) {
    ActorType = BubbleActorType::Cook;
    ActorController::Init(actorId);
}

void CookController::FsmInit() {
    CookStateMachine = std::make_shared<Gaolwick::CookStateMachine>(*this);
    StartMachine(CookStateMachine);
}

void CookController::OnCanteenWork(Gaolwick::CanteenState& canteenState, InteractionFixed& diningWindow) {
    CanteenState = canteenState;
    DiningWindow = diningWindow;
    // The trigger goes last, because entering FoodDelivery reads both references.
    Fsm.Trigger("OnCanteenWork");
}

ActorBubbleType CookController::GetActorBubbleType() const {
    // CookStateMachine is null until FsmInit has run.
    if (!IsStarted())
        return ActorBubbleType::None;
    if (CookStateMachine->IsIn("Cook"))
        return ActorBubbleType::CookCook;
    return CookStateMachine->IsIn("FoodDelivery") ? ActorBubbleType::CookFoodDelivery : ActorBubbleType::CookIdle;
}

} // namespace Gaolwick
