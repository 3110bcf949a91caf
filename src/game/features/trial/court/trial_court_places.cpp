/*
 * Registers the court's two place components with the engine's component registry.
 */
#include "game/features/trial/court/trial_court_places.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialPathCollector);
REGISTER_COMPONENT(TrialActorQueue);

} // namespace Gaolwick
