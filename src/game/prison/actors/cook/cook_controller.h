// A cook. By the stage of his day he loiters in his kitchen, cooks, or carries a load to a canteen and serves there.
#pragma once

#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class CanteenState;
class CookStateMachine;
class InteractionFixed;
class KitchenInfo;

class CookController final : public ActorController {
public:
    /// Must be set before `Init`.
    Engine::Ref<Gaolwick::KitchenInfo> KitchenInfo;
    // Portions reserved for his trip, and portions that he carries. His canteen keeps both.
    int ReservationDelivererFoodCount = 0;
    int DelivererFoodCount = 0;
    /// Both are set only while he works for a canteen.
    Engine::Ref<Gaolwick::CanteenState> CanteenState;
    Engine::Ref<InteractionFixed> DiningWindow;
    std::shared_ptr<Gaolwick::CookStateMachine> CookStateMachine;

    void Init(int actorId) override;
    /// He drops whatever he is doing.
    void OnCanteenWork(Gaolwick::CanteenState& canteenState, InteractionFixed& diningWindow);

    ActorBubbleType GetActorBubbleType() const override;

private:
    void FsmInit() override;
};

} // namespace Gaolwick
