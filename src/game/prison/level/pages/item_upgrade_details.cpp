// The side of ItemUpgradePage that shows the selected entry: its card, its price, and its place in the prison.
#include "game/config/table_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "game/prison/level/economy/earnings.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/condition_not_met_tips.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

using CostTexts::ShortNumber;
using Engine::Ref;
using Engine::ToText;

std::string Gain(std::string_view text) {
    return CostTexts::Colored(UIConfig::Instance().commonGreen, text);
}

std::string Loss(std::string_view text) {
    return CostTexts::Colored(UIConfig::Instance().commonRed, text);
}

// An entry not yet built shows just what it would bring, in green. A built one at 3 shows "3"
// followed by a green "+0.5" or "-0.5"; a fall is coloured as a gain too. The sign is written by
// hand, hence the absolute value.
std::string BenefitText(const AttributePreview& attribute, bool isBuilt) {
    if (!isBuilt)
        return Gain(ShortNumber(attribute.difference));
    if (attribute.difference == 0)
        return ShortNumber(attribute.current);
    return ShortNumber(attribute.current) +
           Gain((attribute.difference > 0 ? "+" : "-") + ShortNumber(std::abs(attribute.difference)));
}

// The colour tells supply from use: with 4 now and 2 more to come, "+2" is green if the item
// provides the capacity and red if it takes it up. Without an increase only the present value
// appears.
std::string CapacityText(const AttributePreview& attribute, bool isSupplied) {
    if (attribute.difference <= 0)
        return ShortNumber(attribute.current);
    const std::string increase = "+" + ShortNumber(attribute.difference);
    return ShortNumber(attribute.current) + (isSupplied ? Gain(increase) : Loss(increase));
}

ModelHighlightPreview::Look LookOf(const ItemInstance& item) {
    return item.Level() > 0 ? ModelHighlightPreview::Look::Built : ModelHighlightPreview::Look::ToBuild;
}

/// What the player can build next for another block once this one is full: its bathhouse before its cells.
Ref<RoomInstance> NextBlockRoom(int groupId) {
    // Stays empty when no other block has anything to build. Because the comparison is strict, the
    // first room in map order wins within each rank.
    Ref<RoomInstance> next;
    const auto rank = [](const RoomInstance& room) { return room.Type() == PrisonRoomType::Bathhouse ? 0 : 1; };
    for (const auto& [id, room] : RoomInstanceManager::Current()->RoomInstanceMap()) {
        const bool isOfABlock = room->Type() == PrisonRoomType::Cell || room->Type() == PrisonRoomType::Bathhouse;
        // A room already under construction counts as well, so the player can be led to it.
        const bool isToBuild = room->State() == RoomState::Allow || room->State() == RoomState::Unlocking;
        if (!isOfABlock || !isToBuild || room->RoomInstanceInfo().OwnerCellGroup == groupId)
            continue;
        if (!next || rank(*room) < rank(*next))
            next = room;
    }
    return next;
}

} // namespace

// Redraws what depends on the selection. Both lists have to be emptied before ShowCell or ShowItem
// runs, since those only append, and rows of the previous entry would otherwise remain.
void ItemUpgradePage::UpdateUi_Selected() {
    const ItemUpgradeListData& entry = Selected();
    UpdateSelectUi_UpgradeButton();
    FocusOnSelected();
    _attributeList->Reset();
    _costAttributeList->Reset();
    _header->ShowIncreases(entry.GetAttributeList());
    // The entry of an item has no cell, and the empty reference hides the panel.
    _constructionPanel->Show(entry.Cell);
    if (entry.IsRoom())
        ShowCell(entry);
    else
        ShowItem(entry);
}

void ItemUpgradePage::FocusOnSelected() {
    const ItemUpgradeListData& entry = Selected();
    // The clamp below keeps the frame at least one unit high: with a lower edge at 100 and a
    // banner that starts at 80, the upper edge becomes 101 and the rectangle never turns inside
    // out.
    Engine::Rect frame = _focusCameraOnBound->ScreenRect();
    // What is focused stays below the banner of totals.
    if (const std::optional<Engine::Rect> banner = _header->SpecialTotalsRect())
        frame.max.y = std::max(frame.min.y + 1, std::min(frame.max.y, banner->min.y));
    // The highlights of the previous selection must go first, because the branches below only add
    // new ones.
    ModelHighlightPreview::HideAll();
    PreviewPlot(entry.IsRoom() ? entry.Cell : nullptr);
    if (entry.IsRoom()) {
        LevelCamera()->FocusCameraOnBound(entry.Cell->ArtInfo().BoundBox, frame, _cellCameraSize);
        ModelHighlightPreview::Show(entry.Cell->ArtInfo().UnlockModelPrefab, entry.Cell->Art().ArtUnlock);
    } else if (IsMultiply()) {
        // The box has no extent: it gives the camera a point to aim at, shifted by the authored
        // offset, and the size is passed separately.
        const Engine::Vec3 center = Room()->ArtInfo().BoundBox.Center() + _cellGroupBoundCenterDelta;
        LevelCamera()->FocusCameraOnBound({center, center}, frame, _cellGroupCameraSize);
        // One entry stands for the same piece in several cells, so each of them is highlighted.
        // The object's name is joined to the prefab's because the prefab alone need not tell them
        // apart.
        for (const Ref<ItemInstance>& item : entry.ItemInstanceList)
            ModelHighlightPreview::Show(item->ArtInfo().ModelPrefab + item->Object().Name(), item->ItemArt(), false,
                                        LookOf(*item));
    } else {
        LevelCamera()->FocusCameraOnBound(entry.Item->ArtInfo().BoundBox, frame, _minCameraSize, _focusDuration);
        ModelHighlightPreview::Show(entry.Item->ArtInfo().ModelPrefab, entry.Item->ItemArt(), true,
                                    LookOf(*entry.Item));
    }
}

void ItemUpgradePage::ShowItem(const ItemUpgradeListData& entry) {
    const ItemInstance& item = *entry.Item;
    const PrisonItemInfo& info = item.ItemInfo();
    _nameText->SetTerm(info.Name);
    _descriptionText->SetTerm(info.Description);
    _selectedIcon->AsyncSetSprite(info.IconName);
    _levelLine->SetText(Loc::GetText("ItemUpgradeCellView_Level") + ToText(item.Level()));
    _levelBar->SetActive(true);
    // The casts keep the fraction: level 2 of 5 fills 0.4, where integer division would give 0.
    _levelFill->SetFillAmount(static_cast<float>(item.Level()) / static_cast<float>(item.MaxLevel()));
    _associatedItem->SetActive(info.AssociatedItemId_Ref != nullptr);
    if (info.AssociatedItemId_Ref)
        _associatedItemText->SetTerm(info.AssociatedItemId_Ref->Name);
    ShowAttributes(entry);
}

void ItemUpgradePage::ShowAttributes(const ItemUpgradeListData& entry) {
    // Capacity that an item provides and capacity that it occupies arrive under the same icon. The
    // modifier of the next level tells them apart: a positive Wood or Water there means that the
    // item is a supplier.
    const ItemAttributes next = entry.Item->GetNextLevelModifier();
    for (const AttributePreview& attribute : entry.GetAttributeList()) {
        if (attribute.icon == PropertyIcon::Wood)
            _costAttributeList->Append(attribute.icon, CapacityText(attribute, next.Wood > 0));
        else if (attribute.icon == PropertyIcon::Water)
            _costAttributeList->Append(attribute.icon, CapacityText(attribute, next.Water > 0));
        else
            _attributeList->Append(attribute.icon, BenefitText(attribute, entry.Item->Level() > 0));
    }
}

void ItemUpgradePage::ShowCell(const ItemUpgradeListData& entry) {
    const RoomInstance& cell = *entry.Cell;
    _nameText->SetTerm(cell.RoomInfo().Name);
    _descriptionText->SetTerm(cell.RoomInfo().Description);
    _selectedIcon->AsyncSetSprite(cell.RoomInfo().PreviewImageName);
    _levelLine->SetText(Loc::GetText("ItemUpgradeCellView_Count") + ToText(entry.AllRoomNumber));
    // While the cell is going up, the construction panel shows a progress of its own.
    _levelBar->SetActive(cell.State() != RoomState::Unlocking);
    // Three built cells in a list of four fill 0.75. The list must not be empty.
    _levelFill->SetFillAmount(static_cast<float>(entry.AllRoomNumber) / static_cast<float>(_roomInstanceList.size()));
    _associatedItem->SetActive(false);

    // Price and building time matter only until construction starts.
    if (cell.State() == RoomState::Allow) {
        AppendCapacityCosts(cell);
        const int seconds = Engine::TruncateToInt(cell.RoomInstanceInfo().UnlockTime);
        _costAttributeList->Append(PropertyIcon::Time, UiUtilities::GetCDStringRemoveZero(seconds));
    }
    // Only built cells are counted here. If a cell held 4 prisoners, two built cells with a third
    // to come would read 8 and a green "+4".
    std::string beds = ToText(Earnings::kPrisonersPerCell * entry.AllRoomNumber);
    if (cell.State() == RoomState::Allow || cell.State() == RoomState::Unlocking)
        beds += Gain("+" + ToText(Earnings::kPrisonersPerCell));
    _attributeList->Append(PropertyIcon::PrisonerCapacity, beds);
}

void ItemUpgradePage::UpdateSelectUi_UpgradeButton() {
    const ItemUpgradeListData& entry = Selected();
    // The kind of entry is tested first, since a room entry has no Item to ask.
    const bool isFullLevel = !entry.IsRoom() && entry.Item->IsFullLevel();
    // A cell under construction has no next step, so the button gives way to the construction
    // panel.
    const bool hasNextStep = entry.IsRoom() ? entry.Cell->State() == RoomState::Allow : !isFullLevel;
    // Clears the old tip even if there is no next step; otherwise ShowNextStep offers the new
    // shortages further down.
    _conditionNotMetTips->Init();
    _fullLevelSeal->SetActive(isFullLevel);
    Tutorial_UpgradeButton->Object().SetActive(hasNextStep);
    // OfCells picks an unlocked cell only when none is left to build, so an unlocked cell here
    // means a full block.
    ShowBlockFull(entry.IsRoom() && entry.Cell->IsUnlocked());
    // Level 0 hides the rank and brings back the attributes that an earlier selection may have
    // covered.
    if (!hasNextStep)
        return ShowRankNeeded(0, true);

    if (entry.IsRoom()) {
        const PrisonRoomInstance& row = entry.Cell->RoomInstanceInfo();
        const UnlockConditions met = entry.Cell->MeetUnlockCost();
        // A cell names its rank even when the player has it, whereas an item names it only while
        // it is lacking.
        ShowRankNeeded(row.OccupyOfficerLevel, met.meetOfficerLevel);
        ShowNextStep("BuildButtonText", CostType::Cash, row.UnlockCost, met);
    } else {
        const PrisonItemLevelInfo& next = entry.Item->NextLevelInfo();
        const UnlockConditions met = entry.Item->MeetUnlockCost();
        // A level that the table does not contain is not named, and the attributes stay in view.
        const bool namesRank =
            !met.meetOfficerLevel && TableManager::TbPrisonOfficerLevel().Contains(next.OfficerLevelNeed);
        ShowRankNeeded(namesRank ? next.OfficerLevelNeed : 0, met.meetOfficerLevel);
        // The button has room for one price, so the first cost counts, and an empty list reads as
        // zero cash.
        const CostInfo cost =
            next.CostToReachLevel.empty() ? CostInfo{CostType::Cash, 0} : next.CostToReachLevel.front();
        ShowNextStep("Common_Button_Up", cost.Type, cost.Value, met);
    }
}

// The conditions come by value, because the copy is changed below before it goes to the tips.
void ItemUpgradePage::ShowNextStep(const char* term, CostType type, int price, UnlockConditions met) {
    _upgradeLabel->SetTerm(term);
    ShowPrice(*Tutorial_UpgradeButton, type, price, met);
    // The subsidy is tried only when wood and water suffice and cash or gold does not. Whether it
    // is shown must be asked again afterwards, as TryShow may have changed that.
    if (met.meetWood && met.meetWater && !(met.meetMoney && met.meetGold) && !_subsidyOffer->IsShown())
        _subsidyOffer->TryShow(type);
    // The offer says all that there is to say about cash.
    met.meetMoney = met.meetMoney || _subsidyOffer->IsShown();
    _conditionNotMetTips->Replace(met);
}

void ItemUpgradePage::ShowBlockFull(bool isFull) {
    _blockFull->SetActive(isFull);
    if (!isFull)
        return;
    // Kept in a field because GoToNextBlock needs it at the click. The id passed in keeps this
    // block's own rooms out of the search.
    _nextBlockRoom = NextBlockRoom(Room()->Id());
    _nextBlockButton->Object().SetActive(static_cast<bool>(_nextBlockRoom));
    _blockFullText->SetText(_nextBlockRoom
                                ? Loc::GetModelText("room_block_full_next", PrisonUtility::GetRoomName(*_nextBlockRoom))
                                : Loc::GetText("room_block_full_last"));
}

void ItemUpgradePage::GoToNextBlock() {
    // The callback runs inside GoToRoom, before the other room's page opens, so this page is
    // closed by then.
    ConditionNotMetTips::GoToRoom(_nextBlockRoom, {this, [this] {
                                                       UiSounds::Click();
                                                       Close(false);
                                                   }});
}

void ItemUpgradePage::ShowRankNeeded(int officerLevel, bool isMet) {
    // The rank takes the place of the attributes.
    _officerLayer->SetActive(officerLevel > 0);
    _attributeList->Object().SetActive(officerLevel <= 0);
    if (officerLevel > 0)
        _officerText->SetText(CostText(CostTexts::RankName(officerLevel), isMet));
}

} // namespace Gaolwick
