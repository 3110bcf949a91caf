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

/// The parts of the main page that the guides hide, highlight or forward taps to.
class MainPageAnchors : public UIPage {
public:
    using Area = Engine::Ref<Engine::RectTransform>;
    using Control = Engine::Ref<Engine::Button>;

    Area Tutorial_AccelerationUi;
    Area Tutorial_AccelerationButton;
    Area Tutorial_OfficersUi;
    Control Tutorial_OfficersButton;
    Area Tutorial_PrisonersUi;
    Control Tutorial_PrisonersButton;
    Area Tutorial_QuestUi;
    Area Tutorial_QuestHandUi;
    Control Tutorial_QuestButton;
    Area Tutorial_FightTipsUi;
    Control Tutorial_FightTipsButton;
    Area Tutorial_InfoAreaUi;
    Area Tutorial_AllowanceUi;
    Area Tutorial_TrialEntryUi;
    Area Tutorial_SwitchMapUi;
    Area Tutorial_OfficialBusinesUi;
    Control Tutorial_OfficialBusinesButton;
    Area Tutorial_OfficialBusinesButtonMask;
    Control Tutorial_EventBtn;
    Area Tutorial_EventBtnMask;
    Control Tutorial_ReleaseBtn;
    Control Tutorial_ReleasePrisonerBtn;
    Area Tutorial_ReleasePrisonerBtnMask;
    Area Tutorial_ReleasePrisonerMask;
    Control Tutorial_DispatchBtn;
    Area Tutorial_DispatchBtnMask;
    Control Tutorial_ShopBtn;
    Engine::Ref<Engine::AnimationSequence> AccelerationTutorialTip;
    Engine::Ref<AccelerationUnit> _accelerationUnit;

    DERIVED_FIELDS(UIPage, Tutorial_AccelerationUi, Tutorial_AccelerationButton, Tutorial_OfficersUi,
                   Tutorial_OfficersButton, Tutorial_PrisonersUi, Tutorial_PrisonersButton, Tutorial_QuestUi,
                   Tutorial_QuestHandUi, Tutorial_QuestButton, Tutorial_FightTipsUi, Tutorial_FightTipsButton,
                   Tutorial_InfoAreaUi, Tutorial_AllowanceUi, Tutorial_TrialEntryUi, Tutorial_SwitchMapUi,
                   Tutorial_OfficialBusinesUi, Tutorial_OfficialBusinesButton, Tutorial_OfficialBusinesButtonMask,
                   Tutorial_EventBtn, Tutorial_EventBtnMask, Tutorial_ReleaseBtn, Tutorial_ReleasePrisonerBtn,
                   Tutorial_ReleasePrisonerBtnMask, Tutorial_ReleasePrisonerMask, Tutorial_DispatchBtn,
                   Tutorial_DispatchBtnMask, Tutorial_ShopBtn, AccelerationTutorialTip, _accelerationUnit)
};

class MainPage : public MainPageAnchors {
public:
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

    std::vector<Engine::Ref<MainPageWidget>> _widgets;
    HubRules::FrameRateCheck _frameRateCheck;

    DERIVED_FIELDS(MainPageAnchors, _btnSetting, _btnGameHelp, _btnStatistics, _btnLevels, _effectGameHelp,
                   _objSwitchLevelRedDot, _effectSwitchLevel, _tip, _screenAdjustRectList)
};

} // namespace Gaolwick
