/*
 * Settles where the counter hangs before announcing the point, so that listeners find
 * CountUiPosition already set.
 */
#include "game/prison/actors/service/food_storage_point.h"

#include "engine/scene/registry.h"
#include "game/framework/messages/actor_messages.h"

namespace Gaolwick {

REGISTER_COMPONENT(FoodStoragePoint);

void FoodStoragePoint::OnEnable() {
    if (!CountUiPosition)
        CountUiPosition = Object();
    Messages::OnNewFoodStoragePoint.Broadcast(this);
}

} // namespace Gaolwick
