// The map page: every prison in the order of the table, and then a placeholder for those to come.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class FadingTip;

class LevelSwitchWindow final : public UIPage, public Engine::ListSource {
public:
    /// Shows the text for a moment, in place of any earlier one.
    void ShowTip(std::string_view text);

    // For the guide that leads to the second prison. The button is empty while its cell is out of sight.
    void SetScrollerToLevel2Pos();
    Engine::Ref<Engine::Button> GetLevel2EnterBtn() const;

    void OnLoad() override;
    void OnOpenBefore() override;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return _scroller->SizeOf(_cellPrefab); }
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _dimmer;
    Engine::Ref<Engine::RecyclingList> _scroller;
    Engine::Template _cellPrefab;
    Engine::Ref<FadingTip> _tip;

    DERIVED_FIELDS(UIPage, _closeButton, _dimmer, _scroller, _cellPrefab, _tip)
};

} // namespace Gaolwick
