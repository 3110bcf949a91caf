// A rebel. He first runs riot for a few seconds, during which no jailer picks him, and then joins the fighting.
#pragma once

#include "game/prison/actors/states/rebellion_combat.h"

namespace Gaolwick {

class PrisonerController;

using PS_Rebellion = RebellionStep;

class PSM_Rebellion final : public RebellionCombat {
public:
    explicit PSM_Rebellion(PrisonerController& owner);

private:
    void Build() override;
    Figures GetFigures() const override;
    void Begin() override;
    void OnNoTarget() override;

    PrisonerController& _owner;
    ActorIdleState* _initRunAimlessly = nullptr;
    float _initRunAimlesslyTime = 0;
};

} // namespace Gaolwick
