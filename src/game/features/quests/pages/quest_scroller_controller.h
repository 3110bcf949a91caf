// Feeds the quest page's list with the quests of the current group.
#pragma once

#include "engine/ui/recycling_list.h"

namespace Gaolwick {

class QuestCell;
class QuestData;

class QuestScrollerController : public Engine::Component, public Engine::ListSource {
public:
    /// Measures the quests and redraws the rows. The list stays where it is while the group is the same.
    void UpdateUI();
    /// Scrolls to the current quest, with the one before it in sight.
    void ShowCurrentQuest();
    /// Empty while that row is out of sight.
    Engine::Ref<QuestCell> CellAt(int index) const;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return _list->SizeOf(_cellTemplate); }
    Engine::Ref<Engine::ListCell> GetCellView(int dataIndex) override;

private:
    Engine::Ref<Engine::RecyclingList> _list;
    Engine::Template _cellTemplate;
    /// The rows are those of the list that begins with this quest.
    std::weak_ptr<QuestData> _firstShownQuest;

    FIELDS(_list, _cellTemplate)
};

} // namespace Gaolwick
