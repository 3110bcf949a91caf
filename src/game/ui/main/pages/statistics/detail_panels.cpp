/*
 * Fills the statistics detail panels and fades them in and out. Each Show reads the present
 * figures and brings its panel in through FadeIn, the room lists by way of ShowRooms. A room list
 * keeps its own set of rooms, from which the scroller requests rows by index. The back button
 * fades the panel out, and Hide then deactivates it. Both directions share one tween, `_fade`, so
 * two fades do not run against each other.
 */
#include "game/ui/main/pages/statistics/detail_panels.h"

#include "engine/scene/registry.h"
#include "game/config/records/room_records.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/pages/statistics/statistics_cells.h"

namespace Gaolwick {

REGISTER_COMPONENT(StatisticsCellDetailPanel);
REGISTER_COMPONENT(PrisonerCountTexts);
REGISTER_COMPONENT(PrisonerDetailPanel);
REGISTER_COMPONENT(BuildDetailPanel);
REGISTER_COMPONENT(OccupationDetailRow);
REGISTER_COMPONENT(OccupationDetailPanel);

namespace {

constexpr float kFadeSeconds = 0.3f;

/// Cells have a panel of their own, and the rest of these have nothing to upgrade.
constexpr PrisonRoomType kSkipPrisonRoomType[] = {PrisonRoomType::Cell,    PrisonRoomType::Sergeant,
                                                  PrisonRoomType::Yamen,   PrisonRoomType::CellArea,
                                                  PrisonRoomType::Penalty, PrisonRoomType::CellGroup};

} // namespace

// This ends a fade-out, but can also be called in the middle of a fade, so the tween is stopped
// first.
void StatisticsDetailPanel::Hide() {
    _fade.Kill();
    Object().SetActive(false);
}

void StatisticsDetailPanel::OnCreate() {
    _backButton->onClick.Add(this, &StatisticsDetailPanel::OnBackButtonPressed);
    _backgroundButton->onClick.Add(this, &StatisticsDetailPanel::OnBackButtonPressed);
}

void StatisticsDetailPanel::FadeIn() {
    _fade.Kill();
    // Alpha goes to 0 before the object is activated, so the panel does not flash up at its old
    // opacity.
    GetComponent<Engine::CanvasGroup>()->SetAlpha(0);
    Object().SetActive(true);
    // Real time keeps the fade at 0.3 seconds whatever the speed of the game.
    _fade = Engine::Tweens::Fade(Object(), 1, kFadeSeconds).SetRealTime();
}

void StatisticsDetailPanel::OnBackButtonPressed() {
    UiSounds::Click();
    // A press during a fade in either direction gives a click and nothing more, so a double press
    // starts one fade-out.
    if (_fade.IsActive())
        return;
    UiSounds::Close();
    _fade =
        Engine::Tweens::Fade(Object(), 0, kFadeSeconds).SetRealTime().OnComplete(this, &StatisticsDetailPanel::Hide);
}

Engine::Ref<Engine::ListCell> RoomListPanel::GetCellView(int index) {
    // The list recycles its rows, so this one may still show another room until SetData fills it.
    const auto cell = _scroller->TakeCell<StatisticsRoomCell>(_cellPrefab);
    cell->SetData(*_rooms.at(index));
    return cell;
}

void RoomListPanel::ShowRooms(PrisonFigures::Rooms rooms) {
    // The rooms must be in place before ReloadData, because the scroller's questions about count
    // and rows are answered from them.
    _rooms = std::move(rooms);
    FadeIn();
    _scroller->SetSource(this);
    _scroller->ReloadData();
}

void StatisticsCellDetailPanel::Show(const RoomInstance& cellGroup) {
    _titleText->SetText(PrisonUtility::GetRoomName(cellGroup));
    ShowRooms(PrisonFigures::CellsOf(cellGroup));
}

// Needs a running prison, since the current prisoner manager is dereferenced.
void PrisonerCountTexts::UpdatePrisonerCount() {
    const PrisonerManager& prisoners = *PrisonerManager::Current();
    _prisonerCountText->SetText(
        PrisonFigures::OutOfText(prisoners.EnterCompletePrisonerCount(), prisoners.TotalBedCount()));
    _moralizeCountText->SetText(std::to_string(prisoners.FinalMoralizeCount()));
}

void PrisonerDetailPanel::Show() {
    // Closes a cell breakdown left from before, so that the page starts at the list of groups.
    CellDetailPanel->Hide();
    _counts->UpdatePrisonerCount();
    ShowRooms(RoomInstanceManager::Current()->GetRoomInstancesByType(PrisonRoomType::CellGroup, true));
}

void BuildDetailPanel::Show() {
    // Held by value, so the erasing below does not touch the manager's own list.
    PrisonFigures::Rooms rooms = RoomInstanceManager::Current()->RoomInstanceList();
    std::erase_if(rooms, [](const auto& room) {
        return !room->IsUnlocked() || std::ranges::count(kSkipPrisonRoomType, room->Type()) > 0;
    });
    ShowRooms(std::move(rooms));
}

void OccupationDetailRow::UpdateUI() {
    const PrisonFigures::Staffing staffing = _kind ? PrisonFigures::StaffingOf(*_kind) : PrisonFigures::AllStaffing();
    _countText->SetText(PrisonFigures::OutOfText(staffing.hired, staffing.most));
    _wageText->SetText(PrisonFigures::CostText(staffing.wages));
}

void OccupationDetailPanel::Show() {
    // The object is active before its rows are looked up. They are found as children, so another
    // row in the template needs no change here.
    FadeIn();
    for (const auto& row : Object().GetComponentsInChildren<OccupationDetailRow>())
        row->UpdateUI();
}

} // namespace Gaolwick
