// The rows of the item-upgrade page's grid, and the cells in them. The list reuses both.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/prison/level/pages/item_upgrade_list_data.h"

namespace Gaolwick {

class ItemUpgradePage;

class ItemUpgradeCell : public Engine::Component {
public:
    /// Shows the page's entry at that index, or hides when there is none.
    void SetData(int index, Engine::Ref<ItemUpgradePage> page);
    void UpdateUi();
    void Shake() { _shakeAnim->Play(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    const ItemUpgradeListData* Entry() const;
    void ShowItem(const ItemInstance& item);
    void ShowCell(const RoomInstance& cell, int builtCount);
    void ShowFrame(bool isBuilt, bool isArtifact);

    Engine::Ref<Engine::Button> _selectButton;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Image> _corner;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Image> _level0Mark;
    Engine::Ref<Engine::SceneObject> _canUpgradeMark;
    Engine::Ref<Engine::SceneObject> _cannotUpgradeMark;
    Engine::Ref<Engine::SceneObject> _fullLevelMark;
    Engine::Ref<Engine::Image> _progressLayer;
    /// It breathes by itself for as long as it shows.
    Engine::Ref<Engine::SceneObject> _selectionMark;
    Engine::Ref<Engine::AnimationSequence> _shakeAnim;

    Engine::Color MaskNotActiveColor;
    Engine::Color RightBottomBgColorNormalActive;
    Engine::Color RightBottomBgColorNormalDisable;
    Engine::Color RightBottomBgColorRareActive;
    Engine::Color RightBottomBgColorRareDisable;
    Engine::Sprite ItemBg_Active;
    Engine::Sprite ItemBg_NotActive;
    Engine::Sprite ItemBg_Active_Artifact;
    Engine::Sprite ItemBg_NotActive_Artifact;
    Engine::Sprite Level0_Active;
    Engine::Sprite Level0_NotActive;

    int _index = -1;
    Engine::Ref<ItemUpgradePage> _page;

    FIELDS(_selectButton, _background, _itemIcon, _corner, _levelText, _level0Mark, _canUpgradeMark, _cannotUpgradeMark,
           _fullLevelMark, _progressLayer, _selectionMark, _shakeAnim, MaskNotActiveColor,
           RightBottomBgColorNormalActive, RightBottomBgColorNormalDisable, RightBottomBgColorRareActive,
           RightBottomBgColorRareDisable, ItemBg_Active, ItemBg_NotActive, ItemBg_Active_Artifact,
           ItemBg_NotActive_Artifact, Level0_Active, Level0_NotActive)
};

class ItemUpgradeRow : public Engine::ListCell {
public:
    int CellCount() const { return static_cast<int>(_cells.size()); }
    /// Shows the page's entries from that index on, with a shake.
    void SetData(int rowStartIndex, Engine::Ref<ItemUpgradePage> page);
    void RefreshCellView() override;

    void OnBuilt() override;

private:
    std::vector<Engine::Ref<ItemUpgradeCell>> _cells;
};

} // namespace Gaolwick
