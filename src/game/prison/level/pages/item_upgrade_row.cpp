/*
 * Draws the grid's cells from entries that the page owns. A row hands its cells consecutive
 * indices, and each cell keeps just its index and the page, looking the entry up whenever it
 * draws, animates or is clicked. Clicks go back to the page, whose refresh then reaches the cells
 * through RefreshCellView.
 */
#include "game/prison/level/pages/item_upgrade_row.h"

#include "engine/scene/registry.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

using Engine::Ref;

REGISTER_COMPONENT(ItemUpgradeCell);
REGISTER_COMPONENT(ItemUpgradeRow);

void ItemUpgradeCell::OnCreate() {
    _selectButton->onClick.Add(this, [this] {
        if (!Entry())
            return;
        _page->OnItemUpgradeCellClick(_index);
        UiSounds::Click();
    });
}

// Asked anew each time, since the page rebuilds its list while cells live on. Null means no page
// yet or an index past the last entry.
const ItemUpgradeListData* ItemUpgradeCell::Entry() const {
    return _page ? _page->EntryAt(_index) : nullptr;
}

void ItemUpgradeCell::SetData(int index, Ref<ItemUpgradePage> page) {
    _index = index;
    _page = page;
    // Visibility is decided here alone. UpdateUi returns early without an entry and does not hide
    // the cell.
    Object().SetActive(Entry() != nullptr);
    UpdateUi();
}

void ItemUpgradeCell::UpdateUi() {
    const ItemUpgradeListData* entry = Entry();
    if (!entry)
        return;
    if (entry->IsRoom())
        ShowCell(*entry->Cell, entry->AllRoomNumber);
    else
        ShowItem(*entry->Item);
    _selectionMark->SetActive(_index == _page->SelectItemDataIndex());
}

// Picks at most one mark. An affordable item at level 0 gets the active level-0 mark; at level 3
// it gets the upgrade mark. An artifact that is full or too dear shows none of the three others,
// while level 0 looks the same rule for both kinds.
void ItemUpgradeCell::ShowItem(const ItemInstance& item) {
    const bool isBuilt = item.Level() > 0;
    const bool isFull = item.IsFullLevel();
    // The cost is not asked for at full level, where there is nothing left to buy.
    const bool isAffordable = !isFull && item.MeetUnlockCost();
    ShowFrame(isBuilt, item.IsArtifact());
    _itemIcon->AsyncSetSprite(item.ItemInfo().IconName);
    _levelText->SetText(isFull ? Loc::GetText("ItemUpgradeCellMaxLevelText") : Engine::ToText(item.Level()));
    _progressLayer->Object().SetActive(false);

    _level0Mark->Object().SetActive(!isBuilt);
    _level0Mark->SetSprite(isAffordable ? Level0_Active : Level0_NotActive);
    _canUpgradeMark->SetActive(isBuilt && isAffordable);
    _cannotUpgradeMark->SetActive(isBuilt && !isFull && !isAffordable && !item.IsArtifact());
    _fullLevelMark->SetActive(isFull && !item.IsArtifact());
}

// Uses the built look even though the cell does not stand yet, so the number, here the count of
// built cells, stays visible.
void ItemUpgradeCell::ShowCell(const RoomInstance& cell, int builtCount) {
    ShowFrame(true, false);
    _itemIcon->AsyncSetSprite(cell.RoomInfo().PreviewImageName);
    _levelText->SetText(Engine::ToText(builtCount));
    _progressLayer->Object().SetActive(cell.State() == RoomState::Unlocking);

    _level0Mark->Object().SetActive(false);
    _canUpgradeMark->SetActive(cell.State() == RoomState::Allow && cell.MeetUnlockCost());
    _cannotUpgradeMark->SetActive(false);
    _fullLevelMark->SetActive(false);
}

void ItemUpgradeCell::ShowFrame(bool isBuilt, bool isArtifact) {
    if (isBuilt) {
        _background->SetSprite(isArtifact ? ItemBg_Active_Artifact : ItemBg_Active);
        _corner->SetColor(isArtifact ? RightBottomBgColorRareActive : RightBottomBgColorNormalActive);
    } else {
        _background->SetSprite(isArtifact ? ItemBg_NotActive_Artifact : ItemBg_NotActive);
        _corner->SetColor(isArtifact ? RightBottomBgColorRareDisable : RightBottomBgColorNormalDisable);
    }
    _levelText->Object().SetActive(isBuilt);
    _itemIcon->SetColor(isBuilt ? Engine::Color{} : MaskNotActiveColor);
    _background->SetShining(isArtifact);
    _itemIcon->SetShining(isArtifact);
}

void ItemUpgradeCell::OnUpdate() {
    // Progress is polled each frame. The fill is what remains: at 0.25 done it covers 0.75.
    if (const ItemUpgradeListData* entry = Entry(); entry && entry->IsRoom())
        _progressLayer->SetFillAmount(1 - entry->Cell->UnlockingProgress());
}

void ItemUpgradeRow::OnBuilt() {
    ListCell::OnBuilt();
    // Inactive cells must be found too, or CellCount would come out too small and the rows would
    // start at wrong entries.
    _cells = Object().GetComponentsInChildren<ItemUpgradeCell>(Engine::Search::IncludeInactive);
}

// A start of 8 in a row of four gives the cells entries 8 to 11; those past the end hide
// themselves.
void ItemUpgradeRow::SetData(int rowStartIndex, Ref<ItemUpgradePage> page) {
    for (int index = rowStartIndex; const Ref<ItemUpgradeCell>& cell : _cells) {
        cell->SetData(index++, page);
        cell->Shake();
    }
}

// Redraws in place, without the shake and without changing which entries the cells show.
void ItemUpgradeRow::RefreshCellView() {
    for (const Ref<ItemUpgradeCell>& cell : _cells)
        cell->UpdateUi();
}

} // namespace Gaolwick
