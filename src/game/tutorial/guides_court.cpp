// The first hearing: on a later day than the first incident, while the day court sits, the guide stages the court's
// opening at the drum, leads the player into the first main case, through its questions and the search of the granary,
// and to the verdict.
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/trial/pages/trial_case_panel.h"
#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_info_bar_page.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

/// Ends at the next point where the court lets its guide go on; one raised before the wait began does not count.
Routine WaitForTrial() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    const int seen = trials->TutorialContinueCount();
    co_await Until([trials, seen] { return !trials || trials->TutorialContinueCount() > seen; });
}

} // namespace

Routine TutorialManager::TryStartGuide_Trial() {
    const Ref<TutorialManager> self = Instance();
    if (IsGuideRunning(GuideId::Trial) || IsGuideCompleted(GuideId::Trial))
        co_return;
    while (!(self->TrialGuideEnterCheck() && self->MayStart(GuideId::Trial)))
        co_await Seconds(1);
    // It ends with the start: the guide pauses the game at once, and a wait after it would keep the poll alive.
    self->RunGuide(GuideId::Trial, self->RunGuide_Trial());
}

// The court's own state keeps the hour at which the prison was entered until its guide is done, so the clock decides.
bool TutorialManager::TrialGuideEnterCheck() const {
    const Ref<UIManager> pages = UIManager::Instance();
    const float stay = TrialConfig::Instance().TrialGuideStartMinStayTime;
    const Ref<GameLevelManager> levels = GameLevelManager::Instance();
    if (!pages->IsMainScreenTopmost() ||
        !(pages->GetPageStayTime(UIPageID::MainPage) > stay ||
          pages->GetPageStayTime(UIPageID::MainInfoBarPage) > stay) ||
        !TrialManager::Instance()->CheckIsInTrialTime(true) || !levels || !GameLevelManager::GameLevelValid() ||
        levels->CurrentGameLevelId != 1 || !IsGuideCompleted(GuideId::Simulation))
        return false;
    const int today = SimGameTimer::Instance()->GameDay();
    if (GameConfig::Instance().GameVersionBranch == GameVersionBranch::A) {
        int day = -1;
        if (!TryGetGuideCompleteDay(GuideId::Simulation, day))
            return false;
        return day == today ? SimGameTimer::Instance()->GameHour() >= TrialConfig::Instance().TrialGuideStartGameHour
                            : day < today;
    }
    int day = -1;
    return IsGuideCompleted(GuideId::PrisonEvent) && TryGetGuideCompleteDay(GuideId::PrisonEvent, day) && day < today;
}

Routine TutorialManager::ClickTrialOption(int index, const TutorialFingerConfig& finger) {
    const Ref<Button> option = TrialManager::Instance()->GetDialoguePageOptionBtn(index);
    const Ref<SceneObject> target = ObjectOf(option, "an option of the hearing");
    TutorialInputManager::Instance()->Show();
    co_await Tap(target, finger, Need(target->GetComponent<RectTransform>(), "the option's area"));
}

Routine TutorialManager::RunGuide_Trial() {
    TrialManager& trials = *TrialManager::Instance();
    AnalyticsUtil::OnGuide(3001, "新手引导-判案步骤1-判案引导开始");
    StartGuide(GuideId::Trial, GuideStep::Trial_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);

    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    const Ref<MainInfoBarPage> bar = PageNow<MainInfoBarPage>(UIPageID::MainInfoBarPage);
    HideUi(Ref(&main->Object()));
    for (const char* area : {"Tutorial_AccelerationUi", "Tutorial_OfficersUi", "Tutorial_QuestUi"})
        HideUi(PartOf(*main, area));
    const std::shared_ptr<TutorialUiControl> barControl = HideUi(Ref(&bar->Object()));
    HideUi(PartOf(*bar, "Tutorial_TimeUi"));

    co_await Trial_Arrival();
    co_await Trial_Hearing();
    co_await Trial_Verdict(barControl);

    ResumeAISimulate();
    if (TrialPermissionHandler* permissions = trials.permissionHandler())
        permissions->RecoverAllPermission();
    EndGuide();
    AnalyticsUtil::OnGuide(3008, "新手引导-判案步骤8-判案引导结束");
}

// The staged first opening of the court: the litigants come, and one beats the drum.
Routine TutorialManager::Trial_Arrival() {
    const TutorialConfig& config = *_config;
    TrialManager& trials = *TrialManager::Instance();
    trials.StartTutorialTrialCinematic(config.Trial_Section2_VoskinDrumTime, config.Trial_LitiToDrumSec,
                                       config.Trial_Section2_OrvEnterTime, config.Trial_Section2_PellithEnterTime);
    PauseAISimulate();
    co_await Dialog(config.Trial_DialogSection1_1);
    co_await MoveCameraPosition(config.Trial_CameraMoveSection1);
    co_await Dialog(config.Trial_DialogSection1_2);
    co_await Dialog(config.Trial_DialogSection2_1);

    co_await MoveCameraPosition(config.Trial_CameraMoveSection2_1);
    trials.TutorialCinematicCanContinueFlag = true;
    co_await Seconds(config.Trial_Section2_CamWaitAtDrum);
    co_await MoveCameraPosition(config.Trial_CameraMoveSection2_2);
    co_await WaitForTrial();
    AnalyticsUtil::OnGuide(3002, "新手引导-判案步骤2-当事人移动到指定位置");
    co_await Dialog(config.Trial_DialogSection2_2);
}

// Into the court house, the main case, and the hearing's first questions.
Routine TutorialManager::Trial_Hearing() {
    const TutorialConfig& config = *_config;
    TrialManager& trials = *TrialManager::Instance();
    trials.SetModelEntryVisible(true);
    const Ref<TrialEntry> entry = trials.Entry();
    co_await ClickArea(Need(entry, "the court house").BoundBox(), config.Trial_TrialEntryClickFinger);
    TutorialInputManager::Instance()->Hide();
    co_await trials.PaintCaseListAhead();
    const Ref<TrialCasePanel> panel = trials.OpenCaseListPanelRef();
    Need(panel, "the list of cases");
    AnalyticsUtil::OnGuide(3003, "新手引导-判案步骤3-玩家进入判案清单界面");
    co_await Dialog(config.Trial_DialogSection3_1);

    co_await Click(ObjectOf(panel->Tutorial_BtnVitalCaseEnter(), "the main case's button"),
                   config.Trial_ClickFingerSection3_1);
    AnalyticsUtil::OnGuide(3004, "新手引导-判案步骤4-玩家进入判案对话环节");
    TutorialInputManager::Instance()->Hide();
    co_await WaitForTrial();
    co_await Dialog(config.Trial_DialogSection3_2);

    co_await ClickTrialOption(0, config.Trial_ClickFingerSection3_2);
    co_await WaitForTrial();
    co_await ClickTrialOption(1, config.Trial_ClickFingerSection3_3);
    co_await WaitForTrial();
    co_await Dialog(config.Trial_DialogSection4_1);
    co_await ClickTrialOption(0, config.Trial_ClickFingerSection4);
}

// The search is the player's own; then the verdict.
Routine TutorialManager::Trial_Verdict(std::shared_ptr<TutorialUiControl> barControl) {
    const TutorialConfig& config = *_config;
    TrialManager& trials = *TrialManager::Instance();
    AnalyticsUtil::OnGuide(3005, "新手引导-判案步骤5-玩家开始判案小玩法");
    BlockGameRaycaster(false);
    co_await WaitForTrial();
    AnalyticsUtil::OnGuide(3006, "新手引导-判案步骤6-玩家结束判案小玩法");
    BlockGameRaycaster(true);
    co_await Dialog(config.Trial_DialogSection4_2);

    // The options come back as the search's screen fades out; the verdict waits until the hearing takes taps again,
    // so that the search's own end is not taken for the case's.
    co_await Until([&trials] { return !trials.IsMiniGameProcessing(); });
    co_await ClickTrialOption(0, config.Trial_ClickFingerSection5);
    BlockGameRaycaster(false);
    co_await WaitForTrial();
    AnalyticsUtil::OnGuide(3007, "新手引导-判案步骤7-玩家选择正确选项，判案结束");
    BlockGameRaycaster(true);
    co_await barControl->Show(0);
    co_await Dialog(config.Trial_DialogSection5);
}

} // namespace Gaolwick
