/*
 * Registers CitizenController as a component; its behaviour is all in the header.
 */
#include "game/prison/actors/citizen_controller.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(CitizenController);

} // namespace Gaolwick
