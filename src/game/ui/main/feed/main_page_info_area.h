// The main page's feed: short lines that fade in, stay a moment and fade out, in real time.
// Features add lines with the message OnMainPageInfo (see main_page_info.h). Reopening the page empties the feed.
#pragma once

#include "engine/ui/recycling_list.h"
#include "game/framework/messages/main_page_info.h"

namespace Gaolwick {

class MainPageInfoArea : public Engine::Component, public Engine::ListSource {
public:
    using Item = std::shared_ptr<MainPageInfoDataBase>;

    /// From the top down.
    const std::vector<Item>& Items() const { return _infoDataList; }

    int GetNumberOfCells() override { return static_cast<int>(_infoDataList.size()); }
    float GetCellViewSize(int index) override;
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Take(Item item);
    void Clear();
    const Engine::Template& CellTemplateAt(int index) const;

    Engine::Ref<Engine::RecyclingList> _scroller;
    Engine::Template _resourceCell;
    Engine::Template _expCell;
    Engine::Template _prisonerInCell;
    Engine::Template _prisonerOutCell;
    Engine::Template _textCell;

    std::vector<Item> _infoDataList;

    FIELDS(_scroller, _resourceCell, _expCell, _prisonerInCell, _prisonerOutCell, _textCell)
};

} // namespace Gaolwick
