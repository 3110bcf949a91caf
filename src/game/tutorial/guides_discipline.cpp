// The first prison event: a staged fight in a cell at five in the afternoon, which the player opens, answers with a
// punishment paid for by an instrument that the guide hands out, and follows to the prisoners page. And the next fight
// after it: its sign on the main page, a turnkey who comes to pull the two apart, and the attacker punished.
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/fights/fight_context.h"
#include "game/prison/inmates/pages/prisoners_page.h"
#include "game/prison/inmates/penalty/pages/penalty_result_window.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/penalty/penalty_rules.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_info_bar_page.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kHomingDelay = 0.5f;

/// The fight that the penalty guide explains; a `GuideError` once it is over.
FightContext& LiveFight(const std::weak_ptr<FightContext>& weakFight) {
    const std::shared_ptr<FightContext> live = weakFight.lock();
    if (!live || !live->Beater || !live->Victim)
        throw GuideError("the fight, which is over");
    return *live;
}

} // namespace

// Where the court's guide comes first, the first incident waits for it.
void TutorialManager::TryStartGuide_PrisonEvent() {
    if (!MayStart(GuideId::PrisonEvent) || !GameLevelManager::GameLevelValid() || _isEventWaiting)
        return;
    if (GameConfig::Instance().GameVersionBranch == GameVersionBranch::A && !IsGuideCompleted(GuideId::Trial))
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

// After a punishment, with the game running again: two lines of advice, and the way to the prisoners page.
Routine TutorialManager::LeadToPrisoners(std::shared_ptr<TutorialUiControl> prisonersArea, Ref<MainPage> main) {
    StartGame();
    co_await Dialog(_config->Penalty_ClosePenaltyResultWindowAfterDialog);
    co_await Dialog(_config->Penalty_ClosePenaltyResultWindowAfterDialog2);
    co_await PlayHomingAnim(prisonersArea, PartOf<RectTransform>(Need(main, "the main page"), "Tutorial_PrisonersUi"),
                            kHomingDelay);
    co_await Click(PartOf(*main, "btnPrisoners"), _config->Penalty_PrisonersButtonFinger);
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
    const auto prisonersArea = HideUi(PartOf(Need(main, "the main page"), "Tutorial_PrisonersUi"));
    TutorialMaskManager::Instance()->Show();
    co_await Until([this] { return !_isEventPause; });
    co_await RealSeconds(1);
    co_await Event_Choice(main);
    co_await Event_Punishment();
    co_await LeadToPrisoners(prisonersArea, main);
    co_await NextFrame();
    const Ref<PrisonersPage> prisoners = UIManager::Instance()->GetPage<PrisonersPage>(UIPageID::PrisonersPage);
    const auto lesson = HideUi(Ref(&Need(prisoners, "the prisoners page").PenaltyBtn()));
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(9006, "新手引导-事件-玩家进入囚犯界面");
    co_await Dialog(config.Penalty_OpenPrisonerPageAfterDialog);
    co_await PlayHomingAnim(lesson, PartOf<RectTransform>(*prisoners, "Tutorial_PenaltyMaskUi"), kHomingDelay);
    co_await RealSeconds(config.Penalty_ClosePrisonerPageDelay);
    EndGuide();
    AnalyticsUtil::OnGuide(9007, "新手引导-事件-引导结束");
}

// The event's bell, its story, and its first choice.
Routine TutorialManager::Event_Choice(Ref<MainPage> main) {
    const TutorialConfig& config = *_config;
    PauseGame();
    co_await Dialog(config.Event_Dialog1);
    TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(*main, "prisonEventButton"));
    co_await Tap(PartOf(*main, "prisonEventButton"), config.Event_ClickFingerEventBtn);
    TutorialMaskManager::Instance()->Hide();
    StartGame();

    Ref<PrisonEventPage> eventPage;
    co_await WaitForPage(UIPageID::PrisonEventPage, eventPage);
    AnalyticsUtil::OnGuide(9002, "新手引导-事件-玩家进入事件处理界面");
    TutorialMaskManager::Instance()->Show();
    TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(*eventPage, "Tutorial_EventMask1"));
    co_await RealSeconds(config.EventPageMask_WaitTime);
    co_await Dialog(config.Event_Dialog2);
    TutorialMaskManager::Instance()->Hide();
    co_await Tap(PartOf(*eventPage, "choiceA"), config.Event_ClickFingerChoiceBtn);
}

// The punishment that the choice leads to, its reward, and its result.
Routine TutorialManager::Event_Punishment() {
    const TutorialConfig& config = *_config;
    PrisonEventManager& events = *PrisonEventManager::Instance();
    PauseGame();
    const Ref<PrisonerController> prisoner = events.EventActor().As<PrisonerController>();
    Need(prisoner, "the prisoner of the event");
    // The instrument handed out is the one that the jailer's line advises for this prisoner, so that the two agree.
    const Ref<PenaltyWindow> penalty = UIManager::Instance()->OpenPage<PenaltyWindow>(UIPageID::PenaltyPage);
    Need(penalty, "the penalty page").Init(*prisoner, PenaltyCause::Fight, false, false);
    const int given = penalty->SuggestedInstrumentId();
    AccountManager::Instance()->AddTortureInstrumentCount(given, 1);
    penalty->RefreshChoices();
    penalty->OnItemSelected(given);
    AnalyticsUtil::OnGuide(9003, "新手引导-事件-玩家进入自由刑罚界面");
    co_await Dialog(config.Penalty_OpenPenaltyPageAfterDialog);
    co_await Tap(ObjectOf(penalty->UseButtonForGuide(), "the punishment's button"),
                 config.Tutorial_PenaltyChoiceButtonFinger);
    AnalyticsUtil::OnGuide(9004, "新手引导-事件-玩家进入自由刑罚界面");
    events.GetEventReward(true);
    events.EndEvent(true);
    Ref<PenaltyResultWindow> result;
    co_await WaitForPage(UIPageID::PenaltyResultWindow, result);
    AnalyticsUtil::OnGuide(9005, "新手引导-事件-玩家返回刑罚结果界面");
    co_await Dialog(config.Penalty_OpenPenaltyResultWindowAfterDialog);
    UIManager::Instance()->ClosePage(UIPageID::PenaltyResultWindow, true);
}

// The penalty guide comes with the first fight after the prison-event guide (no fight breaks out between that one and
// the trial guide), once the attacker has reached his victim and the warden is on the main screen. A fight that ends
// before that is let go, and the next one is tried.
void TutorialManager::TryStartGuide_Penalty(const std::shared_ptr<FightContext>& fight) {
    if (!fight || !fight->Beater || _isPenaltyWaiting || !MayStart(GuideId::Penalty))
        return;
    Start(WaitForRunGuide_Penalty(fight));
}

Routine TutorialManager::WaitForRunGuide_Penalty(std::weak_ptr<FightContext> weakFight) {
    _isPenaltyWaiting = true;
    while (true) {
        const std::shared_ptr<FightContext> fight = weakFight.lock();
        if (!fight || !fight->Beater || fight->RemainingFightProcessTime)
            break;
        if (MayStart(GuideId::Penalty) && IsMainScreenReady()) {
            RunGuide(GuideId::Penalty, RunGuide_Penalty(fight));
            break;
        }
        co_await NextFrame();
    }
    _isPenaltyWaiting = false;
}

Routine TutorialManager::RunGuide_Penalty(std::shared_ptr<FightContext> startedFight) {
    const TutorialConfig& config = *_config;
    const std::weak_ptr<FightContext> weakFight = startedFight;
    startedFight.reset();
    AnalyticsUtil::OnGuide(2001, "新手引导-刑罚步骤1-刑罚引导开始");
    StartGuide(GuideId::Penalty, GuideStep::Penalty_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);

    // Only the fight's sign stays on the screen.
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    main->UpdateTutorialHideUi();
    const auto tips = TutorialUiControl::Create(PartOf(*main, "Tutorial_FightTipsUi"));
    Start(tips->Show(0.1f));
    const auto prisonersArea = HideUi(PartOf(*main, "Tutorial_PrisonersUi"));
    HideUi(Ref(&main->Object()));
    HideUi(Ref(&PageNow<MainInfoBarPage>(UIPageID::MainInfoBarPage)->Object()));
    const PrisonerAttributesConfig& mood = config.Penalty_BeaterAttributes;
    LiveFight(weakFight).Beater->Record->Attributes = {.Cleanliness = mood.Cleanliness,
                                                       .Satiety = mood.Satiety,
                                                       .Safety = mood.Safety,
                                                       .Mood = mood.Mood,
                                                       .Health = mood.Health,
                                                       .Comfort = mood.Comfort};
    co_await Dialog(config.Penalty_StartFightDialog, true);

    const Ref<SceneObject> sign = PartOf(*main, "btnFightTips");
    co_await Penalty_Separate(weakFight, sign);
    co_await Penalty_Punish(weakFight, sign);
    if (const Ref<JailerManager> jailers = JailerManager::Current(); jailers && Penalty_TempJailer)
        jailers->DestroyJailer(*Penalty_TempJailer);
    Penalty_TempJailer = nullptr;
    co_await LeadToPrisoners(prisonersArea, main);
    // The prisoners page covers the button: neither its finger nor its hole stays over the page.
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(2006, "新手引导-刑罚步骤6-进入囚犯界面");
    co_await Dialog(config.Penalty_OpenPrisonerPageAfterDialog);
    co_await RealSeconds(config.Penalty_ClosePrisonerPageDelay);
    UIManager::Instance()->ClosePage(UIPageID::PrisonersPage, true);
    EndGuide();
    AnalyticsUtil::OnGuide(2007, "新手引导-刑罚步骤7-刑罚引导结束");
}

// The warden watches the fight, and a turnkey comes to pull them apart. The fight may be in any cell, so a camera move
// that names no place goes to it.
Routine TutorialManager::Penalty_Separate(std::weak_ptr<FightContext> weakFight, Ref<SceneObject> sign) {
    const TutorialConfig& config = *_config;
    PauseAISimulate();
    co_await Tap(sign, config.Penalty_FightTipsButtonFinger);
    co_await RealSeconds(1);
    ResumeAISimulate();
    co_await RealSeconds(config.Penalty_WatchFightTime);

    PauseAISimulate();
    co_await Dialog(config.Penalty_ClickFightTipsButtonAfterDialog, true);
    TutorialMoveCameraPosition toFight = config.Penalty_FightDialogAfterCameraMove;
    if (toFight.Position == Vec3(0))
        toFight.Position = LiveFight(weakFight).Victim->Object().Position();
    co_await MoveCameraPosition(toFight);
    const Vec3 gate = config.Penalty_TempJailerSpawnPosition;
    Penalty_TempJailer = Need(JailerManager::Current(), "the jailers")
                             .Spawn(gate == Vec3(0) ? std::optional<Vec3>() : std::optional<Vec3>(gate));
    Need(Penalty_TempJailer, "the turnkey").JailerStateMachine->ToBlockedFight(weakFight.lock());
    ResumeAISimulate();
    AnalyticsUtil::OnGuide(2002, "新手引导-刑罚步骤2-临时狱卒生成");
    co_await RealSeconds(0.5f);
    co_await CameraFollow(config.Penalty_TempJailerFollow, Ref(&Penalty_TempJailer->Object()), [&weakFight] {
        const std::shared_ptr<FightContext> live = weakFight.lock();
        return !live || !live->Victim || live->RemainingFightProcessTime.has_value();
    });
    LiveFight(weakFight);
    co_await Dialog(config.Penalty_StartWaitProcessDialog);
}

// The warden deals with it, with an instrument that the county pays for.
Routine TutorialManager::Penalty_Punish(std::weak_ptr<FightContext> weakFight, Ref<SceneObject> sign) {
    const TutorialConfig& config = *_config;
    TutorialInputManager::Instance()->Show();
    const Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickAreaAndSync(sign);
    button->ShowFinger(config.Penalty_FightTipsButtonFinger);
    PauseGame();
    AccountManager::Instance()->AddTortureInstrumentCount(config.Penalty_TortureInstrumentId, 1);
    co_await button->WaitClick();
    TutorialInputManager::Instance()->Hide();
    const Ref<PenaltyWindow> penalty = UIManager::Instance()->OpenPage<PenaltyWindow>(UIPageID::PenaltyPage);
    Need(penalty, "the penalty page").Init(*LiveFight(weakFight).Beater, PenaltyCause::Fight, false, false);
    penalty->OnItemSelected(config.Penalty_TortureInstrumentId);
    co_await Dialog(config.Penalty_OpenPenaltyPageAfterDialog);
    co_await Click(ObjectOf(penalty->UseButtonForGuide(), "the punishment's button"),
                   config.Tutorial_PenaltyChoiceButtonFinger);
    AnalyticsUtil::OnGuide(2003, "新手引导-刑罚步骤3-成功使用刑具");
    TutorialInputManager::Instance()->Hide();
    // The fight is settled with that, as if its incident had been answered with the punishment.
    PrisonEventManager::Instance()->SettleWithPunishment();
    if (const std::shared_ptr<FightContext> live = weakFight.lock())
        live->Release();

    Ref<PenaltyResultWindow> result;
    co_await WaitForPage(UIPageID::PenaltyResultWindow, result);
    AnalyticsUtil::OnGuide(2004, "新手引导-刑罚步骤4-刑罚动画开始播放");
    co_await Dialog(config.Penalty_OpenPenaltyResultWindowAfterDialog);
    UIManager::Instance()->ClosePage(UIPageID::PenaltyResultWindow, true);
    AnalyticsUtil::OnGuide(2005, "新手引导-刑罚步骤5-刑罚动画结束播放");
}

} // namespace Gaolwick
