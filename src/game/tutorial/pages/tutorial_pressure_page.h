// The introduction of the prisoners' needs and pressure, in step pages that slide in from the right with their text
// typed out. A tap completes the typing, the next turns the page; past the last, `IsEnd` is set and the guide closes
// it.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"
#include "game/tutorial/tutorial_dialog.h"

namespace Gaolwick {

class TutorialPressurePage final : public UIPage {
public:
    bool IsEnd() const { return _isEnd; }
    int CurrentStep() const { return _currentStepIndex; }
    void NextStep();

    Engine::Ref<Engine::Button> MainNextButton;

    void OnLoad() override;
    void OnOpenBefore() override;
    void OnUpdate() override;

private:
    void PlayInAnim(Engine::RectTransform& page);
    void PlayOutAnim(Engine::RectTransform& page);
    void PlayTextAnim(Engine::RectTransform& page, float delay);

    std::vector<Engine::Ref<Engine::RectTransform>> StepPages;
    std::vector<Engine::Ref<Engine::Button>> NextButtons;
    std::vector<Engine::Vec2> _restPositions;
    int _currentStepIndex = -1;
    bool _isEnd = false;
    TextTyper _typer;

    DERIVED_FIELDS(UIPage, MainNextButton, StepPages, NextButtons)
};

} // namespace Gaolwick
