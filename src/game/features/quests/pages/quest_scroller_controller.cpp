/*
 * Supplies the rows of the quest list from the quest manager. UpdateUI has the manager update the
 * quests, then either refreshes the visible rows or, for a different list, reloads them all. The
 * list asks back for the row count and for each row through the ListSource methods.
 */
#include "game/features/quests/pages/quest_scroller_controller.h"

#include "engine/scene/registry.h"
#include "game/features/quests/pages/quest_cell.h"
#include "game/features/quests/quest_manager.h"

#include <algorithm>

namespace Gaolwick {

REGISTER_COMPONENT(QuestScrollerController);

void QuestScrollerController::UpdateUI() {
    QuestManager& manager = *QuestManager::Instance();
    manager.UpdateAllQuestData();
    const QuestManager::Quests& quests = manager.QuestDataList();
    const std::shared_ptr<QuestData> first = quests.empty() ? nullptr : quests.front();
    // Two empty pointers would compare equal, so an empty list is excluded here and reloads.
    if (first && first == _firstShownQuest.lock()) {
        // The rows stay in place, so that a stamp or a finger on one is not disturbed.
        _list->RefreshActiveCells();
        return;
    }
    _firstShownQuest = first;
    _list->SetSource(this);
    _list->ReloadData();
}

void QuestScrollerController::ShowCurrentQuest() {
    // The clamp needs at least one row. Of 5 rows, index 3 scrolls to row 2, index 0 to row 0.
    if (const int count = _list->NumberOfCells(); count > 0)
        _list->JumpToDataIndex(std::clamp(QuestManager::Instance()->RunningQuestIndex() - 1, 0, count - 1));
}

Engine::Ref<QuestCell> QuestScrollerController::CellAt(int index) const {
    return _list->CellAt(index).As<QuestCell>();
}

int QuestScrollerController::GetNumberOfCells() {
    return static_cast<int>(QuestManager::Instance()->QuestDataList().size());
}

Engine::Ref<Engine::ListCell> QuestScrollerController::GetCellView(int dataIndex) {
    const Engine::Ref<QuestCell> cell = _list->TakeCell<QuestCell>(_cellTemplate);
    cell->SetData(QuestManager::Instance()->QuestDataList().at(dataIndex));
    return cell;
}

} // namespace Gaolwick
