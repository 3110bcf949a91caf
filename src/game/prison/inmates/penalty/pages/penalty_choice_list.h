// The instruments on the penalty page, each with how many the player owns.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/fwd.h"

namespace Gaolwick {

class PenaltyChoiceCellView final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> MainButton;

    void SetData(const TortureInstrumentInfo& info);
    void UpdateCount();
    /// Marks the cell if that is its instrument, and unmarks it otherwise.
    void ShowSelection(const TortureInstrumentInfo& selected);

private:
    Engine::Sprite DescribeIcon() const;

    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::Image> InstrumentImage;
    Engine::Ref<Engine::Image> DescribeIconImage;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::SceneObject> SelectObj;
    Engine::Ref<Engine::Image> CountImage;
    Engine::Ref<Engine::Text> CountText;
    Engine::Ref<Engine::AnimationSequence> _animIconBreath;
    /// By quality, from the lowest.
    std::vector<Engine::Sprite> _backgrounds;
    std::vector<Engine::Sprite> _countBadges;
    Engine::Sprite _allAttributesIcon;

    const TortureInstrumentInfo* _info = nullptr;

    FIELDS(MainButton, BackgroundImage, InstrumentImage, DescribeIconImage, NameText, SelectObj, CountImage, CountText,
           _animIconBreath, _backgrounds, _countBadges, _allAttributesIcon)
};

/// Its object's children are the cells. They take the table's rows in order, and any that are left over are hidden.
class PenaltyChoiceList final : public Engine::Component {
public:
    /// `onTap` is given the instrument's id.
    void Init(Engine::Callback<int> onTap);
    /// Rewrites the counts.
    void UpdateUi();
    void Select(const TortureInstrumentInfo& info);

private:
    std::vector<Engine::Ref<PenaltyChoiceCellView>> _cellViewList;
};

} // namespace Gaolwick
