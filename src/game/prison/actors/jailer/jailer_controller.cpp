/*
 * Ties a jailer to his row, his state machine and the interface around him. Orders for the desk
 * become triggers of the machine, and questions about patrol, running and bubbles are answered
 * from the state the machine is in, so his duty is recorded in one place. His figures are worked
 * out anew at each call from his row, the level table and the item totals.
 */
#include "game/prison/actors/jailer/jailer_controller.h"

#include "engine/scene/registry.h"
#include "game/config/records/actor_records.h"
#include "game/config/records/level_records.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"

namespace Gaolwick {
namespace {

// The cast is to a reference, so a row of another kind throws std::bad_cast.
const Jailer& RowOf(const JailerController& jailer) {
    return dynamic_cast<const Jailer&>(*jailer.ActorData().Type);
}

const PrisonLevelInfo& Level() {
    return GameLevelManager::GetLevelTable();
}

} // namespace

REGISTER_COMPONENT(JailerController);

void JailerController::Init(int actorId) {
    ActorType = BubbleActorType::Jailer;
    ActorController::Init(actorId);
}

void JailerController::FsmInit() {
    JailerStateMachine = std::make_shared<Gaolwick::JailerStateMachine>(*this);
    StartMachine(JailerStateMachine);
}

// `JailerStateMachine` is empty until `FsmInit` has run, so `IsStarted` is asked first.
bool JailerController::IsPatrol() const {
    return IsStarted() && JailerStateMachine->IsIn(JailerState::Patrol);
}

// The desk is stored before the trigger, because `JSM_Register` reads `RegisterWorkTarget` as soon
// as it is entered.
void JailerController::ToRegister(InteractionFixed& target) {
    RegisterWorkTarget = target;
    Fsm.Trigger("ToRegister");
}

void JailerController::ExitRegister() {
    Fsm.Trigger("ExitRegister");
    RegisterWorkTarget = nullptr;
}

// The items' bonus is added after the scaling: a speed of 2 with a parameter of 0.1 and a bonus of
// 0.3 gives 2 * 1.1 + 0.3 = 2.5.
float JailerController::GetWalkSpeed() const {
    return RowOf(*this).Speed * (1 + Level().MoveSpeedParam) + ItemAttributeManager::Totals().MoveSpeed;
}

float JailerController::GetRunSpeed() const {
    return GetWalkSpeed() * StaffConfig::Instance().RunFactor_Jailer;
}

float JailerController::GetHp() const {
    return RowOf(*this).Hp * (1 + Level().HpParam) + ItemAttributeManager::Totals().Hp;
}

float JailerController::GetAttack() const {
    return RowOf(*this).Damage * (1 + Level().DamageParam) + ItemAttributeManager::Totals().Damage;
}

float JailerController::GetAttackInterval() const {
    return RowOf(*this).AttackInterval * (1 + Level().AttackIntervalParam);
}

float JailerController::GetAttackDistance() const {
    return RowOf(*this).AttackDistance * (1 + Level().AttackDistanceParam);
}

ActorBubbleType JailerController::GetActorBubbleType() const {
    return IsPatrol() ? ActorBubbleType::JailerPatrol : ActorBubbleType::None;
}

PrisonEventTriggerType JailerController::GetEventStateType() const {
    return IsPatrol() ? PrisonEventTriggerType::JailerPatrol : PrisonEventTriggerType::None;
}

void JailerController::OnEnterMove() {
    if (WorldUi && JailerStateMachine->IsIn(JailerState::Register))
        WorldUi->ShowRunTips();
}

// The tips are closed whatever his duty is now, since it may have changed during the walk.
void JailerController::OnExitMove() {
    if (WorldUi)
        WorldUi->CloseRunTips();
}

bool JailerController::ShouldRun() const {
    return JailerStateMachine->IsIn(JailerState::Register) || JailerStateMachine->IsIn(JailerState::BlockedRebellion);
}

} // namespace Gaolwick
