/*
 * Tracks portions from the kitchen to the canteen and assigns cooks to windows. A load passes
 * through ReservationTakeFood, TakeFood and DelivererFoodComplete in that order, and
 * DelivererFoodCancel undoes whatever part is still open. The amount sits on the cook meanwhile,
 * so each step settles exactly what the last one recorded.
 */
#include "game/prison/actors/service/canteen_state.h"

#include "game/prison/actors/cook/cook_controller.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/actors/world_ui/count_widgets.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/staff_config.h"

namespace Gaolwick {

using Engine::Ref;

// A single portion here or on its way is enough. With none, the meal must already have served
// everyone: 10 given to 10 diners is enough, 9 is not.
bool CanteenState::IsFoodEnoughNow() const {
    const int comingOrHere = FoodCount + DelivererFoodCount;
    return comingOrHere > 0 || comingOrHere + FoodGivenCount >= std::ssize(ExpectedDiners);
}

void CanteenState::ShowUi() {
    if (_countUi || !FoodStoragePoint)
        return;
    _countUi = WUI_FoodCount::New(
        FoodStoragePoint->CountUiPosition,
        [self = Ref(this)] {
            return self ? std::pair(self->FoodCount, static_cast<int>(self->ExpectedDiners.size())) : std::pair(0, 0);
        },
        {}, true);
}

void CanteenState::CloseUi() {
    if (const Ref<WUI_FoodCount> count = std::exchange(_countUi, nullptr))
        count->Close();
}

Ref<InteractionFixed> CanteenState::RequestIdleWork(CookController& cook) {
    for (const Ref<InteractionFixed>& window : AllDiningWindow) {
        // A window's cooks are counted by how often it occurs in _windowOfCook, so a window with
        // two work points is handed out twice before the next one is tried.
        if (std::ranges::count(_windowOfCook, window) < std::ssize(window->WorkPoints())) {
            _allCook.push_back(cook);
            _windowOfCook.push_back(window);
            return window;
        }
    }
    return nullptr;
}

bool CanteenState::ReservationTakeFood(CookController& cook) {
    CookManager& kitchens = *CookManager::Current();
    // With 20 diners, 5 portions here and 6 on the way, 9 are needed. If the kitchen holds 12 and
    // 8 of them are reserved, 4 are free, so a cook who can carry 5 reserves 4.
    const int need = static_cast<int>(ExpectedDiners.size()) - FoodCount - DelivererFoodCount;
    const int available = kitchens.FoodCount - kitchens.ReservationDelivererFoodCount;
    if (need <= 0 || available <= 0)
        return false;
    const int load = std::min({StaffConfig::Instance().CookLoads, need, available});
    cook.ReservationDelivererFoodCount = load;
    kitchens.ReservationDelivererFoodCount += load;
    DelivererFoodCount += load;
    return true;
}

void CanteenState::TakeFood(CookController& cook) {
    CookManager& kitchens = *CookManager::Current();
    const int load = std::exchange(cook.ReservationDelivererFoodCount, 0);
    // Stock and reservation fall together, so what is free for other cooks does not change. The
    // canteen's DelivererFoodCount stays, as the load is still on its way.
    kitchens.ReservationDelivererFoodCount -= load;
    kitchens.FoodCount -= load;
    cook.DelivererFoodCount = load;
}

void CanteenState::DelivererFoodComplete(CookController& cook) {
    const int load = std::exchange(cook.DelivererFoodCount, 0);
    FoodCount += load;
    DelivererFoodCount -= load;
}

void CanteenState::DelivererFoodCancel(CookController& cook) {
    const int reserved = std::exchange(cook.ReservationDelivererFoodCount, 0);
    // The kitchens' manager may already be gone, but the canteen's own count must be corrected all
    // the same.
    if (const Ref<CookManager> kitchens = CookManager::Current())
        kitchens->ReservationDelivererFoodCount -= reserved;
    DelivererFoodCount -= reserved + std::exchange(cook.DelivererFoodCount, 0);

    if (const auto found = std::ranges::find(_allCook, Ref<CookController>(cook)); found != _allCook.end()) {
        // Both lists share one index, so the window has to go while the cook's position is still
        // known.
        _windowOfCook.erase(_windowOfCook.begin() + (found - _allCook.begin()));
        _allCook.erase(found);
    }
}

} // namespace Gaolwick
