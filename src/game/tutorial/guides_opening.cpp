// The comic, and the first minutes in the first prison: the carriage, the registry, the first bed, the clock and the
// schedule, the prisoners' needs, a cook, a new cell and the quests.
#include "engine/core/time.h"
#include "engine/motion/path_mover.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/prisoner/psm_enter_prison.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/pages/tutorial_comic_page.h"
#include "game/tutorial/pages/tutorial_pressure_page.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_info_bar_page.h"
#include "game/ui/main/main_page.h"
#include "game/ui/main/pages/staff/occupation_panel.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kMusicFadeSeconds = 0.2f;
// Shared by the top bar and the info area, whose fades run side by side in `Simulation_Arrival`;
// with one length for both, waiting for the top bar is enough.
constexpr float kRevealSeconds = 0.8f;
constexpr float kOpeningHomingDelay = 0.5f;

// Throws a `GuideError` that names the id, such as "room 7" for 7, when there is no room manager,
// no entry for the id or an empty entry. The result is a plain reference, which unlike a `Ref`
// cannot be tested later for whether the room is still there.
RoomInstance& RoomOf(int roomId) {
    const Ref<RoomInstanceManager> rooms = RoomInstanceManager::Current();
    const auto* room = rooms ? rooms->RoomInstanceMap().Find(roomId) : nullptr;
    if (!room || !*room)
        throw GuideError("room " + std::to_string(roomId));
    return **room;
}

} // namespace

Routine TutorialManager::RunGuide_Comic() {
    AnalyticsUtil::OnGuide(1000, "新手引导-开局漫画开始播放");
    StartGuide(GuideId::Comic, GuideStep::Comic_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    const Ref<MainInfoBarPage> bar = PageNow<MainInfoBarPage>(UIPageID::MainInfoBarPage);
    HideUi(Ref(&main->Object()));
    HideUi(Ref(&bar->Object()));
    PauseGame();

    const Ref<TutorialComicPage> comic =
        UIManager::Instance()->OpenPage<TutorialComicPage>(UIPageID::TutorialComicPage);
    Need(comic, "the comic page");
    TutorialInputManager::Instance()->Show();
    // The area forwards its taps to the skip button, so `OnSkipButtonClick` decides whether a tap
    // finishes a panel or turns to the next; the guide itself counts no taps.
    TutorialInputManager::Instance()->AddClickAreaAndSync(ObjectOf(comic->SkipButton, "the comic's tap area"));

    co_await Until([this] { return _isComicReady; });
    co_await comic->AutoPlayComic();
    AudioManager::StopCurrentMusic(kMusicFadeSeconds);
    AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());
    EndGuide();
    // The next guide is tried while the comic page is still open, and the closing animation plays
    // after that. The page is tested again first, because it may be gone by now.
    TryStartGuide_Simulation();
    if (comic)
        co_await comic->CloseComic();
}

// Runs beside the camera's follow in `Simulation_Arrival` and ends without waiting for a tap, so
// the player is free to ignore the button. The tap area, the finger and the tip therefore stay up
// when it returns, and `Simulation_Arrival` takes them down after the escort.
Routine TutorialManager::AccelerationGuid() {
    co_await Seconds(_config->Simulation_AccelerationGuidDelay);
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    // The fade starts from the alpha that the piece has at this moment, 0.001 once hidden, and is
    // waited for, so that the finger does not point at a button still half visible.
    co_await TutorialUiControl::Create(PartOf(*main, "Tutorial_AccelerationUi"))->Show(0.5f);
    TutorialInputManager::Instance()->Show();
    TutorialInputManager::Instance()
        ->AddClickAreaAndSync(PartOf(*main, "Tutorial_AccelerationButton"))
        ->ShowFinger(_config->Simulation_AccelerationButtonFinger);
    const Ref<AnimationSequence> speedTip = PartOf<AnimationSequence>(*main, "AccelerationTutorialTip");
    speedTip->Object().SetActive(true);
    speedTip->PlayForward();
}

// Hides the UI, then awaits the steps in turn and hands them the controls they bring back: the top
// bar and the info area to the arrival, the clock to the schedule, the officers to the cook. The
// quests are brought back here at the end.
Routine TutorialManager::RunGuide_Simulation() {
    const TutorialConfig& config = *_config;
    // The events 1001 to 1010 are sent in rising order across the steps, so the highest one
    // received shows how far a player got. An exception from a step skips the later ones, and 1010
    // with them.
    AnalyticsUtil::OnGuide(1001, "新手引导-模拟经营步骤1-模拟经营引导开始");
    StartGuide(GuideId::Simulation, GuideStep::Simulation_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);

    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    const Ref<MainInfoBarPage> bar = PageNow<MainInfoBarPage>(UIPageID::MainInfoBarPage);
    HideUi(Ref(&main->Object()));
    HideUi(PartOf(*main, "Tutorial_AccelerationUi"));
    // A control's canvas group ignores the groups above it, so a piece can be shown while the rest
    // of its page stays hidden. For the same reason the clock has a control of its own within the
    // top bar: fading the bar in leaves the clock hidden until `Simulation_Schedule`.
    const auto officers = HideUi(PartOf(*main, "Tutorial_OfficersUi"));
    const auto quests = HideUi(PartOf(*main, "Tutorial_QuestUi"));
    const auto topBar = HideUi(Ref(&bar->Object()));
    const auto clock = HideUi(PartOf(*bar, "Tutorial_TimeUi"));
    const auto info = HideUi(PartOf(*main, "Tutorial_InfoAreaUi"));

    SetCameraPosition(config.Simulation_InitCameraPosition);
    co_await Dialog(config.Simulation_InitDialog);

    co_await Simulation_Arrival(main, topBar, info);
    co_await Simulation_FirstBed();
    co_await Simulation_Schedule(bar, clock);
    co_await Simulation_Needs();
    co_await Simulation_Cook(main, officers);
    co_await Simulation_NewCell();

    // The quests lead on from here.
    co_await PlayHomingAnim(quests, PartOf<RectTransform>(*main, "Tutorial_QuestUi"), kOpeningHomingDelay);
    TutorialMaskManager::Instance()->Hide();
    co_await Dialog(config.Simulation_ShowQuestUiAfterDialog);
    EndGuide();
    if (const Ref<CookManager> cooks = CookManager::Current())
        cooks->UpdateFoodCountUi();
    AnalyticsUtil::OnGuide(1010, "新手引导-模拟经营步骤10-模拟经营引导结束");
}

// The carriage brings the first prisoner.
Routine TutorialManager::Simulation_Arrival(Ref<MainPage> main, std::shared_ptr<TutorialUiControl> topBar,
                                            std::shared_ptr<TutorialUiControl> info) {
    const TutorialConfig& config = *_config;
    SetGuideStep(GuideStep::Simulation_WaitCarriage);
    const Ref<PrisonerSpawnManager> spawner = PrisonerSpawnManager::Current();
    Need(spawner, "the carriage").StartPrisonerSpawn();
    co_await MoveCameraPosition(config.Simulation_CameraMoveToCarriage);
    AudioManager::PlaySound(AudioConfig::Instance().HorceClip);
    co_await Seconds(config.Simulation_CarriageFollowDelay);
    co_await CameraFollow(config.Simulation_CarriageFollow, ObjectOf(spawner->Carriage, "the carriage"),
                          [spawner] { return spawner->CurrentCarriageState() == CarriageState::PrisonerSpawn; });
    AnalyticsUtil::OnGuide(1002, "新手引导-模拟经营步骤2-马车停在监狱门口");

    const Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    // The carriage's state can change before a prisoner exists, and `front()` on an empty list is
    // undefined, so the list is waited for.
    co_await Until([prisoners] { return prisoners && !prisoners->AllPrisoner().empty(); });
    const Ref<PrisonerController> first = prisoners->AllPrisoner().front();
    const PSM_EnterPrison& entering = first->PrisonerSM->EnterPrison;
    // `entering` is a bare reference into the prisoner's state machine, so both follows below test
    // `first` before they call `isIn`; in the other order the state of a prisoner who has gone
    // would be read.
    const auto isIn = [&entering](std::initializer_list<PS_EnterPrison> states) {
        return std::ranges::find(states, entering.ActiveStateId()) != states.end();
    };

    co_await MoveCameraPosition(config.Simulation_FirstPrisonerCameraMove);
    co_await Dialog(config.Simulation_FirstPrisonerDialog);
    co_await CameraFollow(config.Simulation_FirstPrisonerFollow, Ref(&first->Object()), [&] {
        return !first || !isIn({PS_EnterPrison::Start, PS_EnterPrison::Register});
    });
    // Started without being awaited, so that it fades in together with the top bar rather than
    // before it.
    Start(info->Show(kRevealSeconds));
    co_await topBar->Show(kRevealSeconds);
    co_await Dialog(config.Simulation_RegistryCompleteDialog);

    // The escort to the cell, with the speed-up offered on the way.
    AnalyticsUtil::OnGuide(1003, "新手引导-模拟经营步骤3-狱卒开始押送囚犯");
    std::vector<Routine> subTasks;
    subTasks.push_back(AccelerationGuid());
    co_await Parallel(CameraFollow(config.Simulation_GoToRoomFollow, Ref(&first->Object()),
                                   [&] {
                                       // The escort passes through more states than the registry,
                                       // so the list is longer: a prisoner in
                                       // `WaitStartEscortMove` or `GoToRoom` is still followed,
                                       // and the first state outside the list ends it. A new state
                                       // on the way to the cell has to be added here, or the
                                       // follow would stop early.
                                       return !first ||
                                              !isIn({PS_EnterPrison::Start, PS_EnterPrison::Register,
                                                     PS_EnterPrison::RegisterComplete,
                                                     PS_EnterPrison::WaitStartEscortMove, PS_EnterPrison::GoToRoom});
                                   }),
                      std::move(subTasks));
    const Ref<AnimationSequence> speedTip = PartOf<AnimationSequence>(*main, "AccelerationTutorialTip");
    speedTip->PlayBackward(true, {speedTip, [speedTip] { speedTip->Object().SetActive(false); }});
    AnalyticsUtil::OnGuide(1004, "新手引导-模拟经营步骤4-囚犯被送至牢房");
    TutorialInputManager::Instance()->Hide();
    co_await Dialog(config.Simulation_EnterPrisonCompleteDialog);
}

// The first bed.
Routine TutorialManager::Simulation_FirstBed() {
    const TutorialConfig& config = *_config;
    co_await MoveCameraPosition(config.Simulation_FirstRoomCameraMove);
    PauseGame();
    RoomInstance& firstRoom = RoomOf(config.Simulation_FirstRoomId);
    co_await ClickArea(firstRoom.ArtInfo().BoundBox, config.Simulation_FirstRoomClickFinger);
    // A tap area laid over a box in the prison has no UI target to forward the tap to, so the
    // guide opens the room's UI itself. The upgrade button below is a real control and handles its
    // own tap.
    firstRoom.OpenSelectedUi();
    TutorialInputManager::Instance()->Hide();
    Ref<ItemUpgradePage> upgrade;
    co_await WaitForPage(UIPageID::ItemUpgradePage, upgrade);
    // Picks the configured item before the finger is shown, so that the upgrade button acts on the
    // bed and not on whatever the page had selected when it opened.
    upgrade->TrySelectedItem(config.Simulation_FirstItemInstanceId);
    co_await Dialog(config.Simulation_OpenUpgradePageDialog);
    AnalyticsUtil::OnGuide(1005, "新手引导-模拟经营步骤5-床铺升级完成");
    co_await Click(PartOf(*upgrade, "Tutorial_UpgradeButton"), config.Simulation_UpgradeButtonFinger);
    TutorialMaskManager::Instance()->Hide();
    TutorialInputManager::Instance()->Hide();
    co_await RealSeconds(config.Simulation_HideUpgradePageDelay);
    co_await UIManager::Instance()->ClosePage(UIPageID::ItemUpgradePage, true);
    co_await Dialog(config.Simulation_UpgradeCompleteDialog);
    co_await Dialog(config.Simulation_ShowTimeUiBeforeDialog);
}

// The clock and the schedule.
Routine TutorialManager::Simulation_Schedule(Ref<MainInfoBarPage> bar, std::shared_ptr<TutorialUiControl> clock) {
    const TutorialConfig& config = *_config;
    // The clock is set while it is still hidden and the bar is refreshed by hand, so the new time
    // already stands there when the clock comes into view.
    SimGameTimer::Instance()->SetGameTime(config.Simulation_SetTimeHour, config.Simulation_SetTimeMinute);
    bar->OnGameMinuteUpdate();
    co_await PlayHomingAnim(clock, PartOf<RectTransform>(*bar, "btnSchedule"), kOpeningHomingDelay);
    co_await Click(PartOf(*bar, "btnSchedule"), config.Simulation_TimeButtonFinger);
    AnalyticsUtil::OnGuide(1006, "新手引导-模拟经营步骤6-作息表面板出现");
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    co_await Dialog(config.Simulation_OpenSchedulePageAfterDialog);
    co_await UIManager::Instance()->ClosePage(UIPageID::SchedulePage, true);
    co_await Dialog(config.Simulation_CloseSchedulePageAfterDialog);
}

// What the prisoners need, in the canteen and on the introduction pages.
Routine TutorialManager::Simulation_Needs() {
    const TutorialConfig& config = *_config;
    if (const Ref<CookManager> cooks = CookManager::Current())
        cooks->UpdateFoodCountUi();
    co_await MoveCameraPosition(config.Simulation_CameraMoveToCanteen);
    co_await Dialog(config.Simulation_CameraMoveToCanteenDialog);
    const Ref<TutorialPressurePage> pressure =
        UIManager::Instance()->OpenPage<TutorialPressurePage>(UIPageID::TutorialPressurePage);
    Need(pressure, "the introduction page");
    AnalyticsUtil::OnGuide(1007, "新手引导-模拟经营步骤7-介绍面板出现");
    TutorialInputManager::Instance()->Show();
    TutorialInputManager::Instance()->AddClickAreaAndSync(ObjectOf(pressure->MainNextButton, "its next button"));
    AnalyticsUtil::OnGuide(1008, "新手引导-模拟经营步骤8-官吏面板出现");
    // Waits for the page's own end and not for a number of taps, as a tap may complete the typing
    // or turn the page: three pages take three taps from a patient player and up to six from a
    // hurried one.
    co_await Until([pressure] { return !pressure || pressure->IsEnd(); });
    TutorialInputManager::Instance()->Hide();
    co_await UIManager::Instance()->ClosePage(UIPageID::TutorialPressurePage, true);
    co_await Dialog(config.Simulation_ClosePressurePageAfterDialog);
}

// A cook.
Routine TutorialManager::Simulation_Cook(Ref<MainPage> main, std::shared_ptr<TutorialUiControl> officers) {
    const TutorialConfig& config = *_config;
    co_await MoveCameraPosition(config.Simulation_CameraMoveToKitchen);
    co_await Dialog(config.Simulation_CameraMoveToKitchenDialog);
    co_await PlayHomingAnim(officers, PartOf<RectTransform>(*main, "Tutorial_OfficersUi"), kOpeningHomingDelay);
    co_await Tap(PartOf(*main, "btnOfficers"), config.Simulation_OfficersButtonFinger);
    TutorialMaskManager::Instance()->Hide();
    co_await Dialog(config.Simulation_ClickOfficersButtonAfterDialog);
    Ref<OccupationPanel> staff;
    co_await WaitForPage(UIPageID::OccupationPanel, staff);
    {
        const Ref<ScrollView> list = PartOf<ScrollView>(*staff, "Tutorial_ScrollRect");
        const float from = list->NormalizedPosition();
        const float to = config.Simulation_ScrollToCookPosition;
        double elapsed = 0;
        // The panel may close between two frames, so `staff` is tested again each time round. With
        // a duration of zero the loop is skipped, and the division below is not reached.
        while (staff && elapsed < config.Simulation_ScrollToCookDuration) {
            // `OutQuad` starts fast and slows down: halfway through the time it gives 0.75, so a
            // scroll from 1 to 0.4 has reached 0.55.
            list->SetNormalizedPosition(std::lerp(
                from, to,
                Evaluate(Ease::OutQuad, static_cast<float>(elapsed / config.Simulation_ScrollToCookDuration))));
            co_await NextFrame();
            elapsed += Time::UnscaledDelta();
        }
        // The last position set in the loop falls short of the full duration, so the exact end is
        // set here.
        if (staff)
            list->SetNormalizedPosition(to);
    }
    co_await Tap(PartOf(*staff, "cookSubPanel/btnHire"), config.Simulation_HireButtonFinger);
    co_await RealSeconds(config.Simulation_CloseOccupationPanelDelay);
    co_await UIManager::Instance()->ClosePage(UIPageID::OccupationPanel, true);
    co_await Dialog(config.Simulation_CloseOccupationPanelAfterDialog);
}

// A new cell.
Routine TutorialManager::Simulation_NewCell() {
    const TutorialConfig& config = *_config;
    co_await Dialog(config.Simulation_CameraMoveToPrisonBeforeDialog);
    co_await MoveCameraPosition(config.Simulation_CameraMoveToPrison);
    RoomInstance& buildRoom = RoomOf(config.Simulation_BuildRoomId);
    co_await ClickArea(buildRoom.ArtInfo().BoundBox, config.Simulation_BuildRoomClickFinger);
    buildRoom.OpenSelectedUi();
    TutorialInputManager::Instance()->Hide();
    Ref<ItemUpgradePage> build;
    co_await WaitForPage(UIPageID::ItemUpgradePage, build);
    co_await RealSeconds(config.Simulation_ShowBuildButtonFingerDelay);
    co_await Click(PartOf(*build, "Tutorial_UpgradeButton"), config.Simulation_BuildButtonFinger);
    AnalyticsUtil::OnGuide(1009, "新手引导-模拟经营步骤9-第一间牢房开始建造");
    TutorialInputManager::Instance()->Hide();
    co_await RealSeconds(config.Simulation_CloseRoomBuildPageDelay);
    co_await UIManager::Instance()->ClosePage(UIPageID::ItemUpgradePage, true);
    co_await Dialog(config.Simulation_CloseRoomBuildPageAfterDialog);
    // These are the last words before `RunGuide_Simulation` brings the quests in, so this step has
    // to stay the last one.
    co_await Dialog(config.Simulation_ShowQuestUiBeforeDialog);
}

} // namespace Gaolwick
