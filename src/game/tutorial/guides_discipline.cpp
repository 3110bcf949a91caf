// The first prison event: a staged fight in a cell at five in the afternoon, which the player opens, answers with a
// punishment paid for by an instrument that the guide hands out, and follows to the prisoners page.
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/pages/prisoners_page.h"
#include "game/prison/inmates/penalty/pages/penalty_result_window.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/penalty/penalty_rules.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kHomingDelay = 0.5f;

bool IsMainScreenReady() {
    return UIManager::Instance()->IsMainScreenTopmost() && UIManager::Instance()->IsPageOpen(UIPageID::MainPage);
}

} // namespace

void TutorialManager::TryStartGuide_PrisonEvent() {
    if (!MayStart(GuideId::PrisonEvent) || !GameLevelManager::GameLevelValid() || _isEventWaiting)
        return;
    if (SimGameTimer::Instance()->GameHour() == _config->Event_TriggerTime_Hour)
        Start(WaitForRunGuide_Event());
}

Routine TutorialManager::WaitForRunGuide_Event() {
    _isEventWaiting = true;
    while (SimGameTimer::Instance()->GameHour() < _config->Event_TriggerTime_Hour + 1) {
        if (MayStart(GuideId::PrisonEvent) && IsMainScreenReady()) {
            RunGuide(GuideId::PrisonEvent, RunGuide_Event());
            break;
        }
        co_await NextFrame();
    }
    _isEventWaiting = false;
}

Routine TutorialManager::RunGuide_Event() {
    const TutorialConfig& config = *_config;
    _isEventPause = true;
    StartGuide(GuideId::PrisonEvent, GuideStep::PrisonEvent);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    AnalyticsUtil::OnGuide(9001, "新手引导-事件-引导触发");

    // The staged event, unless one is under way already; it is tried again each second until it starts.
    PrisonEventManager& events = *PrisonEventManager::Instance();
    while (events.EventStage() == PrisonEventStage::NoTrigger) {
        co_await Until(&IsMainScreenReady);
        events.StartTutorialEvent(config.Event_TriggerEvent_ID);
        if (events.EventStage() == PrisonEventStage::NoTrigger)
            co_await RealSeconds(1);
    }

    const Ref<MainPage> main = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage);
    Need(main, "the main page").UpdateTutorialHideUi();
    const auto prisonersArea = HideUi(ObjectOf(Need(main, "the main page").Tutorial_PrisonersUi, "the prisoners"));
    TutorialMaskManager::Instance()->Show();
    co_await Until([this] { return !_isEventPause; });
    co_await RealSeconds(1);

    PauseGame();
    co_await Dialog(config.Event_Dialog1);
    TutorialMaskManager::Instance()->Emphasize(Need(main->Tutorial_EventBtnMask, "the event's bell"));
    co_await Click(ObjectOf(main->Tutorial_EventBtn, "the event's bell"), config.Event_ClickFingerEventBtn);
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    StartGame();

    Ref<PrisonEventPage> eventPage;
    co_await WaitForPage(UIPageID::PrisonEventPage, eventPage);
    AnalyticsUtil::OnGuide(9002, "新手引导-事件-玩家进入事件处理界面");
    TutorialMaskManager::Instance()->Show();
    TutorialMaskManager::Instance()->Emphasize(Need(eventPage->Tutorial_EventMask1, "the event's story"));
    co_await RealSeconds(config.EventPageMask_WaitTime);
    co_await Dialog(config.Event_Dialog2);
    TutorialMaskManager::Instance()->Hide();
    co_await Click(ObjectOf(eventPage->Tutorial_ChoiceABtn(), "the event's first choice"),
                   config.Event_ClickFingerChoiceBtn);

    TutorialInputManager::Instance()->Hide();
    PauseGame();
    const Ref<PrisonerController> prisoner = events.EventActor().As<PrisonerController>();
    Need(prisoner, "the prisoner of the event");
    AccountManager::Instance()->AddTortureInstrumentCount(config.Penalty_TortureInstrumentId, 1);
    const Ref<PenaltyWindow> penalty = UIManager::Instance()->OpenPage<PenaltyWindow>(UIPageID::PenaltyPage);
    Need(penalty, "the penalty page").Init(*prisoner, PenaltyCause::Fight, false, false);
    penalty->OnItemSelected(config.Penalty_TortureInstrumentId);
    AnalyticsUtil::OnGuide(9003, "新手引导-事件-玩家进入自由刑罚界面");
    co_await Dialog(config.Penalty_OpenPenaltyPageAfterDialog);
    co_await Click(ObjectOf(penalty->UseButtonForGuide(), "the punishment's button"),
                   config.Tutorial_PenaltyChoiceButtonFinger);

    TutorialInputManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(9004, "新手引导-事件-玩家进入自由刑罚界面");
    events.GetEventReward(true);
    events.EndEvent(true);
    Ref<PenaltyResultWindow> result;
    co_await WaitForPage(UIPageID::PenaltyResultWindow, result);
    AnalyticsUtil::OnGuide(9005, "新手引导-事件-玩家返回刑罚结果界面");
    co_await Dialog(config.Penalty_OpenPenaltyResultWindowAfterDialog);
    UIManager::Instance()->ClosePage(UIPageID::PenaltyResultWindow, true);
    StartGame();
    co_await Dialog(config.Penalty_ClosePenaltyResultWindowAfterDialog);
    co_await Dialog(config.Penalty_ClosePenaltyResultWindowAfterDialog2);

    co_await PlayHomingAnim(prisonersArea, main->Tutorial_PrisonersUi, kHomingDelay);
    co_await Click(ObjectOf(main->Tutorial_PrisonersButton, "the prisoners button"),
                   config.Penalty_PrisonersButtonFinger);
    co_await NextFrame();
    const Ref<PrisonersPage> prisoners = UIManager::Instance()->GetPage<PrisonersPage>(UIPageID::PrisonersPage);
    const auto lesson = HideUi(Ref(&Need(prisoners, "the prisoners page").PenaltyBtn()));
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(9006, "新手引导-事件-玩家进入囚犯界面");
    co_await Dialog(config.Penalty_OpenPrisonerPageAfterDialog);
    co_await PlayHomingAnim(lesson, prisoners->Tutorial_PenaltyMaskUi, kHomingDelay);
    co_await RealSeconds(config.Penalty_ClosePrisonerPageDelay);
    EndGuide();
    AnalyticsUtil::OnGuide(9007, "新手引导-事件-引导结束");
}

} // namespace Gaolwick
