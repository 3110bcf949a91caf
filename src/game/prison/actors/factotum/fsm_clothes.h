// A cleaner's work with clothes: washing them, and carrying them from the laundry to a bathhouse. Both book at the
// clothes points before he sets off, and give back on leaving whatever is still booked.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorIdleState;
class ActorMoveSate;
class CleanClothesPoint;
class FactotumController;
class ToInteractionState;

enum class FactotumStateDC { Start, ToTakeClothes, TakeComplete, ToDeliveryClothes, DeliveryComplete };

/// One trip. Once he carries the clothes, an unforced change waits until he has put them down.
class FSM_DeliveryClothes final : public Engine::StateMachine<FactotumStateDC> {
public:
    explicit FSM_DeliveryClothes(FactotumController& owner);

    /// Books a load for the first bathhouse that needs one, and says whether he has a load booked. Never during a trip.
    bool TryDelivery();
    void CancelDelivery();
    bool DeliveryComplete() const { return IsIn(FactotumStateDC::DeliveryComplete); }

    void OnExit() override;

private:
    void PickUp();
    void PutDown();

    FactotumController& _owner;
    ActorMoveSate& _toLaundry;
    ActorMoveSate& _toBathhouse;
    Engine::Ref<CleanClothesPoint> _laundryPoint;
    Engine::Ref<CleanClothesPoint> _bathhousePoint;
    /// Booked at the laundry and not yet taken.
    int _takeCount = 0;
    /// Announced at the bathhouse.
    int _deliveryCount = 0;
};

enum class FactotumStateWC { Start, ToWashClothes, WashClothesComplete, Idle };

/// One piece at a time, while the laundry needs any and a tub is free.
class FSM_WashClothes final : public Engine::StateMachine<FactotumStateWC> {
public:
    explicit FSM_WashClothes(FactotumController& owner);

    void OnExit() override;

private:
    bool TryBookWash();

    ActorIdleState& _idle;
    ToInteractionState& _toTub;
    /// Where the piece that he washes has been announced; none between two pieces.
    Engine::Ref<CleanClothesPoint> _bookedAt;
};

} // namespace Gaolwick
