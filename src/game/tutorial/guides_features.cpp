// The short guides, each of which explains one feature when it first matters: the quests, a release, wood and water,
// the officer's rank and the second prison.
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/pages/quest_panel.h"
#include "game/features/quests/quest_data.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_info_bar_page.h"
#include "game/ui/main/main_page.h"
#include "game/ui/main/pages/level_switch/level_switch_window.h"
#include "game/ui/main/pages/officer/officer_level_up_page.h"
#include "game/ui/main/pages/officer/officer_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Five separate coroutines each mark their guide as started, block the camera and the game's
// raycaster, pause the game, then alternate dialogs with clicks on real buttons or rooms until
// EndGuide. Game time runs again before the end in two of them, where the release or the change of
// prison has to play out. The quest guide polls this test to decide whether an upgrade is still
// needed; having no current quest counts as not ready. Pages and parts are fetched just as each
// guide needs them, and a missing room ends in a GuideError. The order inside each guide matters,
// because a step often relies on the page that the click before it opened.
bool IsQuestReady() {
    const std::shared_ptr<QuestData> quest = QuestManager::Instance()->CurrentQuest();
    return quest && quest->CurrentProgressType == QuestProgressType::WaitForGain;
}

// A missing room manager is turned into an empty list, so no manager, no such room and a null
// first entry all end in the same GuideError, which names the kind. The list of Refs is gone on
// return, so the reference stands for as long as the room itself stays in the prison.
RoomInstance& FirstUnlockedRoom(PrisonRoomType type) {
    const Ref<RoomInstanceManager> rooms = RoomInstanceManager::Current();
    const std::vector<Ref<RoomInstance>> found =
        rooms ? rooms->GetRoomInstancesByType(type, true) : std::vector<Ref<RoomInstance>>{};
    if (found.empty() || !found.front())
        throw GuideError("a built room of the kind " + EnumName(type));
    return *found.front();
}

} // namespace

// Two paths meet at the second dialog: a quest that can already be collected just has its panel
// closed, and any other leads the player through the quest's own button to an upgrade. The last
// tap, on the main page's quest button, is the same for both.
Routine TutorialManager::RunGuide_Task() {
    const TutorialConfig& config = *_config;
    AnalyticsUtil::OnGuide(7001, "新手引导-任务跳转-引导触发");
    StartGuide(GuideId::Task, GuideStep::Task_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();
    co_await Dialog(config.Task_Dialog1);

    if (IsQuestReady()) {
        co_await RealSeconds(config.Task_DelayClosePage);
        UIManager::Instance()->ClosePage(UIPageID::QuestPanel, true);
    } else {
        // The quest panel has to be open by now, as PageNow does not open or await it. Cell 0 is
        // the first quest.
        const Ref<QuestPanel> panel = PageNow<QuestPanel>(UIPageID::QuestPanel);
        const Ref<SceneObject> cell = ObjectOf(panel->GetQuestCellButton(0), "the first quest's button");
        co_await RealSeconds(config.Task_ShowFingerDelay);
        co_await Tap(cell, config.Task_QuestCellButton);
        // The quest's button may lead somewhere other than the upgrade page. The upgrade lesson is
        // then skipped and the guide goes on to its last part.
        if (const Ref<ItemUpgradePage> upgrade =
                UIManager::Instance()->GetPage<ItemUpgradePage>(UIPageID::ItemUpgradePage)) {
            AnalyticsUtil::OnGuide(7002, "新手引导-任务跳转-点击前往按钮");
            co_await RealSeconds(config.Task_ShowFingerDelay);
            TutorialInputManager::Instance()->Show();
            // One click area stands over the upgrade button for the whole loop, and its running
            // count of clicks tells one press from the next. A Tap would be over after a single
            // click.
            const Ref<TutorialButton> button =
                TutorialInputManager::Instance()->AddClickAreaAndSync(PartOf(*upgrade, "Tutorial_UpgradeButton"));
            button->ShowFinger(config.Simulation_UpgradeButtonFinger);
            // One upgrade at a time until the quest can be collected. An upgrade that cannot be paid for, whose button
            // is then greyed or buys nothing, would keep the finger there for ever with the game paused, so the guide
            // then goes on.
            while (!IsQuestReady() && upgrade && button->DoesTargetTakeInput()) {
                // Both counts are taken before the wait, so they measure this one press. With 2
                // clicks and 1 upgrade seen, a press makes 3 clicks; the loop goes on if 2
                // upgrades have been seen by then, and stops if it is still 1.
                const int before = _upgradesSeen, clicks = button->Clicks();
                // Wakes on a press, on the page going away or on the button ceasing to take input.
                // The last two leave the click count as it was, which is how the test below
                // recognises them.
                co_await Until([&] { return button->Clicks() > clicks || !upgrade || !button->DoesTargetTakeInput(); });
                if (button->Clicks() == clicks || _upgradesSeen == before)
                    break;
            }
            // Reached however the loop ends, so the finger does not stay over the later steps.
            TutorialInputManager::Instance()->Hide();
            // The loop can also end without the quest being ready, and this event is then not
            // sent.
            if (IsQuestReady())
                AnalyticsUtil::OnGuide(7003, "新手引导-任务跳转-点击升级面板的升级按钮");
        }
        co_await RealSeconds(config.Task_DelayClosePage);
        // The closing is awaited here, so the dialog does not start until the upgrade page has
        // finished going away.
        co_await UIManager::Instance()->ClosePage(UIPageID::ItemUpgradePage, true);
    }
    co_await Dialog(config.Task_Dialog2);

    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    co_await RealSeconds(config.Task_ShowFingerDelay);
    co_await Tap(PartOf(*main, "questButton"), config.Task_QuestButton);
    AnalyticsUtil::OnGuide(7004, "新手引导-任务跳转-点击任务按钮");
    EndGuide();
    AnalyticsUtil::OnGuide(7006, "新手引导-任务跳转-引导结束");
}

// The player is shown two buttons in turn, the one in the side bar and then the one over the
// prisoner's head. Both are pressed while the game is paused, and the release itself then plays
// out in running time.
Routine TutorialManager::RunGuide_ReleasePrisoner() {
    const TutorialConfig& config = *_config;
    StartGuide(GuideId::ReleasePrisoner, GuideStep::ReleasePrisoner);
    AnalyticsUtil::OnGuide(8001, "新手引导-出狱-引导触发");
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    // The mask goes up with nothing emphasised, so the first dialog is read over a dimmed screen.
    TutorialMaskManager::Instance()->Show();
    co_await RealSeconds(0.3f);
    co_await Dialog(config.Release_Dialog1);

    TutorialInputManager::Instance()->Show();
    TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(*main, "prisonReleaseBtn"));
    co_await Tap(PartOf(*main, "prisonReleaseBtn"), config.Release_ClickFingerMainPageBtn);
    // Hiding the mask and showing it again between two emphasised parts clears the first, so that
    // the second alone stays bright.
    TutorialMaskManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(8002, "新手引导-出狱-玩家点击侧边栏跳转icon");
    TutorialMaskManager::Instance()->Show();
    TutorialMaskManager::Instance()->Emphasize(*PartOf<RectTransform>(*main, "Tutorial_ReleasePrisonerMask"));
    co_await RealSeconds(static_cast<float>(config.Release_ReleaseStopTime1));
    co_await Dialog(config.Release_Dialog2);

    co_await Tap(PartOf(*main, "prisonReleaseBtnTutorial"), config.Release_ClickFingerPrisonTopUIBtn);
    TutorialMaskManager::Instance()->Hide();
    AnalyticsUtil::OnGuide(8003, "新手引导-出狱-点击囚犯头顶icon");
    // Time has to run again before the next wait, or the release would stand still while the guide
    // counts its seconds. The last dialog therefore comes up over a running game.
    StartGame();
    co_await RealSeconds(static_cast<float>(config.Release_ReleaseStopTime2));
    co_await Dialog(config.Release_Dialog3);
    EndGuide();
    AnalyticsUtil::OnGuide(8004, "新手引导-出狱-引导结束");
    // Refreshed after EndGuide, and skipped if the main page is not there.
    if (const Ref<MainPage> page = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage))
        page->UpdateNewYearSlot();
}

Routine TutorialManager::RunGuide_WoodAndWater() {
    const TutorialConfig& config = *_config;
    AnalyticsUtil::OnGuide(4001, "新手引导-木材水力-引导触发");
    StartGuide(GuideId::WoodAndWater, GuideStep::WoodAndWater_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();
    co_await Dialog(config.WoodAndWater_InitDialog);

    // Either page could cover the rooms the camera is about to show, and the upgrade page must
    // also be closed because the loop below opens it anew for each store.
    co_await RealSeconds(config.WoodAndWater_ClosePageDelay);
    for (const UIPageID page : {UIPageID::ItemUpgradePage, UIPageID::RoomBuildPage})
        if (UIManager::Instance()->IsPageOpen(page))
            UIManager::Instance()->ClosePage(page, true);
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    for (const char* area :
         {"Tutorial_FightTipsUi", "Tutorial_InfoAreaUi", "Tutorial_AllowanceUi", "Tutorial_TrialEntryUi"})
        HideUi(PartOf(*main, area));
    co_await RealSeconds(config.WoodAndWater_MoveCameraDelay);

    // One row for each store, so that both run through the same steps. The rows hold references
    // into the config, not copies, so the config has to stay in place across the waits of the
    // loop. The storehouse reports 4002 when the camera arrives and 4003 when its panel opens; the
    // water station reports 4004 and 4005.
    const struct {
        PrisonRoomType type;
        const TutorialMoveCameraPosition& move;
        const TutorialFingerConfig& finger;
        const TutorialDialog& dialog;
        int moved, opened;
        const char* movedText;
        const char* openedText;
    } stores[] = {
        {PrisonRoomType::Storehouse, config.WoodAndWater_CameraMove_Wood, config.WoodAndWater_Finger_Wood,
         config.WoodAndWater_WoodDialog, 4002, 4003, "新手引导-木材水力-镜头移动到木材仓库",
         "新手引导-木材水力-弹出木材仓库设施升级面板"},
        {PrisonRoomType::WaterStation, config.WoodAndWater_CameraMove_Water, config.WoodAndWater_Finger_Water,
         config.WoodAndWater_WaterDialog, 4004, 4005, "新手引导-木材水力-镜头移动到抽水站",
         "新手引导-木材水力-弹出抽水站设施升级面板"},
    };
    for (const auto& store : stores) {
        co_await MoveCameraPosition(store.move);
        AnalyticsUtil::OnGuide(store.moved, store.movedText);
        // Looked up once the camera has arrived. If the prison has no such room, the guide stops
        // here with a GuideError.
        RoomInstance& room = FirstUnlockedRoom(store.type);
        // The click area is laid over the room's bounding box, so the camera must have stopped
        // moving first or the area would miss the room on screen.
        co_await ClickArea(room.ArtInfo().BoundBox, store.finger);
        // The click was made on the guide's own area while the game's raycaster is blocked, so the
        // room's panel has to be opened from here.
        room.OpenSelectedUi();
        TutorialInputManager::Instance()->Hide();
        AnalyticsUtil::OnGuide(store.opened, store.openedText);
        co_await Dialog(store.dialog);
        co_await RealSeconds(config.WoodAndWater_ClosePageDelay);
        UIManager::Instance()->ClosePage(UIPageID::ItemUpgradePage, true);
        // The extra pause parts the first store from the second camera move. Nothing follows the
        // water station, so it needs none.
        if (store.type == PrisonRoomType::Storehouse)
            co_await RealSeconds(config.WoodAndWater_MoveCameraDelay);
    }
    EndGuide();
    AnalyticsUtil::OnGuide(4006, "新手引导-木材水力-木材水力引导结束");
}

// The player goes from the rank button to the officer page, is promoted and collects the reward,
// and then has three parts of that same officer page explained. The Ref to the page is kept from
// the first visit for this.
Routine TutorialManager::RunGuide_OfficerLevelUp() {
    const TutorialConfig& config = *_config;
    StartGuide(GuideId::OfficerLevelUp, GuideStep::OfficerLevelUp_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    AnalyticsUtil::OnGuide(5001, "新手引导-升官-引导触发");
    PauseGame();
    const Ref<MainInfoBarPage> bar = PageNow<MainInfoBarPage>(UIPageID::MainInfoBarPage);
    TutorialMaskManager::Instance()->Show();
    co_await Dialog(config.OfficerLevelUp_Dialog1);

    TutorialMaskManager::Instance()->Emphasize(Need(bar->OfficerBtnArea, "the rank button"));
    co_await Tap(ObjectOf(bar->OfficerBtn(), "the rank button"), config.OfficerLevelUp_ClickFingerMainPage);
    TutorialMaskManager::Instance()->Hide();
    Ref<OfficerPage> officer;
    // The page may take some time to come up after the tap, so it is awaited and handed back
    // through the second argument. The event below is thus sent once the page is really there.
    co_await WaitForPage(UIPageID::OfficerPage, officer);
    AnalyticsUtil::OnGuide(5002, "新手引导-升官-玩家进入官职界面");
    co_await Tap(PartOf(*officer, "levelUpButton"), config.OfficerLevelUp_ClickFingerLevelUp);
    Ref<OfficerLevelUpPage> promoted;
    co_await WaitForPage(UIPageID::OfficerLevelUpPage, promoted);
    co_await Tap(PartOf(*promoted, "getButton"), config.OfficerLevelUp_ClickFinger1);
    AnalyticsUtil::OnGuide(5003, "新手引导-升官-玩家成功领取升官奖励");

    // All three parts are looked up before the first is explained. They are found by the text of
    // their names, so a rename in the page's layout has to be made here as well, letter for
    // letter.
    const std::pair<Ref<RectTransform>, const TutorialDialog*> parts[] = {
        {PartOf<RectTransform>(*officer, "Tutorial_IconRect"), &config.OfficerLevelUp_Dialog3},
        {PartOf<RectTransform>(*officer, "Tutorial_ContidionRect"), &config.OfficerLevelUp_Dialog4},
        {PartOf<RectTransform>(*officer, "Tutorial_RewardRect"), &config.OfficerLevelUp_Dialog5},
    };
    for (const auto& [rect, dialog] : parts) {
        // Starts the mask anew for each part, so the one before does not stay bright beside it.
        TutorialMaskManager::Instance()->Hide();
        TutorialMaskManager::Instance()->Show();
        TutorialMaskManager::Instance()->Emphasize(Need(rect, "a part of the officer page"));
        co_await RealSeconds(1);
        co_await Dialog(*dialog);
        // Compares addresses, not contents: this picks out the second row, which gets 1.5 seconds
        // after its dialog on top of the 1 second that each row has before it.
        if (dialog == &config.OfficerLevelUp_Dialog4)
            co_await RealSeconds(1.5f);
    }
    TutorialMaskManager::Instance()->Hide();
    co_await Dialog(config.OfficerLevelUp_Dialog6);
    UIManager::Instance()->ClosePage(UIPageID::OfficerPage, true);
    EndGuide();
    AnalyticsUtil::OnGuide(5004, "新手引导-升官-引导结束");
}

// The way into the second prison is led by the guide, but the arrival is reported by
// AccountManager through an event, which a member flag turns into something the coroutine can
// poll.
Routine TutorialManager::RunGuide_SwitchMap() {
    const TutorialConfig& config = *_config;
    StartGuide(GuideId::SwitchMap, GuideStep::SwitchMap_Start);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    AnalyticsUtil::OnGuide(6001, "新手引导-切换地图-引导触发");
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    PauseGame();
    co_await Dialog(config.SwitchMap_Dialog1);
    AnalyticsUtil::OnGuide(6002, "新手引导-切换地图-切换地图按钮旁出现引导手势");
    co_await Tap(PartOf(*main, "btnLevels"), config.SwitchMap_ClickFinger1);
    // Opened by the guide itself, so the window is in hand at once for the scrolling below.
    const Ref<LevelSwitchWindow> levels = UIManager::Instance()->OpenPage<LevelSwitchWindow>(UIPageID::LevelSwitchPage);
    Need(levels, "the map page");
    AnalyticsUtil::OnGuide(6003, "新手引导-切换地图-端州大牢按钮旁出现引导手势");
    // Brings the second prison's button into view before the finger points at it.
    levels->SetScrollerToLevel2Pos();
    // Cleared before the handler is added, and the handler is added before the tap, so an arrival
    // left over from earlier does not count and one that follows the tap at once is not missed.
    _hasEnteredNewMap = false;
    AccountManager::Instance()->OnSwitchMapGuideCanContinue.Add(this, [this] { _hasEnteredNewMap = true; });
    co_await Tap(ObjectOf(levels->GetLevel2EnterBtn(), "the second prison's button"), config.SwitchMap_ClickFinger2);
    // The change of prison needs running time, so the pause ends before the wait. That wait has no
    // time limit: it ends when the event sets the flag.
    StartGame();
    co_await Until([this] { return _hasEnteredNewMap; });
    // Takes away whatever this object has added to the event, not just the handler above, so
    // another handler added here under the same owner would go with it.
    AccountManager::Instance()->OnSwitchMapGuideCanContinue.RemoveAll(this);
    co_await Dialog(config.SwitchMap_Dialog2);
    EndGuide();
    AnalyticsUtil::OnGuide(6004, "新手引导-切换地图-引导结束");
}

} // namespace Gaolwick
