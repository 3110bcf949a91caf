// The running quest. A tap collects what is done, or leads to where the quest can be advanced. A hand points at it when
// the player has been idle for a while.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

struct QuestHarvest;

class QuestWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageOpening() override;
    void OnPageFrame() override;

private:
    enum class Look { Running, Collectable, Finished };

    void Refresh();
    void Show(Look look, const std::string& text, float progress);
    void OnQuestButtonClicked();
    void ShowHarvest(const QuestHarvest& harvest);

    Control _questButton;
    Control _questButton2;
    Part _questButton_Normal;
    Part _questButton_Finish;
    Label _questButtonText;
    Picture _questProgressImage;
    Part _objRedDot;
    Animation _animQuestText;
    Part _tutorial_QuestHandUi;
    Engine::Color _questNormalTextColor;
    Engine::Color _questFinishTextColor;

    FIELDS(_questButton, _questButton2, _questButton_Normal, _questButton_Finish, _questButtonText, _questProgressImage,
           _objRedDot, _animQuestText, _tutorial_QuestHandUi, _questNormalTextColor, _questFinishTextColor)
};

} // namespace Gaolwick
