/*
 * Carries clean clothes from the laundry to a bathhouse, and washes clothes at a tub, as two
 * separate machines. Both book with a CleanClothesPoint first, then either fulfil the booking or
 * cancel it on exit. A delivery must be booked by TryDelivery before its machine is entered, since
 * Start already uses the booked laundry; a wash is booked by the transition out of Idle.
 */
#include "game/prison/actors/factotum/fsm_clothes.h"

#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/actors/states/to_interaction_state.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Trip = FactotumStateDC;
using Wash = FactotumStateWC;

Ref<CleanClothesPoint> LaundryPoint() {
    const LaundryInfo* laundry = FactotumManager::Current()->Laundry();
    return laundry ? laundry->ClothesPoint : nullptr;
}

// Takes the first point in the container's order that needs clothes, not the nearest or the
// neediest.
Ref<CleanClothesPoint> FirstNeedyBathhousePoint() {
    for (const auto& [roomId, bathhouse] : FactotumManager::Current()->AllBathhouse())
        if (bathhouse.ClothesPoint && bathhouse.ClothesPoint->NeedClothesCount() > 0)
            return bathhouse.ClothesPoint;
    return nullptr;
}

} // namespace

FSM_DeliveryClothes::FSM_DeliveryClothes(FactotumController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner), _toLaundry(Add<ActorMoveSate>(Trip::ToTakeClothes, owner)),
      _toBathhouse(Add<ActorMoveSate>(Trip::ToDeliveryClothes, owner)) {
    // Once loaded he must finish the walk even if the stage changes. The transition out of this
    // leg is therefore forced, and PutDown then allows the exit.
    _toBathhouse.SetNeedsExitTime(true);
    SetStartState(Trip::Start);
    AddState(Trip::Start, {.onEnter = [this] {
                 _toLaundry.SetPosition(_laundryPoint->Object().Position());
                 RequestStateChange(Trip::ToTakeClothes);
             }});
    AddState(Trip::TakeComplete, {.onEnter = [this] { PickUp(); }});
    AddState(Trip::DeliveryComplete, {.onEnter = [this] { PutDown(); }});
    AddTransition(Trip::ToTakeClothes, Trip::TakeComplete, [this] { return _toLaundry.MoveComplete(); });
    AddTransition(
        Trip::ToDeliveryClothes, Trip::DeliveryComplete, [this] { return _toBathhouse.MoveComplete(); },
        Engine::kForced);
}

// Can be polled: a booking already held gives true and is not made again, and a trip under way
// gives false.
bool FSM_DeliveryClothes::TryDelivery() {
    if (IsActive())
        return false;
    if (_deliveryCount > 0)
        return true;
    const Ref<CleanClothesPoint> laundry = LaundryPoint();
    const Ref<CleanClothesPoint> bathhouse =
        laundry && laundry->ClothesCount() > 0 ? FirstNeedyBathhousePoint() : nullptr;
    if (!bathhouse)
        return false;
    _laundryPoint = laundry;
    _bathhousePoint = bathhouse;
    // The laundry's answer, not the request, sets both bookings. With FactotumLoads at 5 and a
    // need of 3 he asks for 3; if the laundry grants 2, both counts are 2.
    _takeCount = laundry->ToTakeClothes(std::min(StaffConfig::Instance().FactotumLoads, bathhouse->NeedClothesCount()));
    _deliveryCount = _takeCount;
    bathhouse->ToDeliveryClothes(_deliveryCount);
    return true;
}

// Works at any point of a trip, because each step zeroes the count that it has settled. For a load
// of 3 it cancels 3 and 3 before PickUp, 0 and 3 after it, and 0 and 0 after PutDown.
void FSM_DeliveryClothes::CancelDelivery() {
    if (const Ref<CleanClothesPoint> laundry = std::exchange(_laundryPoint, nullptr))
        laundry->ToTakeClothesCancel(_takeCount);
    if (const Ref<CleanClothesPoint> bathhouse = std::exchange(_bathhousePoint, nullptr))
        bathhouse->ToDeliveryClothesCancel(_deliveryCount);
    _takeCount = _deliveryCount = 0;
}

void FSM_DeliveryClothes::OnExit() {
    CancelDelivery();
    if (_owner.WorldUi)
        _owner.WorldUi->CloseCleanClothesCount();
    StateMachine::OnExit();
}

void FSM_DeliveryClothes::PickUp() {
    _laundryPoint->TakeClothes(std::exchange(_takeCount, 0));
    _toBathhouse.SetPosition(_bathhousePoint->Object().Position());
    _toBathhouse.MoveAnim = &ActorController::Anim(StaffConfig::Instance().DeliveryClothesWalkAnim);
    // The count is copied into the closure, so the number shown does not depend on the member,
    // which PutDown zeroes.
    if (_owner.WorldUi)
        _owner.WorldUi->ShowCleanClothesCount([count = _deliveryCount] { return count; });
    RequestStateChange(Trip::ToDeliveryClothes);
}

void FSM_DeliveryClothes::PutDown() {
    _bathhousePoint->DeliveryClothes(std::exchange(_deliveryCount, 0));
    if (_owner.WorldUi)
        _owner.WorldUi->CloseCleanClothesCount();
    StateCanExit();
}

FSM_WashClothes::FSM_WashClothes(FactotumController& owner)
    : StateMachine(Engine::kNeedsExitTime), _idle(Add<ActorIdleState>(Wash::Idle, owner)),
      _toTub(Add<ToInteractionState>(Wash::ToWashClothes, owner)) {
    _toTub.SkipGoNearby = true;
    SetStartState(Wash::Start);
    AddState(Wash::Start, {.onEnter = [this] {
                 // Read on each entry, not in the constructor. Entry requires a laundry;
                 // FactotumStateMachine tests for one before it requests this state.
                 _idle.Position = FactotumManager::Current()->Laundry()->Room->ArtInfo().SpawnPoint;
                 RequestStateChange(Wash::Idle);
             }});
    AddState(Wash::WashClothesComplete, {.onEnter = [this] {
                 // Emptying _bookedAt settles the booking, so OnExit does not also cancel a wash
                 // that was delivered.
                 std::exchange(_bookedAt, nullptr)->DeliveryClothes(1);
                 RequestStateChange(Wash::Idle);
             }});
    // This condition has effects: when it gives true, the tub is chosen and the wash is booked.
    AddTransition(Wash::Idle, Wash::ToWashClothes, [this] { return TryBookWash(); });
    AddTransition(Wash::ToWashClothes, Wash::WashClothesComplete, [this] { return _toTub.InteractionComplete(); });
}

void FSM_WashClothes::OnExit() {
    if (const Ref<CleanClothesPoint> laundry = std::exchange(_bookedAt, nullptr))
        laundry->ToDeliveryClothesCancel(1);
    StateMachine::OnExit();
}

bool FSM_WashClothes::TryBookWash() {
    const Ref<CleanClothesPoint> laundry = LaundryPoint();
    if (!laundry || laundry->NeedClothesCount() <= 0)
        return false;
    // The tub is found before anything is booked, so a failure here leaves nothing to cancel.
    _toTub.Target = FactotumManager::Current()->Laundry()->FindDollyTub();
    if (!_toTub.Target)
        return false;
    _bookedAt = laundry;
    laundry->ToDeliveryClothes(1);
    return true;
}

} // namespace Gaolwick
