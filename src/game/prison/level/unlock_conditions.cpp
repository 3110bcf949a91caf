/*
 * Fills in the conditions on wood, water and officer level only; money and gold keep their default
 * of true, so the result says nothing about the price.
 */
#include "game/prison/level/unlock_conditions.h"

#include "game/framework/account/account_manager.h"
#include "game/prison/level/items/item_attributes.h"

namespace Gaolwick {

UnlockConditions UnlockConditions::ForCapacity(int wood, int water, int officerLevel) {
    return {
        .meetWood = ItemAttributeManager::CanOccupiedWood(wood),
        .meetWater = ItemAttributeManager::CanOccupiedWater(water),
        .meetOfficerLevel = officerLevel <= 0 || AccountManager::Instance()->OfficerLevel() >= officerLevel,
    };
}

} // namespace Gaolwick
