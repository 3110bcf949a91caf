/*
 * Leads a newcomer from a desk through registration and its reward to his cell. Polled conditions
 * end the desk step and the walk, and between them the machine rests in `WaitStartEscortMove`
 * until a trigger arrives or no jailer is assigned. Leaving the machine, at whatever step, cancels
 * the escort and reports the prisoner to the manager.
 */
#include "game/prison/actors/prisoner/psm_enter_prison.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/level_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/actors/states/to_interaction_state.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

constexpr int kRegisterFeedPriority = 2;

void PayRegisterReward() {
    const int cash = GameLevelManager::GetLevelTable().RegisterCashReward;
    // The cash is credited before the broadcast, which sends the new total and not the amount
    // gained.
    AccountManager::Instance()->AddCurrLevelCash(cash);
    Messages::OnCashUpdate.Broadcast(AccountManager::Instance()->CurrLevelCash());
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "Imprisoned_AddCash", cash);
    if (Progress::IsOpeningRunning())
        Messages::MainPageClear.Broadcast();
    Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageResourceData>(
        MainPageResourceType::Cash, cash, Loc::GetText("Register_Cash_Reward"), kRegisterFeedPriority));
}

} // namespace

PSM_EnterPrison::PSM_EnterPrison(PrisonerController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {}

void PSM_EnterPrison::Build() {
    using enum PS_EnterPrison;
    _register = &Add<ToInteractionState>(Register, _owner);
    _goToRoom = &Add<ActorMoveSate>(GoToRoom, _owner);
    SetStartState(Start);
    AddState(Start, {.onEnter = [this] { ChooseDesk(); }});
    AddState(RegisterComplete, {.onEnter = [this] { OnRegistered(); }});
    // Set on exit because both the trigger and the missing jailer lead out of this state. Either
    // way the goal is known before `GoToRoom` is entered.
    AddState(WaitStartEscortMove, {.onExit = [this] { _goToRoom->SetPosition(_owner.Cell().ArtInfo().SpawnPoint); }});
    AddState(Complete, {.onEnter = [this] { _owner.CancelEscort(); }});

    AddTransition(Register, RegisterComplete, [this] { return _register->InteractionComplete(); });
    AddTriggerTransition("StartEscortMove", WaitStartEscortMove, GoToRoom);
    // Polled, so a prisoner whose jailer is taken off him while he waits sets off alone.
    AddTransition(WaitStartEscortMove, GoToRoom, [this] { return !_owner.EscortJailer; });
    AddTransition(GoToRoom, Complete, [this] { return _goToRoom->MoveComplete(); });
}

void PSM_EnterPrison::ChooseDesk() {
    using enum PS_EnterPrison;
    const auto& desks = PrisonerManager::Current()->ReceivePrisonList();
    // This way round skips `RegisterComplete` too, and with it the reward, which is paid only
    // there.
    if (desks.empty()) {
        Engine::Log::Warning("The prison has no registry desk, so a prisoner goes straight to his cell");
        return RequestStateChange(WaitStartEscortMove);
    }
    _register->Target = Engine::Random::Pick(desks);
    RequestStateChange(Register);
}

void PSM_EnterPrison::OnRegistered() {
    using enum PS_EnterPrison;
    PayRegisterReward();
    RequestStateChange(WaitStartEscortMove);
}

void PSM_EnterPrison::OnExit() {
    // `Complete` has cancelled the escort already if the intake ran to its end. This call is for a
    // prisoner pulled out earlier, for instance by a forced change to `Rebellion`.
    _owner.CancelEscort();
    if (const auto manager = PrisonerManager::Current())
        manager->OnEnterPrisonComplete(_owner);
    StateMachine::OnExit();
}

} // namespace Gaolwick
