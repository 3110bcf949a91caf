// The rows of the statistics page's lists. Each shows a room with its picture and name, and a button to look closer.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class RoomInstance;

class StatisticsRoomCell : public Engine::ListCell {
public:
    void SetData(RoomInstance& room);

    void OnCreate() override;

protected:
    /// Writes the room's figures.
    virtual void UpdateUI() = 0;
    /// By default it leaves the statistics for the room's own page.
    virtual void OnViewButtonPressed();

    Engine::Ref<RoomInstance> _currentRoom;
    Engine::Ref<Engine::Text> _valueText;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Button> _viewButton;

    FIELDS(_valueText, _icon, _nameText, _viewButton)
};

/// A cell group: its prisoners, its beds and what it earns. Its button lists the cells.
class StatisticsPrisonerCellView final : public StatisticsRoomCell {
    void UpdateUI() override;
    void OnViewButtonPressed() override;

    Engine::Ref<Engine::Text> _cashText;

    DERIVED_FIELDS(StatisticsRoomCell, _cashText)
};

/// One cell: its prisoners and its beds.
class StatisticsCellView final : public StatisticsRoomCell {
    void UpdateUI() override;
};

/// How far a room's items have been upgraded.
class StatisticsBuildCellView final : public StatisticsRoomCell {
    void UpdateUI() override;

    Engine::Ref<Engine::Image> _progressBar;

    DERIVED_FIELDS(StatisticsRoomCell, _progressBar)
};

} // namespace Gaolwick
