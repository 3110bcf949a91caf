// The top of the item-upgrade page: what the whole room pays and occupies, and how much of it has been bought.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui_particles.h"
#include "game/config/enums/prison_enums.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/pages/attribute_widget.h"
#include "game/prison/level/pages/item_upgrade_list_data.h"

namespace Gaolwick {

class ItemUpgradeHeader : public Engine::Component {
public:
    /// The room's type decides which totals are shown, and its items fill the bar.
    void Show(const RoomInstance& room, const ItemAttributes& totals);
    /// What the selected upgrade would add to the totals.
    void ShowIncreases(const std::vector<AttributePreview>& preview);

    std::string MoneyText() const { return _moneyValue->GetText(); }
    /// Sparks at the end of the bar.
    void PlayShine();
    void PlaySubsidyAnim() { _subsidyBlock->Play(); }
    /// The screen rectangle in which the banner of the kitchen's or the guardroom's totals lies over the prison; empty
    /// while it is hidden.
    std::optional<Engine::Rect> SpecialTotalsRect() const;

private:
    void ShowSpecialTotals(PrisonRoomType type, const ItemAttributes& totals);

    Engine::Ref<Engine::AnimationSequence> _subsidyBlock;
    Engine::Ref<Engine::SceneObject> _occupyBlock;
    Engine::Ref<Engine::Text> _moneyValue;
    Engine::Ref<Engine::Text> _woodValue;
    Engine::Ref<Engine::Text> _waterValue;
    Engine::Ref<Engine::Text> _moneyIncrease;
    Engine::Ref<Engine::Text> _woodIncrease;
    Engine::Ref<Engine::Text> _waterIncrease;
    Engine::Ref<Engine::Image> _totalProgress;
    Engine::Ref<Engine::Text> _totalProgressText;
    Engine::Ref<Engine::RectTransform> _shineMarker;
    Engine::Ref<AttributeWidgetList> _specialTotals;
    Engine::Ref<Engine::Text> _specialTitle;

    FIELDS(_subsidyBlock, _occupyBlock, _moneyValue, _woodValue, _waterValue, _moneyIncrease, _woodIncrease,
           _waterIncrease, _totalProgress, _totalProgressText, _shineMarker, _specialTotals, _specialTitle)
};

} // namespace Gaolwick
