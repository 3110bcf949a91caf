/*
 * Shows the table's instruments in the cells under the list's object, with their icons, owned
 * counts and selection mark. Init must come first: it binds cells to rows and taps to ids, but
 * writes neither counts nor selection, which are left to UpdateUi and Select. Each cell keeps a
 * pointer to its table row, so the rows must stay in place while the cells are used.
 */
#include "game/prison/inmates/penalty/pages/penalty_choice_list.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/penalty/penalty_rules.h"

namespace Gaolwick {

REGISTER_COMPONENT(PenaltyChoiceCellView);
REGISTER_COMPONENT(PenaltyChoiceList);

void PenaltyChoiceCellView::SetData(const TortureInstrumentInfo& info) {
    // Set before the rest, because DescribeIcon reads it further down, as UpdateCount and
    // ShowSelection do later.
    _info = &info;
    const auto quality = static_cast<std::size_t>(info.Quality);
    BackgroundImage->SetSprite(_backgrounds.at(quality));
    CountImage->SetSprite(_countBadges.at(quality));
    InstrumentImage->SetSprite(Engine::Sprite::Load(info.Icon));
    NameText->SetTerm(info.Name);

    const Engine::Sprite icon = DescribeIcon();
    DescribeIconImage->SetSprite(icon);
    DescribeIconImage->Object().SetActive(static_cast<bool>(icon));
}

void PenaltyChoiceCellView::UpdateCount() {
    CountText->SetText(std::to_string(AccountManager::Instance()->GetTortureInstrumentState(_info->Id).Count));
}

void PenaltyChoiceCellView::ShowSelection(const TortureInstrumentInfo& selected) {
    const bool isSelected = selected.Id == _info->Id;
    SelectObj->SetActive(isSelected);
    if (isSelected)
        _animIconBreath->Play();
    else
        _animIconBreath->ResetToInitialState();
}

// The first type in kPrisonAttributeTypes with a positive effect gives the icon. With none the
// sprite is empty, and SetData hides the image.
Engine::Sprite PenaltyChoiceCellView::DescribeIcon() const {
    if (_info->Id == PenaltyRules::kAllRoundInstrumentId)
        return _allAttributesIcon;
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        if (PenaltyRules::EffectOn(*_info, type, true) > 0)
            return Engine::Sprite::Load(UIConfig::Instance().GetPropertyIconInfo(type).IconUrl1);
    return {};
}

void PenaltyChoiceList::Init(Engine::Callback<int> onTap) {
    const std::vector<TortureInstrumentInfo>& rows = TableManager::TbPrisonTortureInstrument().DataList();
    for (const auto& child : Object().Children()) {
        const auto cell = child->GetComponent<PenaltyChoiceCellView>();
        // The list's size is also the index of the next free row, so a child without a cell uses
        // none up. With six cells and four rows the last two cells are hidden.
        if (!cell || _cellViewList.size() == rows.size()) {
            child->SetActive(false);
            continue;
        }
        const TortureInstrumentInfo& row = rows[_cellViewList.size()];
        cell->SetData(row);
        cell->MainButton->onClick.Add(this, [onTap, id = row.Id] {
            UiSounds::Click();
            onTap(id);
        });
        _cellViewList.push_back(cell);
    }
}

void PenaltyChoiceList::UpdateUi() {
    for (const auto& cell : _cellViewList)
        cell->UpdateCount();
}

void PenaltyChoiceList::Select(const TortureInstrumentInfo& info) {
    for (const auto& cell : _cellViewList)
        cell->ShowSelection(info);
}

} // namespace Gaolwick
