// The cooks and the food of the running prison. In one stage of their day the cooks fill the kitchens' common stock,
// and in the next they carry it to the canteens and serve it. What is left over is thrown away.
#pragma once

#include "game/framework/singleton.h"
#include "game/prison/actors/cook/cook_controller.h"
#include "game/prison/actors/service/canteen_state.h"
#include "game/prison/inmates/staff/kitchen_info.h"
#include "game/prison/inmates/staff/staff_service.h"

namespace Gaolwick {

class CookManager final : public LevelManager<CookManager>, public StaffServiceOf<CookController> {
public:
    /// Portions in the kitchens.
    int FoodCount = 0;
    /// Those of them that cooks are coming to fetch.
    int ReservationDelivererFoodCount = 0;

    CookManager() : StaffServiceOf(PrisonOfficialType::Cook) {}

    void OnEnterGameLevelPost();

    const Staff& AllCook() const { return _staff; }
    bool CookFull() const { return IsFull(); }
    int CookCount() const { return SavedCount(); }
    void Spawn();

    /// Null only while the schedule has never covered the time of day.
    const CookScheduleStage* CurrentStage() const { return _currentStage; }
    bool IsStage(CookScheduleStageType type) const;
    void UpdateSchedule();

    // In the order in which they became known. A record is made on first request.
    const std::vector<std::shared_ptr<KitchenInfo>>& AllKitchen() const { return _allKitchen; }
    const std::vector<std::shared_ptr<CanteenState>>& AllCanteenState() const { return _allCanteenState; }
    KitchenInfo& GetKitchenInfo(RoomInstance& room);
    CanteenState& GetCanteenState(RoomInstance& room);

    /// One portion for each prisoner.
    int MaxFoodCount() const;
    bool FoodFull() const { return FoodCount >= MaxFoodCount(); }
    /// A portion has been cooked. False when the stock is full.
    bool AddFood();
    /// A portion has been served at this window.
    void RemoveFood(const InteractionBase& diningWindow);

    /// Books him at the canteen of that window, and nowhere else.
    void ExpectedDinersAdd(PrisonerController& prisoner, const InteractionBase& diningWindow);
    void ExpectedDinersRemove(const PrisonerController& prisoner);

    /// Shows or hides the counters over kitchens and canteens. The food under a hidden counter is thrown away.
    void UpdateFoodCountUi();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SpawnOne() override { Spawn(); }
    void DismissFirst() override;

    void OnNewInteraction(Engine::Ref<InteractionBase> interaction);
    void OnNewFoodStoragePoint(Engine::Ref<FoodStoragePoint> point);
    void OnRoomInstanceUnlocked(Engine::Ref<RoomInstance> room);
    bool IsKitchenOpen() const;
    bool IsCanteenOpen() const;
    CanteenState* CanteenOf(const InteractionBase& diningWindow) const;
    void SendToCanteen(CookController& cook);
    void DrawDebug();

    std::vector<std::shared_ptr<KitchenInfo>> _allKitchen;
    std::vector<std::shared_ptr<CanteenState>> _allCanteenState;
    const CookScheduleStage* _currentStage = nullptr;
};

} // namespace Gaolwick
