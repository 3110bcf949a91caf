/*
 * Moves a cook between loitering, cooking and canteen work by polling the stage of the day, and
 * runs the canteen trip as a nested machine. That machine goes from Start through fetching and
 * delivering to the window, or straight to the window when there is no route or no reservation. It
 * shares its counts with the canteen: portions are reserved, taken and delivered by the canteen's
 * calls, and PreFoodCount holds the promises to diners. OnExit hands back whatever is still open.
 */
#include "game/prison/actors/cook/cook_state_machine.h"

#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/interactions/interaction_sequence.h"
#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Stage = CookScheduleStageType;

constexpr float kLoiterRange = 4;
constexpr float kShortestPause = 2;
constexpr float kLongestPause = 6;

bool IsStage(Stage type) {
    return CookManager::Current()->IsStage(type);
}

bool ShouldCook() {
    return IsStage(Stage::Cook) && !CookManager::Current()->FoodFull();
}

// During the Cook stage this is the opposite of ShouldCook, so full stores send him to loiter and
// room for more sends him back. In the FoodDelivery stage both are false, so neither pulls him
// away from a canteen.
bool ShouldRest() {
    return IsStage(Stage::Idle) || (IsStage(Stage::Cook) && CookManager::Current()->FoodFull());
}

std::shared_ptr<ActionState> Cooking(CookController& cook, const Engine::Vec3& kitchenCentre) {
    const InteractionSequence::Querier anyStove = [&cook] {
        return PrisonUtility::GetRandomItem(cook.KitchenInfo->AllCooking);
    };
    // The closures outlive this call. The centre is captured by value, since the parameter refers
    // to a local of the caller; the cook is captured by reference, as he owns the machine that
    // holds them.
    return std::make_shared<InteractionSequence>(
        cook, InteractionSequence::kEndless,
        [kitchenCentre](ActorIdleState& loiter) { loiter.Position = kitchenCentre; }, std::vector{anyStove});
}

} // namespace

CookStateMachine::CookStateMachine(CookController& owner) : StateMachine(Engine::kNeedsExitTime) {
    const Engine::Vec3 kitchenCentre = owner.KitchenInfo->Kitchen->ArtInfo().SpawnPoint;
    ActorIdleState& idle = Add<ActorIdleState>("IdleMove", owner);
    idle.Position = kitchenCentre;
    idle.RandomRange = kLoiterRange;
    idle.MinRandomTime = kShortestPause;
    idle.MaxRandomTime = kLongestPause;
    Add<ActionRunState>("Cook", std::vector{Cooking(owner, kitchenCentre)});
    Add<CSM_FoodDelivery>("FoodDelivery", owner);

    AddTransitionFromAny("IdleMove", ShouldRest);
    // Neither polled condition holds in the delivery stage, so without this a cook who is given no
    // canteen would go on cooking.
    AddTransition("Cook", "IdleMove", [] { return IsStage(Stage::FoodDelivery); });
    AddTransitionFromAny("Cook", ShouldCook);
    AddTriggerTransitionFromAny("OnCanteenWork", "FoodDelivery", {}, Engine::kForced);
}

CSM_FoodDelivery::CSM_FoodDelivery(CookController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner), _takeFood(Add<ActorMoveSate>("TakeFood", owner)),
      _delivererFood(Add<ActorMoveSate>("DelivererFood", owner)) {
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { Begin(); }});
    AddState("TakeFoodComplete", {.onEnter = [this] { PickUp(); }});
    AddState("DelivererFoodComplete", {.onEnter = [this] { PutDown(); }});
    AddTransition("TakeFood", "TakeFoodComplete", [this] { return _takeFood.MoveComplete(); });
    AddTransition("DelivererFood", "DelivererFoodComplete", [this] { return _delivererFood.MoveComplete(); });
}

void CSM_FoodDelivery::OnExit() {
    StateMachine::OnExit();
    if (_owner.WorldUi)
        _owner.WorldUi->CloseFoodCount();
    // The promise must end while CanteenState is still set. Once that is cleared, EndPromise would
    // forget the customer without lowering PreFoodCount, and the canteen would count one promise
    // too many.
    EndPromise();
    if (const Engine::Ref<CanteenState> canteen = std::exchange(_owner.CanteenState, nullptr))
        canteen->DelivererFoodCancel(_owner);
    _owner.DiningWindow = nullptr;
}

void CSM_FoodDelivery::Begin() {
    const bool hasRoute = _owner.KitchenInfo->FoodStoragePoint && _owner.CanteenState->FoodStoragePoint;
    // The reservation is asked for only when both storage points exist, so nothing is reserved for
    // a trip that cannot be made.
    if (!hasRoute || !_owner.CanteenState->ReservationTakeFood(_owner))
        return GoToWork();
    _takeFood.SetPosition(_owner.KitchenInfo->FoodStoragePoint->Object().Position());
    RequestStateChange("TakeFood");
}

void CSM_FoodDelivery::PickUp() {
    _owner.CanteenState->TakeFood(_owner);
    // The closure reads the carried count when it is called, not now. With 3 portions carried and
    // CookLoads at 5 it gives 3 and 5; an empty reference to the cook gives 0.
    if (_owner.WorldUi)
        _owner.WorldUi->ShowFoodCount([cook = Engine::Ref<CookController>(_owner)] {
            return std::pair(cook ? cook->DelivererFoodCount : 0, StaffConfig::Instance().CookLoads);
        });
    _delivererFood.SetPosition(_owner.CanteenState->FoodStoragePoint->Object().Position());
    _delivererFood.MoveAnim = &ActorController::Anim(StaffConfig::Instance().DelivererFoodWalkAnim);
    RequestStateChange("DelivererFood");
}

void CSM_FoodDelivery::PutDown() {
    if (_owner.WorldUi)
        _owner.WorldUi->CloseFoodCount();
    _owner.CanteenState->DelivererFoodComplete(_owner);
    GoToWork();
}

void CSM_FoodDelivery::GoToWork() {
    const std::shared_ptr<DoInteractionFixedWorkState> work = _owner.DiningWindow->JoinWork(_owner);
    // Lets him leave the window as soon as another state is wanted, without waiting for the work
    // to finish.
    work->SetNeedsExitTime(false);
    // He serves only what nobody has been promised yet. So when the last portion is promised, he stands idle and the
    // diner helps himself to it.
    work->CanWorkFun = [this] { return _owner.CanteenState->FoodCount > _owner.CanteenState->PreFoodCount; };
    // With FoodCount at 3 and PreFoodCount at 2 he can serve. Promising the third portion makes
    // PreFoodCount 3, and 3 > 3 is false.
    work->OnPreReception = [this](const DoInteractionFixedState& customer) { Promise(customer); };
    // A reception that ends either way releases the promise, but only that customer's own. A call
    // about an earlier customer leaves the present promise alone.
    work->OnReceptionComplete = work->OnReceptionCancel = [this](const DoInteractionFixedState& customer) {
        if (_promisedTo == &customer)
            EndPromise();
    };
    // The work state belongs to the window that he was sent to, so it is added on each trip and
    // not in the constructor.
    AddState("ToWork", work);
    RequestStateChange("ToWork");
}

// Ends an earlier promise first, so this cook holds at most one at a time.
void CSM_FoodDelivery::Promise(const DoInteractionFixedState& customer) {
    EndPromise();
    _promisedTo = &customer;
    ++_owner.CanteenState->PreFoodCount;
}

// Clearing the pointer first means that one promise lowers PreFoodCount once, however often this
// is called.
void CSM_FoodDelivery::EndPromise() {
    if (std::exchange(_promisedTo, nullptr) && _owner.CanteenState)
        --_owner.CanteenState->PreFoodCount;
}

} // namespace Gaolwick
