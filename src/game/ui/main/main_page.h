// The screen that lies over the prison: the ways to the other pages, the feed, and the widgets that follow what is
// going on. Each widget is a component of the page's root; see widgets/main_page_widget.h.
//
// It is opened when a prison is entered, and reopened by whatever closed it to take over the screen.
#pragma once

#include "engine/tasks/async.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/framework/ui/ui_page.h"
#include "game/prison/level/pages/acceleration_unit.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

class FadingTip;
class MainPageWidget;

/// The guides find the parts that they hide, highlight or forward taps to by the names that the template gives them.
class MainPage : public UIPage {
public:
    using Area = Engine::Ref<Engine::RectTransform>;
    using Control = Engine::Ref<Engine::Button>;

    /// Shows a line of text for a moment.
    void Tip(const std::string& tip);

    /// The help button sparkles until the help has been opened once.
    void UpdateUiState_GameHelp();
    // For the guides, as they begin and end.
    void UpdateNewYearSlot();
    void UpdateTutorialHideUi();
    void UpdateDispatchButton();
    /// The collected-jailer guide opens the missions with it.
    void PlayDispatchUnlockAnimation();

    void OnCreate() override;
    void OnOpenBefore() override;
    void OnOpenAfter() override;
    void OnCloseBefore() override;
    void OnUpdate() override;

private:
    Engine::Async<> WatchForNewMap();

    Control _btnSetting;
    Control _btnGameHelp;
    Control _btnStatistics;
    Control _btnLevels;
    Engine::Ref<Engine::SceneObject> _effectGameHelp;
    Engine::Ref<Engine::SceneObject> _objSwitchLevelRedDot;
    Engine::Ref<Engine::UiParticles> _effectSwitchLevel;
    Engine::Ref<FadingTip> _tip;
    std::vector<Engine::Ref<Engine::SceneObject>> _screenAdjustRectList;

    /// Shown once the prison-event guide has begun.
    Area _prisonersArea;
    Engine::Ref<Engine::AnimationSequence> _accelerationTip;
    Engine::Ref<AccelerationUnit> _accelerationUnit;

    std::vector<Engine::Ref<MainPageWidget>> _widgets;
    HubRules::FrameRateCheck _frameRateCheck;

    DERIVED_FIELDS(UIPage, _prisonersArea, _accelerationTip, _accelerationUnit, _btnSetting, _btnGameHelp,
                   _btnStatistics, _btnLevels, _effectGameHelp, _objSwitchLevelRedDot, _effectSwitchLevel, _tip,
                   _screenAdjustRectList)
};

} // namespace Gaolwick
