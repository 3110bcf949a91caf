// Chooses a cleaner's activity. Without a laundry, or without clothes to carry, he sweeps.
#pragma once

#include "game/prison/actors/factotum/fsm_clean.h"
#include "game/prison/actors/factotum/fsm_clothes.h"

namespace Gaolwick {

enum class FactotumState { Start, Clean, DeliveryClothes, DeliveryComplete, WashClothes };

class FactotumStateMachine final : public Engine::StateMachine<FactotumState> {
public:
    Gaolwick::FSM_Clean& FSM_Clean;
    Gaolwick::FSM_DeliveryClothes& FSM_DeliveryClothes;

    explicit FactotumStateMachine(FactotumController& owner);

    /// Chooses anew. He first delivers the clothes that he carries. A wash or a sweep under way is played to its end,
    /// but counts for nothing.
    void OnStageChange();

    void OnExit() override;
};

} // namespace Gaolwick
