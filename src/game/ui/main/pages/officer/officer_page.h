// The player's career, one officer level at a time. The arrows browse the levels, and on his own he can be promoted.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/scene/template.h"
#include "game/framework/ui/ui_page.h"
#include "game/ui/main/pages/officer/officer_single_panel.h"

namespace Gaolwick {

/// How far the bar through `pointCount` rank points is filled when the one at `index` is reached. A lone point fills
/// it.
float RankBarFill(int index, int pointCount);

class OfficerPage final : public UIPage {
public:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

private:
    void Browse(const PrisonOfficerLevelInfo& level);
    void BrowseOwnLevel();
    void BrowseNeighbour(int step);
    bool IsOnOwnLevel() const;
    void OfficerChange();
    void ShowRanks();
    void PlaySwitchPageEffect();
    void OnLevelUpButtonPressed();
    void OnLevelConditionChanged();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _dimmer;
    Engine::Ref<Engine::Button> _levelUpButton;
    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Image> _leftArrow;
    Engine::Ref<Engine::Image> _rightArrow;
    Engine::Ref<OfficerSinglePanel> _singlePanel;
    Engine::Ref<Engine::SceneObject> _pointsTrans;
    Engine::Template _pointPrefab;
    Engine::Ref<Engine::Image> _rankProgress;
    Engine::Sprite _activeSprite;
    Engine::Sprite _unactiveSprite;
    Engine::Sprite _activeBtnSprite;
    Engine::Sprite _unactiveBtnSprite;
    std::vector<Engine::Ref<Engine::AnimationSequence>> _switchEffects;

    const PrisonOfficerLevelInfo* _currentInfo = nullptr;
    std::vector<Engine::Ref<Engine::Image>> _progressPointsImageList;

    DERIVED_FIELDS(UIPage, _closeButton, _dimmer, _levelUpButton, _leftButton, _rightButton, _backButton, _leftArrow,
                   _rightArrow, _singlePanel, _pointsTrans, _pointPrefab, _rankProgress, _activeSprite, _unactiveSprite,
                   _activeBtnSprite, _unactiveBtnSprite, _switchEffects)
};

} // namespace Gaolwick
