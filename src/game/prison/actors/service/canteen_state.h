// The food accounts of one canteen, and the cooks who serve at its windows. The cooks' manager owns these.
#pragma once

#include "engine/core/ref.h"

#include <vector>

namespace Gaolwick {

class CookController;
class FoodStoragePoint;
class InteractionFixed;
class PrisonerController;
class RoomInstance;
class WUI_FoodCount;

class CanteenState : public Engine::Referable {
public:
    Engine::Ref<RoomInstance> Canteen;
    Engine::Ref<Gaolwick::FoodStoragePoint> FoodStoragePoint;
    std::vector<Engine::Ref<InteractionFixed>> AllDiningWindow;
    int FoodCount = 0;
    /// Handed out during this meal.
    int FoodGivenCount = 0;
    /// Promised to prisoners who are walking to a window.
    int PreFoodCount = 0;
    /// On the way from the kitchen, reserved or carried.
    int DelivererFoodCount = 0;
    std::vector<Engine::Ref<PrisonerController>> ExpectedDiners;

    const std::vector<Engine::Ref<CookController>>& AllCook() const { return _allCook; }
    bool IsFoodEnoughNow() const;

    /// The counter over the food storage point.
    void ShowUi();
    void CloseUi();

    /// Assigns the cook to the first window that has fewer cooks than work points; none when all are staffed.
    Engine::Ref<InteractionFixed> RequestIdleWork(CookController& cook);

    /// Reserves a load in the kitchen. False when nothing is needed here, or nothing is free there.
    bool ReservationTakeFood(CookController& cook);
    void TakeFood(CookController& cook);
    void DelivererFoodComplete(CookController& cook);
    /// Ends the cook's assignment. What he has reserved is freed, and what he carries is lost.
    void DelivererFoodCancel(CookController& cook);

private:
    std::vector<Engine::Ref<CookController>> _allCook;
    /// The window of each of those.
    std::vector<Engine::Ref<InteractionFixed>> _windowOfCook;
    Engine::Ref<WUI_FoodCount> _countUi;
};

} // namespace Gaolwick
