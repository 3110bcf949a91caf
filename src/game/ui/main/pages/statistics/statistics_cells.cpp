/*
 * Fills the rows of the statistics lists. SetData is the way in: the shared base class stores the
 * room, writes its name and picture, then calls the row's own UpdateUI for the figures. The view
 * button likewise goes through a virtual method, so a row can replace what a click does.
 */
#include "game/ui/main/pages/statistics/statistics_cells.h"

#include "engine/scene/registry.h"
#include "game/config/records/room_records.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/ui/main/pages/statistics/detail_panels.h"

namespace Gaolwick {

REGISTER_COMPONENT(StatisticsPrisonerCellView);
REGISTER_COMPONENT(StatisticsCellView);
REGISTER_COMPONENT(StatisticsBuildCellView);

namespace {

std::string OccupancyText(const PrisonFigures::Rooms& cells) {
    return PrisonFigures::OutOfText(PrisonFigures::PrisonerCount(cells), PrisonFigures::BedCount(cells));
}

} // namespace

void StatisticsRoomCell::SetData(RoomInstance& room) {
    // Must come before UpdateUI, which reads the room from this field.
    _currentRoom = room;
    _nameText->SetText(PrisonUtility::GetRoomName(room));
    _icon->AsyncSetSprite(room.RoomInfo().PreviewImageName);
    UpdateUI();
}

void StatisticsRoomCell::OnCreate() {
    _viewButton->onClick.Add(this, [this] {
        UiSounds::Click();
        OnViewButtonPressed();
    });
}

void StatisticsRoomCell::OnViewButtonPressed() {
    UIManager::Instance()->ClosePage(UIPageID::StatisticsPage);
    _currentRoom->OpenSelectedUi();
}

void StatisticsPrisonerCellView::UpdateUI() {
    const PrisonFigures::Rooms cells = PrisonFigures::CellsOf(*_currentRoom);
    _valueText->SetText(OccupancyText(cells));
    _cashText->SetText(PrisonFigures::GainText(PrisonFigures::CellItemEarning(cells)));
}

void StatisticsPrisonerCellView::OnViewButtonPressed() {
    // The row has to sit under a PrisonerDetailPanel. Unlike the default, this click keeps the
    // statistics page open.
    GetComponentInParent<PrisonerDetailPanel>()->CellDetailPanel->Show(*_currentRoom);
}

void StatisticsCellView::UpdateUI() {
    _valueText->SetText(OccupancyText({_currentRoom}));
}

void StatisticsBuildCellView::UpdateUI() {
    // A room without items gives 1, hence "100%" and a full bar.
    const float progress = PrisonFigures::BuildProgress({_currentRoom});
    _valueText->SetText(PrisonFigures::PercentText(progress));
    _progressBar->SetFillAmount(progress);
}

} // namespace Gaolwick
