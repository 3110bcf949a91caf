// The prisoner manager's part in a rebellion: when one breaks out, where, and who joins it.
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_rules.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

// The level is compared as a float because the configured one may be fractional; 2.5 would require
// level 3.
bool AreRebellionsUnlocked() {
    return Progress::HasSeenCourt() && !OfficialBusinessManager::Instance()->IsProcessing() &&
           static_cast<float>(AccountManager::Instance()->OfficerLevel()) >=
               RebellionConfig::Instance().RebellionOfficerLevelRequired;
}

/// Prisoners rise only while they are out of their cells.
bool IsOutOfCells(const ScheduleStage* stage) {
    using enum ScheduleStageType;
    return stage && (stage->Type == Bathhouse || stage->Type == Work || stage->Type == Canteen);
}

} // namespace

// Judging comes first, so prisoners can join in the very frame in which a rebellion starts.
// Joining is tried again in each frame of the fight, which brings in those who could not join
// before.
void PrisonerManager::UpdateRebellion() {
    // Faulty data must not cost the prisoners the rest of their frame.
    Engine::Guarded("Judging a rebellion", [this] { TriggerRebellion(); });
    if (_rebellionContext.IsBeingFought()) {
        for (const auto& prisoner : _allPrisoner)
            if (CanJoinRebellion(*prisoner))
                prisoner->PrisonerSM->ToRebellion(_rebellionContext);
        _rebellionContext.UpdateCountdown();
    }
    // Outside the condition, because the penalty rooms are still in use when the rebellion is
    // over.
    _rebellionContext.UpdatePenaltyPrisoner();
}

void PrisonerManager::TriggerRebellion() {
    if (!AreRebellionsUnlocked())
        return;
    // The interval also runs during a rebellion and the cooldown, and may fall far below 0. A
    // judgement that is due then takes place as soon as the other conditions allow it.
    _rebellionTriggerInterval -= Engine::Time::Delta();
    if (IsRebellion())
        return;
    // The cooldown stands still during a rebellion, although Start sets it at the beginning.
    if (_rebellionCD > 0) {
        _rebellionCD -= Engine::Time::Delta();
        return;
    }
    if (_rebellionTriggerInterval > 0 || !IsOutOfCells(_currentStage))
        return;

    // Renewed before the draw, so a failed draw or an error in Start also waits a full interval
    // instead of being repeated in the next frame.
    _rebellionTriggerInterval = RebellionConfig::Instance().RebellionIntervalsAreJudged;
    const float probability = GetRebellionProbability();
    // A chance of 0.4 lets a draw of 0.35 through and stops one of 0.5. The first test is needed
    // because a draw of 0 would otherwise pass a chance of 0.
    if (probability <= 0 || Engine::Random::Value() > probability)
        return;

    std::vector<int> areas;
    for (const auto& prisoner : _allEnterCompletePrisoner)
        areas.push_back(prisoner->OwnerCellAreaId());
    // Areas with equally many prisoners are drawn by lot. Without prisoners nothing starts, and a
    // forced rebellion remains pending.
    if (const std::vector<int> fullest = RebellionRules::FullestAreas(areas); !fullest.empty())
        _rebellionContext.Start(Engine::Random::Pick(fullest));
}

float PrisonerManager::GetRebellionProbability() const {
    // Forcing comes before the trigger state, so it works even where a state other than 0 rules
    // out rebellions.
    if (_rebellionTriggerForce)
        return 1;
    return _rebellionTriggerState != 0
               ? 0
               : RebellionRules::Probability(RebellionConfig::Instance(), _averagePressureCache);
}

void PrisonerManager::ResetRebellionCD() {
    _rebellionCD = RebellionConfig::Instance().RebellionCD;
}

// Starts nothing by itself. The next judgement still waits for its interval, the unlocking and a
// stage outside the cells, but then its chance is 1.
void PrisonerManager::ForceRebellion() {
    _rebellionTriggerForce = true;
    _rebellionCD = 0;
}

// Those already rebelling are left out, or they would be sent into the state again in each frame.
// The cell is looked up last, when registering prisoners have been ruled out.
bool PrisonerManager::CanJoinRebellion(const PrisonerController& prisoner) const {
    const PrisonerStateMachine& machine = *prisoner.PrisonerSM;
    return machine.IsActive() && !machine.IsRegistering() && !machine.IsIn(PrisonerState::Rebellion) &&
           !machine.IsIn(PrisonerState::RebellionPenalty) &&
           prisoner.Cell().RoomInstanceInfo().OwnerCellArea == _rebellionContext.CellAreaID();
}

void PrisonerManager::OnRebellionEnd() {
    // If the flag stayed, the next judgement would start another rebellion with certainty.
    _rebellionTriggerForce = false;
    UpdateReleaseButtons();
}

void PrisonerManager::UpdateReleaseButtons() {
    for (const auto& release : _allReleasePrisoner)
        if (release->Prisoner)
            release->Prisoner->UpdateReleaseBtn();
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
}

void PrisonerManager::DrawRebellionDebug() {
    // Indexed by the value of RebellionStage, so the order must match the enumeration; a further
    // stage without a name makes at() throw.
    constexpr std::array kStageNames = {"等待暴动条件", "暴动：聚集", "暴动：倒计时", "暴动：结算"};
    if (_rebellionTriggerForce)
        DebugGui::Button(kStageNames.at(static_cast<std::size_t>(_rebellionContext.Stage())));
    else if (DebugGui::Button("触发暴动"))
        ForceRebellion();

    DebugGui::Toggle("暴动详情", _showRebellionDetails);
    if (!_showRebellionDetails)
        return;
    // The formula is not clamped, so the display does it: 1.3 is shown as 100% and a negative
    // chance as 0%.
    DebugGui::Label(Engine::Format("暴动概率：{0:F2}%", Engine::Clamp01(GetRebellionProbability()) * 100));
    DebugGui::Label(Engine::Format("下次判定：{0:F2}秒", std::max(_rebellionTriggerInterval, 0.0f)));
    DebugGui::Label(Engine::Format("冷却剩余：{0:F2}秒", std::max(_rebellionCD, 0.0f)));
}

} // namespace Gaolwick
