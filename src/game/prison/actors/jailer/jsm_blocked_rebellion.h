// A jailer in a rebellion. He looks for a rebel at once, and keeps to one of the jailers' areas while none is free.
#pragma once

#include "game/prison/actors/states/rebellion_combat.h"

namespace Gaolwick {

class JailerController;

using JS_BlockedRebellion = RebellionStep;

class JSM_BlockedRebellion final : public RebellionCombat {
public:
    explicit JSM_BlockedRebellion(JailerController& owner);

private:
    Figures GetFigures() const override;
    void Begin() override;

    JailerController& _owner;
};

} // namespace Gaolwick
