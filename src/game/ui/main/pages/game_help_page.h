// The illustrated guide, a row of leaves to swipe or step through. It reopens on the leaf that was shown last.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

/// Holds one leaf while it is in sight.
class GameHelpCell : public Engine::ListCell {
public:
    void Show(const Engine::Ref<Engine::SceneObject>& leaf);
};

/// Feeds the list on its own object. Each leaf is made once, and moves to whichever cell shows it.
class GameHelpScroller : public Engine::UiComponent, public Engine::ListSource {
public:
    int GetNumberOfCells() override { return static_cast<int>(_cellViewAssets.size()); }
    float GetCellViewSize(int) override { return Rectangle().Width(); }
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

    Engine::RecyclingList& List() const { return *GetComponent<Engine::RecyclingList>(); }

private:
    std::vector<Engine::Template> _cellViewAssets;
    Engine::Template _cellViewAsset;

    std::vector<Engine::Ref<Engine::SceneObject>> _leaves;

    FIELDS(_cellViewAssets, _cellViewAsset)
};

class GameHelpPage : public UIPage {
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnUpdate() override;

    void Step(int leaves);
    void UpdateStepButtons();
    static void RememberOpening();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _prevButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<GameHelpScroller> _scroller;
    Engine::Ref<Engine::SceneObject> _pageDotList;
    Engine::Template _pageDotAsset;

    std::vector<Engine::Ref<Engine::CanvasGroup>> _dots;
    int _currentPageIndex = 0;

    DERIVED_FIELDS(UIPage, _closeButton, _prevButton, _nextButton, _scroller, _pageDotList, _pageDotAsset)
};

} // namespace Gaolwick
