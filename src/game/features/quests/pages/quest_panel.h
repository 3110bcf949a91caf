// The quest page: the current group with its reward and its progress, above the list of its quests.
#pragma once

#include "engine/ui/ui.h"
#include "game/features/quests/pages/quest_scroller_controller.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class QuestPanel : public UIPage {
public:
    void UpdateUI();
    /// For the guide. Empty while that row is out of sight.
    Engine::Ref<Engine::Button> GetQuestCellButton(int index) const;

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

    void UpdateContext();
    void UpdateSegments(int collected, int count);
    void OnExitButtonClicked();
    void OnGetRewardButtonClicked();

    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Button> _exitButton2;
    Engine::Ref<QuestScrollerController> _scroller;
    Engine::Ref<Engine::Text> _groupName;
    Engine::Ref<Engine::Text> _groupTip;
    Engine::Ref<Engine::Text> _groupRewardText;
    Engine::Ref<Engine::Text> _groupProgressText;
    Engine::Ref<Engine::Image> _groupRewardImageTrans;
    Engine::Ref<Engine::Button> _getRewardButton;
    Engine::Ref<Engine::SceneObject> _groupRedPoint;
    /// Its image is the bar's fill, and its children are the segments.
    Engine::Ref<Engine::Image> _groupProgressBar;
    Engine::Template _groupBar;
    Engine::Sprite _groupCompleteSprite;
    Engine::Sprite _groupIncompleteSprite;
    std::vector<Engine::Ref<Engine::SceneObject>> _segments;

    DERIVED_FIELDS(UIPage, _exitButton, _exitButton2, _scroller, _groupName, _groupTip, _groupRewardText,
                   _groupProgressText, _groupRewardImageTrans, _getRewardButton, _groupRedPoint, _groupProgressBar,
                   _groupBar, _groupCompleteSprite, _groupIncompleteSprite)
};

} // namespace Gaolwick
