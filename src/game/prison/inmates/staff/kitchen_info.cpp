/*
 * Opens and closes the counter that shows the shared food stock over a kitchen's storage point.
 */
#include "game/prison/inmates/staff/kitchen_info.h"

#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/actors/world_ui/count_widgets.h"
#include "game/prison/inmates/staff/cook_manager.h"

namespace Gaolwick {

void KitchenInfo::ShowUi() {
    // A second call must not open a second counter.
    if (_countUi || !FoodStoragePoint)
        return;
    _countUi = WUI_FoodCount::New(
        *FoodStoragePoint->CountUiPosition,
        [cooks = CookManager::Current()] {
            // Without a cooks' manager the counter reads 0 of 0.
            return cooks ? std::pair(cooks->FoodCount, cooks->MaxFoodCount()) : std::pair(0, 0);
        },
        {}, true);
}

void KitchenInfo::CloseUi() {
    // The member is emptied before closing, so a repeated call finds nothing to close.
    if (const auto count = std::exchange(_countUi, nullptr))
        count->Close();
}

} // namespace Gaolwick
