// A kitchen as its cooks use it. The food of all kitchens is one stock, which the cooks' manager keeps.
#pragma once

#include "engine/core/ref.h"

#include <vector>

namespace Gaolwick {

class FoodStoragePoint;
class InteractionBase;
class RoomInstance;
class WUI_FoodCount;

class KitchenInfo : public Engine::Referable {
public:
    Engine::Ref<RoomInstance> Kitchen;
    Engine::Ref<Gaolwick::FoodStoragePoint> FoodStoragePoint;
    /// The ranges and steamers.
    std::vector<Engine::Ref<InteractionBase>> AllCooking;

    /// The counter over the food storage point.
    void ShowUi();
    void CloseUi();

private:
    Engine::Ref<WUI_FoodCount> _countUi;
};

} // namespace Gaolwick
