// The panels that fade in over the statistics page and break one of its figures down. Each counts anew when it is
// shown.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/ui/main/pages/statistics/prison_figures.h"

namespace Gaolwick {

class StatisticsDetailPanel : public Engine::Component {
public:
    /// At once, without a sound.
    void Hide();

    void OnCreate() override;

protected:
    void FadeIn();

private:
    /// A panel that is still fading stays as it is.
    void OnBackButtonPressed();

    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _backgroundButton;
    Engine::Tween _fade;

    FIELDS(_backButton, _backgroundButton)
};

/// A panel with one row for each of some rooms.
class RoomListPanel : public StatisticsDetailPanel, public Engine::ListSource {
public:
    int GetNumberOfCells() override { return static_cast<int>(_rooms.size()); }
    float GetCellViewSize(int) override { return _scroller->SizeOf(_cellPrefab); }
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

protected:
    void ShowRooms(PrisonFigures::Rooms rooms);

private:
    Engine::Ref<Engine::RecyclingList> _scroller;
    Engine::Template _cellPrefab;
    PrisonFigures::Rooms _rooms;

    DERIVED_FIELDS(StatisticsDetailPanel, _scroller, _cellPrefab)
};

/// The cells of one group.
class StatisticsCellDetailPanel final : public RoomListPanel {
public:
    void Show(const RoomInstance& cellGroup);

private:
    Engine::Ref<Engine::Text> _titleText;

    DERIVED_FIELDS(RoomListPanel, _titleText)
};

/// How many prisoners there are, and how many have been reformed.
class PrisonerCountTexts final : public Engine::Component {
public:
    void UpdatePrisonerCount();

private:
    Engine::Ref<Engine::Text> _prisonerCountText;
    Engine::Ref<Engine::Text> _moralizeCountText;

    FIELDS(_prisonerCountText, _moralizeCountText)
};

/// The prisoners, by cell group.
class PrisonerDetailPanel final : public RoomListPanel {
public:
    Engine::Ref<StatisticsCellDetailPanel> CellDetailPanel;

    void Show();

private:
    Engine::Ref<PrisonerCountTexts> _counts;

    DERIVED_FIELDS(RoomListPanel, CellDetailPanel, _counts)
};

class BuildDetailPanel final : public RoomListPanel {
public:
    void Show();
};

/// The head count and the wages of one kind of staff, or with no kind those of everybody.
class OccupationDetailRow final : public Engine::Component {
public:
    void UpdateUI();

private:
    std::optional<PrisonOfficialType> _kind;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Text> _wageText;

    FIELDS(_kind, _countText, _wageText)
};

class OccupationDetailPanel final : public StatisticsDetailPanel {
public:
    void Show();
};

} // namespace Gaolwick
