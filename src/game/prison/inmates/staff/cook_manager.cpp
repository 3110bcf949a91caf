/*
 * Runs the cooks' day and keeps count of the food. Messages about new furniture, storage points
 * and unlocked rooms fill the kitchen and canteen records, which the cooks and diners then work
 * with. Each simulated frame reads the clock, may change the stage, drives the staff and, during
 * delivery, looks for a dining window for each cook without a canteen. The stage decides which
 * counters are open, and closing them clears the food they count. A kitchen must be known before a
 * cook can be spawned.
 */
#include "game/prison/inmates/staff/cook_manager.h"

#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;
using PrisonUtility::BelongsToType;

REGISTER_COMPONENT(CookManager);

void CookManager::OnCreate() {
    Messages::OnNewInteraction.AddListener(this, &CookManager::OnNewInteraction);
    Messages::OnNewFoodStoragePoint.AddListener(this, &CookManager::OnNewFoodStoragePoint);
    Messages::OnRoomInstanceUnlocked.AddListener(this, &CookManager::OnRoomInstanceUnlocked);
    // A canteen's opening also depends on the prisoners' stage, so their schedule has to refresh
    // the counters as well as the cooks' own.
    Messages::OnPrisonerScheduleChange.AddListener(this, &CookManager::UpdateFoodCountUi);
    GMManager::AddCategoryDebug("厨师", {this, &CookManager::DrawDebug});
}

void CookManager::OnDisable() {
    if (Engine::IsQuitting())
        return;
    for (const auto& kitchen : _allKitchen)
        kitchen->CloseUi();
    for (const auto& canteen : _allCanteenState)
        canteen->CloseUi();
}

void CookManager::OnEnterGameLevelPost() {
    // The stage must be known first, since IsKitchenOpen below reads it.
    UpdateSchedule();
    // Food is not saved, so somebody who comes back around a meal finds a little. On a first visit no cook is counted
    // yet.
    if (IsKitchenOpen())
        FoodCount = static_cast<int>(StaffConfig::Instance().FoodCountInitParam * static_cast<float>(CookCount()));
    SpawnSavedStaff();
}

void CookManager::OnUpdate() {
    const bool isSimulating = IsSimulating();
    if (isSimulating)
        UpdateSchedule();
    DriveStaff(isSimulating);
    // A cook who finds no idle window keeps no canteen and is tried again next frame.
    if (isSimulating && IsStage(CookScheduleStageType::FoodDelivery))
        for (const auto& cook : _staff)
            if (!cook->CanteenState)
                SendToCanteen(*cook);
}

void CookManager::Spawn() {
    // At least one kitchen must be known. The reference stays good because the list holds shared
    // pointers to the records.
    KitchenInfo& kitchen = *Engine::Random::Pick(_allKitchen);
    const int actorId = RandomActorId();
    const auto cook = ActorController::GetNewActor<CookController>(StaffConfig::Instance().CookPrefab);
    // Kitchen and position are set before Init, so they are already in place when it runs.
    cook->KitchenInfo = kitchen;
    cook->Object().SetPosition(kitchen.Kitchen->ArtInfo().SpawnPoint);
    cook->Init(actorId);
    _staff.push_back(cook);
}

void CookManager::DismissFirst() {
    // The local reference keeps hold of the cook after he is taken off the list, so he can still
    // be switched off. The list must not be empty.
    const Ref<CookController> cook = _staff.front();
    _staff.erase(_staff.begin());
    cook->Object().SetActive(false);
}

bool CookManager::IsStage(CookScheduleStageType type) const {
    return _currentStage && _currentStage->Type == type;
}

void CookManager::UpdateSchedule() {
    const CookSchedule& schedule =
        TableManager::TbCookSchedule().GetById(GameLevelManager::Instance()->CurrentGameLevelId);
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    const CookScheduleStage* stage = schedule.StageAt(clock->GameHour(), clock->GameMinute());
    // Stages are compared by address, so the rest runs once per change and not every frame. In a
    // gap of the schedule the last stage stays in force.
    if (!stage || stage == _currentStage)
        return;
    // Tested while _currentStage is still the old one. It empties the stock even when the next
    // stage keeps the kitchens open, a case in which UpdateFoodCountUi would leave it alone.
    if (IsStage(CookScheduleStageType::FoodDelivery))
        FoodCount = 0;
    _currentStage = stage;
    UpdateFoodCountUi();
}

KitchenInfo& CookManager::GetKitchenInfo(RoomInstance& room) {
    for (const auto& kitchen : _allKitchen)
        if (kitchen->Kitchen == &room)
            return *kitchen;
    // Each record has its own allocation, so references handed out earlier survive the growth of
    // the list.
    KitchenInfo& kitchen = *_allKitchen.emplace_back(std::make_shared<KitchenInfo>());
    kitchen.Kitchen = room;
    return kitchen;
}

CanteenState& CookManager::GetCanteenState(RoomInstance& room) {
    for (const auto& canteen : _allCanteenState)
        if (canteen->Canteen == &room)
            return *canteen;
    CanteenState& canteen = *_allCanteenState.emplace_back(std::make_shared<CanteenState>());
    canteen.Canteen = room;
    return canteen;
}

int CookManager::MaxFoodCount() const {
    return PrisonerManager::Current()->PrisonerCount();
}

bool CookManager::AddFood() {
    // Tests for at least the maximum, not equality, because the prisoner count can fall below the
    // stock: with 10 portions and 8 prisoners nothing is added. With no prisoners the stock is
    // full at 0.
    if (FoodFull())
        return false;
    ++FoodCount;
    return true;
}

void CookManager::RemoveFood(const InteractionBase& diningWindow) {
    CanteenState* canteen = CanteenOf(diningWindow);
    // A prisoner finishes at the window even if the meal has been cleared away, or his cook has gone, meanwhile.
    if (canteen && canteen->FoodCount > 0) {
        // The portion moves from waiting to given, so the sum of the two stays the same: 5 and 2
        // become 4 and 3. The kitchens' FoodCount is not involved.
        --canteen->FoodCount;
        ++canteen->FoodGivenCount;
    }
}

void CookManager::ExpectedDinersAdd(PrisonerController& prisoner, const InteractionBase& diningWindow) {
    // Removing him first means that booking twice leaves one entry, and that changing canteens
    // moves it. At a window no canteen knows, he ends up with no booking.
    ExpectedDinersRemove(prisoner);
    if (CanteenState* canteen = CanteenOf(diningWindow))
        canteen->ExpectedDiners.push_back(prisoner);
}

void CookManager::ExpectedDinersRemove(const PrisonerController& prisoner) {
    // Goes through all canteens, since the prisoner's own isn't recorded here. For somebody
    // without a booking nothing happens.
    for (const auto& canteen : _allCanteenState)
        std::erase(canteen->ExpectedDiners, &prisoner);
}

void CookManager::UpdateFoodCountUi() {
    const bool isKitchenOpen = IsKitchenOpen();
    // Cooking and delivery both count as open, so the stock survives the change from the one to
    // the other.
    if (!isKitchenOpen)
        FoodCount = 0;
    for (const auto& kitchen : _allKitchen) {
        if (isKitchenOpen)
            kitchen->ShowUi();
        else
            kitchen->CloseUi();
    }

    const bool isCanteenOpen = IsCanteenOpen();
    // Canteens are judged apart from kitchens: when delivery ends while the prisoners are still at
    // their meal, the kitchens' stock goes but the canteens' food stays until that stage ends too.
    for (const auto& canteen : _allCanteenState) {
        if (isCanteenOpen) {
            canteen->ShowUi();
        } else {
            canteen->CloseUi();
            canteen->FoodCount = canteen->FoodGivenCount = 0;
        }
    }
}

void CookManager::OnNewInteraction(Ref<InteractionBase> interaction) {
    if (const Ref<RoomInstance> room = BelongsToType(*interaction, PrisonRoomType::Canteen)) {
        // Any interaction in a canteen creates its record, but only dining windows are listed,
        // since CanteenOf and the cooks' work go by them. The cast to a reference throws if a
        // window is not an InteractionFixed.
        CanteenState& canteen = GetCanteenState(*room);
        if (BelongsToType(*interaction, PrisonItemType::DiningWindow))
            canteen.AllDiningWindow.push_back(dynamic_cast<InteractionFixed&>(*interaction));
    } else if (const Ref<RoomInstance> kitchenRoom = BelongsToType(*interaction, PrisonRoomType::Kitchen)) {
        KitchenInfo& kitchen = GetKitchenInfo(*kitchenRoom);
        if (BelongsToType(*interaction, PrisonItemType::KitchenRange) ||
            BelongsToType(*interaction, PrisonItemType::FoodSteamer))
            kitchen.AllCooking.push_back(interaction);
    }
}

void CookManager::OnNewFoodStoragePoint(Ref<FoodStoragePoint> point) {
    if (const Ref<RoomInstance> kitchen = BelongsToType(*point, PrisonRoomType::Kitchen))
        GetKitchenInfo(*kitchen).FoodStoragePoint = point;
    else if (const Ref<RoomInstance> canteen = BelongsToType(*point, PrisonRoomType::Canteen))
        GetCanteenState(*canteen).FoodStoragePoint = point;
}

void CookManager::OnRoomInstanceUnlocked(Ref<RoomInstance> room) {
    // Makes a record even for a kitchen without furniture, so that Spawn has a place to choose.
    if (room->Type() == PrisonRoomType::Kitchen)
        GetKitchenInfo(*room);
}

bool CookManager::IsKitchenOpen() const {
    return IsStage(CookScheduleStageType::Cook) || IsStage(CookScheduleStageType::FoodDelivery);
}

bool CookManager::IsCanteenOpen() const {
    const ScheduleStage* prisoners = PrisonerManager::Current()->CurrentStage();
    // While the opening runs, the canteens count as open whatever the two schedules say.
    return Progress::IsOpeningRunning() || IsStage(CookScheduleStageType::FoodDelivery) ||
           (prisoners && prisoners->Type == ScheduleStageType::Canteen);
}

// Finds the canteen by the address of the window. Null means that no canteen has listed it, which
// callers must expect.
CanteenState* CookManager::CanteenOf(const InteractionBase& diningWindow) const {
    for (const auto& canteen : _allCanteenState)
        for (const Ref<InteractionFixed>& window : canteen->AllDiningWindow)
            if (window.Get() == &diningWindow)
                return canteen.get();
    return nullptr;
}

void CookManager::SendToCanteen(CookController& cook) {
    // Canteens are asked in the order in which they became known, and the first to offer an idle
    // window gets the cook. If none does, he is left as he was.
    for (const auto& canteen : _allCanteenState)
        if (const Ref<InteractionFixed> window = canteen->RequestIdleWork(cook))
            return cook.OnCanteenWork(*canteen, *window);
}

void CookManager::DrawDebug() {
    DebugGui::Label(Engine::Format("厨房食物：{0}  已预订：{1}", FoodCount, ReservationDelivererFoodCount));
    for (const auto& canteen : _allCanteenState) {
        DebugGui::Header(Engine::Format("食堂 {0}", canteen->Canteen->Id()));
        DebugGui::Label(Engine::Format("食物：{0}/{1}  已许诺：{2}  运送中：{3}", canteen->FoodCount,
                                       static_cast<int>(canteen->ExpectedDiners.size()), canteen->PreFoodCount,
                                       canteen->DelivererFoodCount));
        // Adds to the canteen directly, without taking a portion from the kitchens.
        if (DebugGui::Button("增加一份食物"))
            ++canteen->FoodCount;
    }
    DrawHiringDebug();
}

} // namespace Gaolwick
