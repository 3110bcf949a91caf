// A released prisoner on his way home. He has no table row and no machine, and no manager drives him: whoever takes him
// from the pool gives him a model and moves him, and he animates by himself.
#pragma once

#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class CitizenController final : public ActorController {
    void OnUpdate() override { ManualUpdate(); }
};

} // namespace Gaolwick
