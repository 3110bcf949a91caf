/*
 * Takes a rebellion through its stages and settles its result. Start opens the gathering, the
 * first attack starts the countdown, and Decide moves to the settlement, from where the result
 * window's callback leads either to SettleSuccess or to the compensation window. Both ways finish
 * in OnEnd, which resets the stage and releases the records. The stage guards these steps, so a
 * late or repeated call finds it changed and does nothing. The settlement reads the side lists,
 * and must therefore run before OnEnd empties them.
 */
#include "game/prison/inmates/rebellion/rebellion_context.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/rebellion/pages/rebellion_settlement_window.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/game_level_manager.h"

#include <ranges>

namespace Gaolwick {
namespace {

// The result points into the configuration's map and is kept for the whole rebellion, so that
// entry must stay where it is.
const RebellionRunAimlessly* RequireAreas(const Engine::OrderedMap<int, RebellionRunAimlessly>& map,
                                          std::string_view keyKind, int key) {
    if (!map.Find(key))
        throw Engine::Error(
            Engine::Format("GameConfig has no wander areas for a rebellion in the {0} {1}", keyKind, key));
    return map.Find(key);
}

/// The actors of these records, the last first. Whatever is then done to them, a loop over this copy ends.
template <class Controller>
std::vector<Engine::Ref<Controller>> ActorsOf(const RebellionContext::Participants& participants) {
    std::vector<Engine::Ref<Controller>> actors;
    for (const auto& participant : participants | std::views::reverse)
        if (participant->Actor)
            actors.push_back(participant->Actor.template As<Controller>());
    return actors;
}

} // namespace

void RebellionContext::Start(int cellAreaID) {
    const RebellionConfig& config = RebellionConfig::Instance();
    // Both look-ups come before the stage changes, so a throw from either leaves the stage as it
    // was.
    _prisoners.wanderAreas = RequireAreas(config.RebellionRunAimlesslyMap_Prisoner, "prison",
                                          GameLevelManager::Instance()->CurrentGameLevelId);
    _jailers.wanderAreas = RequireAreas(config.RebellionRunAimlesslyMap_Jailer, "cell area", cellAreaID);
    _cellAreaID = cellAreaID;
    _stage = RebellionStage::Gathering;
    PrisonerManager::Current()->ResetRebellionCD();
    PrisonerManager::Current()->UpdateReleaseButtons();
    Messages::OnStartRebellion.Broadcast();
}

void RebellionContext::StartCountdown() {
    _stage = RebellionStage::Countdown;
    _countdown = RebellionConfig::Instance().RebellionDuration;
    Messages::OnStartRebellionCountdown.Broadcast();
}

void RebellionContext::UpdateCountdown() {
    if (_stage != RebellionStage::Countdown)
        return;
    // Defeat is tested before the time, so it wins when both fall into one frame. If two of three
    // jailers have fallen and the third is dismissed, two of two remain and the rebellion is lost.
    // A side without jailers does not count as beaten, which is why the fallen must not be empty.
    _countdown -= Engine::Time::Delta();
    // No blow decides it when the last jailer on his feet is dismissed.
    if (!_jailers.fallen.empty() && _jailers.fallen.size() == _jailers.all.size())
        Decide(false);
    else if (_countdown <= 0)
        Decide(true);
}

// A rebellion in its settlement is left alone here, since its windows still have to finish it.
void RebellionContext::OnLeaveGameLevelPreEvent() {
    if (IsBeingFought())
        OnEnd();
}

void RebellionContext::Decide(bool isSuccess) {
    // The others finish their frame after the deciding blow, and must not decide it a second time.
    if (!IsBeingFought())
        return;
    // Set before anything else, since this is what makes IsBeingFought false for further calls.
    _stage = RebellionStage::Settlement;
    Messages::OnRebellionSettlement.Broadcast();

    const Engine::Callback<> onClose(this, isSuccess ? &RebellionContext::SettleSuccess
                                                     : &RebellionContext::OpenCompensation);
    // If the page does not open, the callback runs at once; otherwise the rebellion would stay in
    // its settlement.
    if (const auto window =
            UIManager::Instance()->OpenPage<RebellionSettlementWindow>(UIPageID::RebellionSettlementWindow, true, true))
        window->Init(static_cast<int>(_jailers.fallen.size()), isSuccess, onClose);
    else
        onClose();
}

void RebellionContext::SettleSuccess() {
    // This covers the whole prison, including those who did not rebel.
    for (const auto& prisoner : PrisonerManager::Current()->AllPrisoner())
        prisoner->ClearDynamicPressure();
    for (const auto& rebel : ActorsOf<PrisonerController>(_prisoners.all))
        rebel->PrisonerSM->ToRebellionPenalty();
    RemoveFallenJailers();
    OnEnd();
}

// Without a window nobody would report its closing, so the rebels escape directly.
void RebellionContext::OpenCompensation() {
    if (!UIManager::Instance()->OpenPage(UIPageID::RebellionFailureWindow))
        OnRebellionFailureCompensationWindowClose();
}

// Pays and nothing more; the escape is left to the closing of the window. The cash is added before
// the broadcast, which carries the new total.
void RebellionContext::OnRebellionFailureAbsReward(int reward) {
    const auto account = AccountManager::Instance();
    account->AddCurrLevelCash(reward);
    Messages::OnCashUpdate.Broadcast(account->CurrLevelCash());
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "RiotAD_AddCash", reward);
}

void RebellionContext::OnRebellionFailureCompensationWindowClose() {
    // OnEnd leaves the stage at NoTrigger, so a second call cannot destroy or recruit anybody
    // again.
    if (_stage != RebellionStage::Settlement)
        return;
    for (const auto& rebel : ActorsOf<PrisonerController>(_prisoners.all)) {
        PrisonerManager::Current()->DestroyPrisoner(*rebel);
        Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
    }
    RemoveFallenJailers();
    // Asked after the fallen have been removed, so that a prison left without jailers gets a
    // recruit.
    if (JailerManager::Current()->AllJailer().empty())
        JailerManager::Current()->Recruit(true);
    OnEnd();
}

void RebellionContext::RemoveFallenJailers() {
    JailerManager& jailers = *JailerManager::Current();
    for (const auto& jailer : ActorsOf<JailerController>(_jailers.fallen)) {
        jailers.DestroyJailer(*jailer);
        // Lowered by one for each fallen jailer whose actor still exists; ActorsOf leaves out the
        // others.
        jailers.SetJailerCount(jailers.JailerCount() - 1);
    }
}

void RebellionContext::OnEnd() {
    // The stage is reset first, so the exit callbacks and refreshed buttons below already see the
    // rebellion as over.
    _stage = RebellionStage::NoTrigger;
    PrisonerManager::Current()->OnRebellionEnd();
    // The list is read afresh in each round, because Release shortens it and its callback may
    // release others too. Prisoners waiting in penalty rooms are kept elsewhere and stay there.
    for (Side* side : {&_jailers, &_prisoners})
        while (!side->all.empty())
            Release(side->all.back());
    Messages::OnEndRebellion.Broadcast();
}

} // namespace Gaolwick
