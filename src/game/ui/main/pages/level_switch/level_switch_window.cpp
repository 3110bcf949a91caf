/*
 * Feeds a recycling list with the prisons of the table and one more cell. OnLoad makes the window
 * the source of the list, and each opening reloads it, so that the cells are asked for and filled
 * again.
 */
#include "game/ui/main/pages/level_switch/level_switch_window.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/ui/controls/fading_tip.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/pages/level_switch/level_switch_cell_view.h"

namespace Gaolwick {

REGISTER_COMPONENT(LevelSwitchWindow);

namespace {

// Counted from 0, like the indices of the list and the table.
constexpr int kSecondPrisonIndex = 1;

} // namespace

void LevelSwitchWindow::ShowTip(std::string_view text) {
    _tip->Show(text);
}

void LevelSwitchWindow::SetScrollerToLevel2Pos() {
    _scroller->JumpToDataIndex(kSecondPrisonIndex);
}

Engine::Ref<Engine::Button> LevelSwitchWindow::GetLevel2EnterBtn() const {
    const auto cell = _scroller->CellAt(kSecondPrisonIndex).As<LevelSwitchCellView>();
    return cell ? cell->GetEnterBtn() : nullptr;
}

void LevelSwitchWindow::OnLoad() {
    _scroller->SetSource(this);
    OnClick(_closeButton, this, &LevelSwitchWindow::OnCloseClicked);
    OnClick(_dimmer, this, &LevelSwitchWindow::OnCloseClicked);
}

void LevelSwitchWindow::OnOpenBefore() {
    _scroller->ReloadData();
    UiSounds::Popup();
    // A tip may still have been showing when the page was last closed.
    _tip->Hide();
}

int LevelSwitchWindow::GetNumberOfCells() {
    // With 5 prisons the count is 6, and index 5, which lies past the table, makes GetCellView
    // pass null.
    return TableManager::TbPrisonLevel().Count() + 1;
}

Engine::Ref<Engine::ListCell> LevelSwitchWindow::GetCellView(int index) {
    const auto& prisons = TableManager::TbPrisonLevel();
    const auto cell = _scroller->TakeCell<LevelSwitchCellView>(_cellPrefab);
    cell->SetData(index < prisons.Count() ? &prisons.Item(index) : nullptr);
    return cell;
}

void LevelSwitchWindow::OnCloseClicked() {
    UiSounds::Close();
    Close();
}

} // namespace Gaolwick
