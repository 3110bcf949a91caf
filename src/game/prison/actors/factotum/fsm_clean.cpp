/*
 * Loops a cleaner through finding garbage, going to it, removing it and looking again, with Idle
 * for when the search finds none. A piece reaches him by the search at Start or by an offer while
 * he is idle. Either way StartCleaning takes the piece's Lock, and Unlock gives it back on
 * completion or on exit.
 */
#include "game/prison/actors/factotum/fsm_clean.h"

#include "game/prison/actors/interactions/interaction_fixed_garbage.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/actors/states/to_interaction_state.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

FSM_Clean::FSM_Clean(FactotumController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner), _idle(Add<ActorIdleState>(FactotumStateC::Idle, owner)),
      _toGarbage(Add<ToInteractionState>(FactotumStateC::CleanGarbage, owner)) {
    _idle.Position = owner.UtilityRoomInfo.UtilityRoom->ArtInfo().SpawnPoint;
    _toGarbage.SkipGoNearby = true;
    SetStartState(FactotumStateC::Start);
    AddState(FactotumStateC::Start, {.onEnter = [this] { LookForGarbage(); }});
    AddState(FactotumStateC::CleanGarbageComplete, {.onEnter = [this] { FinishCleaning(); }});
    AddTransition(FactotumStateC::CleanGarbage, FactotumStateC::CleanGarbageComplete,
                  [this] { return _toGarbage.InteractionComplete(); });
}

bool FSM_Clean::OnGarbageSpawn(InteractionFixedGarbage& garbage) {
    // A busy cleaner refuses, and the result tells the caller so. He searches again by himself
    // after his present piece.
    if (!IsIn(FactotumStateC::Idle))
        return false;
    StartCleaning(garbage);
    return true;
}

void FSM_Clean::OnExit() {
    // An interrupted sweep comes here without CleanGarbage, so the piece is only released.
    Unlock();
    StateMachine::OnExit();
}

void FSM_Clean::LookForGarbage() {
    if (const auto garbage = FactotumManager::Current()->FindNearestGarbage(_owner.Position()))
        StartCleaning(*garbage);
    else
        RequestStateChange(FactotumStateC::Idle);
}

void FSM_Clean::StartCleaning(InteractionFixedGarbage& garbage) {
    // Set together with Lock, because Unlock finds the piece through it.
    _target = garbage;
    garbage.Lock = _owner;
    _toGarbage.Target = &garbage;
    RequestStateChange(FactotumStateC::CleanGarbage);
}

void FSM_Clean::FinishCleaning() {
    _target->CleanGarbage();
    Unlock();
    RequestStateChange(FactotumStateC::Start);
}

// Does nothing when he holds no piece, as when he leaves from Idle.
void FSM_Clean::Unlock() {
    if (const Engine::Ref<InteractionFixedGarbage> garbage = std::exchange(_target, nullptr))
        garbage->Lock = nullptr;
}

} // namespace Gaolwick
