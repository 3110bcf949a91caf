/*
 * Shows the prison's hourly cash, prisoners, staff and building progress, and keeps them current
 * while the page is open. OnLoad wires the buttons and the message listeners; OnOpenBefore then
 * writes all figures anew, since messages that arrive while the page is hidden are dropped. Cash
 * comes from GameLevelManager, the rest from PrisonFigures and the prisoner count texts.
 */
#include "game/ui/main/pages/statistics/statistics_page.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(StatisticsPage);

void StatisticsPage::OnLoad() {
    OnClick(_closeButton, this, [this] { Close(); });
    OnClick(_dimmer, this, [this] { Close(); });
    OnClick(_prisonerDetailButton, this, [this] { _prisonerDetailPanel->Show(); });
    OnClick(_occupationDetailButton, this, [this] { _occupationDetailPanel->Show(); });
    OnClick(_buildDetailButton, this, [this] { _buildDetailPanel->Show(); });

    Messages::OnCashEarningUpdateMainPage.AddListener(WhileShown(&StatisticsPage::UpdateEarningText));
    Messages::OnPrisonerDisable.AddListener(this, WhileShown(&StatisticsPage::UpdatePrisonText));
    Messages::OnNewPrisoner2.AddListener(this, WhileShown(&StatisticsPage::UpdatePrisonText));
    Messages::OnJailerLayoff.AddListener(WhileShown(&StatisticsPage::UpdateOccupationText));
}

void StatisticsPage::OnOpenBefore() {
    UiSounds::Popup();
    UpdateEarningText();
    UpdatePrisonText();
    UpdateOccupationText();
    // No message refreshes the building progress here, so it is read on opening only.
    UpdateBuildDetailText();
    // A detail panel left open when the page last closed would otherwise show again at once.
    _occupationDetailPanel->Hide();
    _buildDetailPanel->Hide();
    _prisonerDetailPanel->Hide();
}

void StatisticsPage::OnCloseBefore() {
    UiSounds::Close();
}

Engine::Callback<> StatisticsPage::WhileShown(void (StatisticsPage::*update)()) {
    return {this, [this, update] {
                // The updates read the running prison, so a hidden page or a level that is not
                // valid must stop them. The check runs at each message, not when the listener is
                // made.
                if (Object().IsActiveInHierarchy() && GameLevelManager::GameLevelValid())
                    (this->*update)();
            }};
}

void StatisticsPage::UpdateEarningText() {
    const GameLevelManager& prison = *GameLevelManager::Instance();
    const int total = prison.GetCashEarningPerHour();
    const int fixed = prison.GetFixedSubsidyPerhour();
    const int building = prison.GetCellItemEarning();
    const int wages = prison.TotalSalaryExpandPerHour();

    _totalEarningText->SetText(PrisonFigures::GainText(total));
    // Zero counts as a gain: it is green and reads "+0".
    _totalEarningText->SetColor(total < 0 ? UIConfig::Instance().commonRed : UIConfig::Instance().commonGreen);
    _fixedSubsidyText->SetText(PrisonFigures::GainText(fixed));
    _buildingSubsidyText->SetText(PrisonFigures::GainText(building));
    // Taken as what is left, so that the rounded lines add up to the total.
    _prisonerSubsidyText->SetText(PrisonFigures::GainText(total + wages - fixed - building));
    _wagesText->SetText(PrisonFigures::CostText(wages));
}

void StatisticsPage::UpdatePrisonText() {
    _prisonerCounts->UpdatePrisonerCount();
}

void StatisticsPage::UpdateOccupationText() {
    const PrisonFigures::Staffing staffing = PrisonFigures::AllStaffing();
    _occupationCountText->SetText(PrisonFigures::OutOfText(staffing.hired, staffing.most));
}

void StatisticsPage::UpdateBuildDetailText() {
    const float progress = PrisonFigures::BuildProgress(RoomInstanceManager::Current()->RoomInstanceList());
    _buildProgressText->SetText(PrisonFigures::PercentText(progress));
    _buildProgressBar->SetFillAmount(progress);
}

} // namespace Gaolwick
