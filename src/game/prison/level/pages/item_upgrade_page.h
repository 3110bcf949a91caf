// The page on which the player upgrades a room's items. For a cell it shows the whole group: one payment raises an item
// in every built cell, and a last entry builds the next cell.
//
//     room->OpenSelectedUi();
//     if (const auto page = UIManager::Instance()->GetPage<ItemUpgradePage>(UIPageID::ItemUpgradePage))
//         page->SelectItem(item);
//
// item_upgrade_details.cpp draws the card of the selected entry.
#pragma once

#include "game/prison/level/pages/item_upgrade_header.h"
#include "game/prison/level/pages/item_upgrade_row.h"
#include "game/prison/level/pages/room_page.h"

namespace Gaolwick {

class ItemUpgradePage : public RoomPage, public Engine::ListSource {
public:
    /// One button upgrades and builds, so both are the same.
    Engine::Ref<UIButtonExtension> Tutorial_UpgradeButton;
    Engine::Ref<UIButtonExtension> Tutorial_BuildButton;

    /// Fills the open page, for the first time or for another room. The first entry is selected, or for a cell that
    /// is yet to be built the one that builds.
    void Init(Engine::Ref<RoomInstance> room);

    /// Selects the entry that builds a cell.
    void SelectCell();
    /// These two do nothing for an item that is not on the page.
    void SelectItem(Engine::Ref<ItemInstance> item);
    void TrySelectedItem(int itemInstanceId);
    void OnItemUpgradeCellClick(int index);

    int SelectItemDataIndex() const { return _selectItemDataIndex; }
    /// None beyond the entries.
    const ItemUpgradeListData* EntryAt(int index) const;

    void OnLoad() override;
    void OnCloseBefore() override;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return _scroller->SizeOf(_rowSample); }
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

private:
    bool IsMultiply() const { return !_roomInstanceList.empty(); }
    int EntryCount() const { return static_cast<int>(_itemUpgradeList.size()); }
    const ItemUpgradeListData& Selected() const { return _itemUpgradeList.at(_selectItemDataIndex); }

    void Redraw() override;
    void UpdateUi_RoomAttribute();
    void OnBalanceChanged();
    void OnRoomInstanceUnlocked(Engine::Ref<RoomInstance> room);
    void SwitchRoom(bool isNext);
    void OnClick_UpgradeButton();
    void CelebrateUpgrade(const ItemInstance& item);

    void UpdateUi_Selected();
    void FocusOnSelected();
    void ShowItem(const ItemUpgradeListData& entry);
    void ShowAttributes(const ItemUpgradeListData& entry);
    void ShowCell(const ItemUpgradeListData& entry);
    void UpdateSelectUi_UpgradeButton();
    void ShowNextStep(const char* term, CostType type, int price, UnlockConditions met);
    void ShowRankNeeded(int officerLevel, bool isMet);
    /// A block whose cells are all built says what comes next, and leads there.
    void ShowBlockFull(bool isFull);
    void GoToNextBlock();

    Engine::Ref<ItemUpgradeHeader> _header;
    Engine::Ref<Engine::RecyclingList> _scroller;
    Engine::Ref<ItemUpgradeRow> _rowSample;
    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;

    Engine::Ref<Engine::Image> _selectedIcon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _levelLine;
    Engine::Ref<Engine::SceneObject> _levelBar;
    Engine::Ref<Engine::Image> _levelFill;
    Engine::Ref<AttributeWidgetList> _attributeList;
    Engine::Ref<Engine::SceneObject> _associatedItem;
    Engine::Ref<Engine::Text> _associatedItemText;
    Engine::Ref<Engine::SceneObject> _officerLayer;
    Engine::Ref<Engine::Text> _officerText;
    Engine::Ref<Engine::SceneObject> _fullLevelSeal;
    Engine::Ref<Engine::Text> _upgradeLabel;
    Engine::Ref<Engine::UiParticles> _buttonSpark;
    Engine::Ref<Engine::AnimationSequence> _upgradeAnim;
    Engine::Ref<Engine::SceneObject> _blockFull;
    Engine::Ref<Engine::Text> _blockFullText;
    Engine::Ref<Engine::Button> _nextBlockButton;
    Engine::Ref<RoomInstance> _nextBlockRoom;

    float _minCameraSize = 6.5f;
    float _focusDuration = 0.3f;
    float _cellCameraSize = 12;
    float _cellGroupCameraSize = 20;
    Engine::Vec3 _cellGroupBoundCenterDelta{0};

    /// The cells of the group in building order; empty for any other room.
    std::vector<Engine::Ref<RoomInstance>> _roomInstanceList;
    ItemUpgradeListData::List _itemUpgradeList;
    int _selectItemDataIndex = 0;

    DERIVED_FIELDS(RoomPage, Tutorial_UpgradeButton, Tutorial_BuildButton, _header, _scroller, _rowSample, _leftButton,
                   _rightButton, _selectedIcon, _nameText, _descriptionText, _levelLine, _levelBar, _levelFill,
                   _attributeList, _associatedItem, _associatedItemText, _officerLayer, _officerText, _fullLevelSeal,
                   _upgradeLabel, _buttonSpark, _upgradeAnim, _blockFull, _blockFullText, _nextBlockButton,
                   _minCameraSize, _focusDuration, _cellCameraSize, _cellGroupCameraSize, _cellGroupBoundCenterDelta)
};

} // namespace Gaolwick
