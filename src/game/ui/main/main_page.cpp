/*
 * Wires the hub's buttons and passes the page's events on to the widgets on its own object.
 * Creation collects the widgets and sets them up, and the opening and frame handlers then walk the
 * same list. A coroutine looks for new maps at a steady interval, apart from the frame update.
 * Calls from the guides are handed to the widget concerned.
 */
#include "game/ui/main/main_page.h"

#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/controls/fading_tip.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/widgets/dispatch_widget.h"
#include "game/ui/main/widgets/offers_widget.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kSlowDeviceRenderScale = 0.75f;
constexpr float kMapCheckSeconds = 1;

} // namespace

void MainPage::OnCreate() {
    MainPageWidget::OpenOnClick(_btnSetting, UIPageID::SettingsPage);
    MainPageWidget::OpenOnClick(_btnGameHelp, UIPageID::GameHelpPage, "mainpage_help");
    MainPageWidget::OpenOnClick(_btnStatistics, UIPageID::StatisticsPage);
    MainPageWidget::OpenOnClick(_btnLevels, UIPageID::LevelSwitchPage);
    Hub::SetShown(_btnStatistics, GameConfig::Instance().StatisticsPageEnable);
    Hub::SetShown(_accelerationTip, false);

    // The list is taken once, so a widget added to the object later would get no events from this
    // page.
    _widgets = Object().GetComponents<MainPageWidget>();
    for (const Ref<MainPageWidget>& widget : _widgets)
        widget->SetUp();

    for (const Ref<SceneObject>& object : _screenAdjustRectList)
        Hub::DropOnLongScreen(*object);
    WatchForNewMap();
    // Sent last, so that listeners find the buttons wired and the widgets set up.
    Messages::OnMainPageSetUp.Broadcast();
}

void MainPage::OnOpenBefore() {
    _accelerationUnit->OnOpen();
    for (const Ref<MainPageWidget>& widget : _widgets)
        widget->OnPageOpening();
    UpdateUiState_GameHelp();
    UpdateTutorialHideUi();
    // Clears a tip that was still showing when the page was last closed.
    _tip->Hide();
}

void MainPage::OnOpenAfter() {
    for (const Ref<MainPageWidget>& widget : _widgets)
        widget->OnPageOpened();
}

void MainPage::OnCloseBefore() {
    _accelerationUnit->OnClose();
}

void MainPage::OnUpdate() {
    // Frames without a valid level neither reach the widgets nor count towards the frame rate
    // check.
    if (!GameLevelManager::GameLevelValid())
        return;
    if (_frameRateCheck.Step(AppUtil::FPS()))
        PerformanceManager::Instance()->LowerResolution(kSlowDeviceRenderScale);
    for (const Ref<MainPageWidget>& widget : _widgets)
        widget->OnPageFrame();
}

Async<> MainPage::WatchForNewMap() {
    for (;;) {
        const bool hasNewMap = AccountManager::Instance()->CheckIfAnyNewMapAvailable();
        _objSwitchLevelRedDot->SetActive(hasNewMap);
        // The check for a living effect keeps it from being started afresh on each round while a
        // new map is waiting.
        if (!hasNewMap)
            _effectSwitchLevel->Stop();
        else if (!_effectSwitchLevel->IsAlive())
            _effectSwitchLevel->Play();
        co_await Seconds(kMapCheckSeconds);
    }
}

void MainPage::Tip(const std::string& tip) {
    _tip->Show(tip);
}

void MainPage::UpdateUiState_GameHelp() {
    // Run at each opening, and by the help page right after it has recorded its first opening.
    _effectGameHelp->SetActive(!AccountManager::Instance()->HasOpenGameHelpPage());
}

void MainPage::UpdateNewYearSlot() {
    // Needs an OffersWidget on the page's own object, as the two dispatch methods below need a
    // DispatchWidget.
    GetComponent<OffersWidget>()->UpdateNewYearSlot();
}

void MainPage::UpdateTutorialHideUi() {
    // Either condition is enough: the area shows while the guide runs and stays once the event has
    // been seen.
    Hub::SetShown(_prisonersArea, Progress::HasSeenPrisonEvent() || Progress::IsPrisonEventGuideRunning());
}

void MainPage::UpdateDispatchButton() {
    GetComponent<DispatchWidget>()->Refresh();
}

void MainPage::PlayDispatchUnlockAnimation() {
    GetComponent<DispatchWidget>()->PlayUnlockAnimation();
}

REGISTER_COMPONENT(MainPage);

} // namespace Gaolwick
