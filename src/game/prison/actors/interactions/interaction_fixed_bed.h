// A cell's bed. Each prisoner has his own place on it, and gets up at once when his machine wants him elsewhere.
#pragma once

#include "game/prison/actors/interactions/interaction_fixed.h"

namespace Gaolwick {

class InteractionFixedBed : public InteractionFixed {
public:
    InteractionFixedBed();

    /// Throws for anybody but a prisoner.
    std::shared_ptr<DoInteractionBaseState> Receive(ActorController& actor) override;
};

} // namespace Gaolwick
