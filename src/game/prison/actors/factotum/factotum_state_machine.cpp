#include "game/prison/actors/factotum/factotum_state_machine.h"

#include "game/config/records/schedule_records.h"
#include "game/prison/inmates/staff/factotum_manager.h"

namespace Gaolwick {
namespace {

using Stage = FactotumScheduleStageType;

bool IsDeliveryStage() {
    const FactotumScheduleStage* stage = FactotumManager::Current()->CurrentStage();
    return stage && stage->Type == Stage::DeliveryClothes;
}

} // namespace

FactotumStateMachine::FactotumStateMachine(FactotumController& owner)
    : StateMachine(Engine::kNeedsExitTime), FSM_Clean(Add<Gaolwick::FSM_Clean>(FactotumState::Clean, owner)),
      FSM_DeliveryClothes(Add<Gaolwick::FSM_DeliveryClothes>(FactotumState::DeliveryClothes, owner)) {
    Add<FSM_WashClothes>(FactotumState::WashClothes, owner);
    SetStartState(FactotumState::Start);
    AddState(FactotumState::Start, {.onEnter = [this] { OnStageChange(); }});
    AddState(FactotumState::DeliveryComplete, {.onEnter = [this] { OnStageChange(); }});

    // He books a load as soon as there is one, in any stage, and keeps the booking until it is time to carry it.
    AddTransition(
        FactotumState::Clean, FactotumState::DeliveryClothes,
        [this] { return FSM_DeliveryClothes.TryDelivery() && IsDeliveryStage(); }, Engine::kForced);
    AddTransition(FactotumState::DeliveryClothes, FactotumState::DeliveryComplete,
                  [this] { return FSM_DeliveryClothes.DeliveryComplete(); });
}

void FactotumStateMachine::OnStageChange() {
    const Engine::Ref<FactotumManager> manager = FactotumManager::Current();
    const FactotumScheduleStage* stage = manager->CurrentStage();
    if (!stage)
        return;
    if (stage->Type == Stage::WashClothes && manager->Laundry())
        RequestStateChange(FactotumState::WashClothes);
    else if (stage->Type == Stage::DeliveryClothes && FSM_DeliveryClothes.TryDelivery())
        RequestStateChange(FactotumState::DeliveryClothes);
    else
        RequestStateChange(FactotumState::Clean);
}

void FactotumStateMachine::OnExit() {
    StateMachine::OnExit();
    // He may have booked a load that he never set off for.
    FSM_DeliveryClothes.CancelDelivery();
}

} // namespace Gaolwick
