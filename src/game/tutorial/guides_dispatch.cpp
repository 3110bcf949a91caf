// The collected jailers and their missions, opened at the rank that allows them: the lock on the missions springs
// open, two missions are laid on the map, a free draw in the shop gives a jailer, he is raised four levels with cash
// that the guide hands out, and sent on the first mission.
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/pages/dispatch_handle_page.h"
#include "game/features/dispatch/pages/dispatch_page.h"
#include "game/features/dispatch/pages/hold_jailer_hand_book_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// The guide runs as one coroutine, RunGuide_HoldJailer, which awaits four stages in a fixed order:
// missions, draw, raise and send. They share the main page, the dispatch page that the third stage
// hands to the fourth, and the jailer id in the config, by which both the book and the mission
// page find the drawn jailer. The game is paused and its raycaster blocked from the first stage
// on, apart from the draw, where the player gets both back. Each stage leaves open the page that
// the next one taps, so their order and the pages they close belong together.
constexpr int kMissionCash = 1500;
// Asked by both missions, of Force in the first and of IQ in the second.
constexpr int kMissionRequirement = 30;
// Added once, before the first level-up tap, not once per level.
constexpr int kGrantedCash = 1500;
constexpr int kLevelUpTaps = 4;

// The component is checked as well as the object, under the same name, so a failure of either is
// reported alike. The local Ref ends on return, so the reference is good for as long as the scene
// object keeps its component.
const RectTransform& RectOf(const Ref<SceneObject>& object, std::string_view what) {
    const Ref<RectTransform> rect = Need(object, what).GetComponent<RectTransform>();
    return Need(rect, what);
}

} // namespace

// Does nothing when either test fails, so it can be called again later. The rank test is
// inclusive: with an unlock level of 5, an officer of level 5 gets the guide and one of level 4
// does not.
void TutorialManager::TryStartGuide_HoldJailer() {
    if (MayStart(GuideId::HoldJailer) && AccountManager::Instance()->OfficerLevel() >= _config->HoldJailer_UnlockLevel)
        RunGuide(GuideId::HoldJailer, RunGuide_HoldJailer());
}

Routine TutorialManager::RunGuide_HoldJailer() {
    StartGuide(GuideId::HoldJailer, GuideStep::HoldJailer);
    AnalyticsUtil::OnGuide(8001, "新手引导-捕头-引导触发");
    // The guide is marked as started before this wait, but input and game time are left alone
    // until the main screen is ready. The page is fetched after it for the same reason.
    co_await Until(&IsMainScreenReady);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    co_await HoldJailer_Missions(main);
    co_await HoldJailer_Draw(main);
    // Filled by HoldJailer_Raise through a reference and then handed to HoldJailer_Send. It has to
    // live in this frame, since the stage that finds the page is over before the next one needs
    // it.
    Ref<DispatchPage> map;
    co_await HoldJailer_Raise(main, map);
    co_await HoldJailer_Send(map);
    EndGuide();
    // Looked up afresh once the guide has ended, and the refresh is skipped if there is no main
    // page.
    if (const Ref<MainPage> page = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage))
        page->UpdateDispatchButton();
    AnalyticsUtil::OnGuide(8004, "新手引导-捕头-引导结束");
}

// The map, its two missions, and the first of them with nobody to send.
Routine TutorialManager::HoldJailer_Missions(Ref<MainPage> main) {
    const TutorialConfig& config = *_config;
    const Ref<SceneObject> dispatchButton = PartOf(*main, "dispatchButton");
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    mask.Show();
    mask.Emphasize(*PartOf<RectTransform>(*main, "dispatchButton"));
    // The waits count real seconds because the game is paused while they run.
    co_await RealSeconds(0.5f);
    main->PlayDispatchUnlockAnimation();
    // The unlock animation is started but not awaited, so this fixed pause has to cover it. A
    // longer animation needs a longer pause, or the dialog comes up over it.
    co_await RealSeconds(1.4f);
    co_await Dialog(config.HoldJailer_Dialog1);
    co_await Tap(dispatchButton, config.HoldJailer_ClickFingerMainPageBtn);
    mask.Hide();
    co_await RealSeconds(1.3f);
    co_await Dialog(config.HoldJailer_Dialog2);
    co_await RealSeconds(0.5f);
    DispatchManager& dispatch = *DispatchManager::Instance();
    // Laid while the dispatch page is already open, so the player sees them arrive. The first
    // argument is the point's number, and the same 1 is given to GetPointBtn here and in
    // HoldJailer_Send, so the mission asking for 30 Force has to stay at point 1.
    dispatch.RefreshDispatch(1, config.HoldJailer_Point1InfoId, {{HoldJailerPropertyType::Force, kMissionRequirement}},
                             false, kMissionCash);
    dispatch.RefreshDispatch(2, config.HoldJailer_Point2InfoId, {{HoldJailerPropertyType::IQ, kMissionRequirement}},
                             true, kMissionCash);
    co_await RealSeconds(0.5f);
    co_await Dialog(config.HoldJailer_Dialog2_5);
    const Ref<DispatchPage> map = PageNow<DispatchPage>(UIPageID::DispatchPage);
    co_await Tap(ObjectOf(map->GetPointBtn(1), "the first mission"), config.HoldJailer_ClickFingerDispatchPoint1);
    co_await RealSeconds(2);
    co_await Dialog(config.HoldJailer_Dialog3);
    const Ref<DispatchHandlePage> handling = PageNow<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    // The area passed along is the whole of Slots, not the button's own rectangle as with the shop
    // button.
    co_await Tap(ObjectOf(handling->FirstAddBtn(), "the first slot"), config.HoldJailer_ClickFingerDispatchJailerAdd,
                 *PartOf<RectTransform>(*handling, "Slots"));
    co_await RealSeconds(0.5f);
    co_await Dialog(config.HoldJailer_Dialog4);
    // The mission page goes first and the map after it, which brings back the main page, whose
    // shop button the next stage taps. The mission stays unsent on the map for the last stage.
    for (const UIPageID page : {UIPageID::DispatchHandlePage, UIPageID::DispatchPage})
        UIManager::Instance()->ClosePage(page, true);
    co_await RealSeconds(0.5f);
}

// A free draw in the shop, which the warden takes in his own time.
Routine TutorialManager::HoldJailer_Draw(Ref<MainPage> main) {
    const TutorialConfig& config = *_config;
    const Ref<SceneObject> shopButton = PartOf(*main, "shopButton");
    co_await Tap(shopButton, config.HoldJailer_ClickFingerShopBtn, RectOf(shopButton, "the shop button"));
    co_await Dialog(config.HoldJailer_Dialog5);
    const Ref<ShopPanel> shop = PageNow<ShopPanel>(UIPageID::ShopPanel);
    // Turns the shop to the pane with the draw before its button is asked for, and the pause below
    // lets the pane settle.
    shop->SetChildPos(ShopPaneId::Gacha);
    co_await RealSeconds(0.5f);
    co_await Tap(ObjectOf(shop->GachaButton(), "the shop's draw"), config.HoldJailer_ClickFingerShopGachaBtn);
    // The pages of the draw are worked by the player, so they need game input and running time.
    // Camera input stays off.
    BlockGameRaycaster(false);
    StartGame();
    // Polls for the page being closed, which relies on the tap above having opened it: were it not
    // open yet, the wait would end at once.
    co_await Until([] { return !UIManager::Instance()->IsPageOpen(UIPageID::GachaPage); });
    // Takes back what was lent for the draw before the shop is closed, so the player cannot wander
    // off in between.
    PauseGame();
    BlockGameRaycaster(true);
    UIManager::Instance()->ClosePage(UIPageID::ShopPanel, true);
    co_await RealSeconds(0.5f);
}

// The new jailer in the book, raised four levels.
Routine TutorialManager::HoldJailer_Raise(Ref<MainPage> main, Ref<DispatchPage>& map) {
    const TutorialConfig& config = *_config;
    co_await Tap(PartOf(*main, "dispatchButton"), config.HoldJailer_ClickFingerMainPageBtn,
                 *PartOf<RectTransform>(*main, "dispatchButton"));
    // This is the stage's result for the caller. The page is left open at the end, since
    // HoldJailer_Send taps its first point straight away.
    map = PageNow<DispatchPage>(UIPageID::DispatchPage);
    const Ref<SceneObject> book = ObjectOf(map->JailerHandBookBtn(), "the book of jailers");
    co_await Tap(book, config.HoldJailer_ClickFingerHandBookBtn, RectOf(book, "the book of jailers"));
    // PageNow below does not wait, so the book gets a frame to open after the tap.
    co_await NextFrame();
    const Ref<HoldJailerHandBookPage> handBook = PageNow<HoldJailerHandBookPage>(UIPageID::HoldJailerHandBookPage);
    // The draw's result is not read: the id comes from the config, and has to be that of the
    // jailer the draw gives.
    co_await Tap(ObjectOf(handBook->GetJailerButton(config.HoldJailer_GachaJailerID), "the drawn jailer"),
                 config.HoldJailer_ClickFingerHandBookJailerBtn);
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog6);
    const Ref<HoldJailerDetailPage> detail = PageNow<HoldJailerDetailPage>(UIPageID::HoldJailerDetailPage);
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    mask.Show();
    mask.Emphasize(*PartOf<RectTransform>(*detail, "Props"));
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog7);
    mask.Hide();
    AccountManager& account = *AccountManager::Instance();
    account.AddCurrLevelCash(kGrantedCash);
    // Sent after the cash is added, and with the new total, not the amount granted, so that
    // listeners show the right sum before the first tap.
    Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    // The button is asked for again on each pass, and the loop ends after taps 0 to 3 without
    // reading the jailer's level.
    for (int taps = 0; taps < kLevelUpTaps; ++taps)
        co_await Tap(ObjectOf(detail->LvUpBtn(), "the jailer's level-up button"),
                     config.HoldJailer_ClickFingerJailerLvUpBtn);
    co_await Dialog(config.HoldJailer_Dialog8);
    for (const UIPageID page : {UIPageID::HoldJailerDetailPage, UIPageID::HoldJailerHandBookPage})
        UIManager::Instance()->ClosePage(page, true);
    co_await RealSeconds(0.5f);
}

// And out on the first mission.
Routine TutorialManager::HoldJailer_Send(Ref<DispatchPage> map) {
    const TutorialConfig& config = *_config;
    co_await Tap(ObjectOf(map->GetPointBtn(1), "the first mission"), config.HoldJailer_ClickFingerDispatchPoint1);
    const Ref<DispatchHandlePage> handling = PageNow<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    // The same slot as in the first stage, but now there is a jailer to put in it.
    co_await Tap(ObjectOf(handling->FirstAddBtn(), "the first slot"), config.HoldJailer_ClickFingerDispatchJailerAdd);
    co_await RealSeconds(0.2f);
    co_await Tap(ObjectOf(handling->GetJailerButton(config.HoldJailer_GachaJailerID), "the drawn jailer"),
                 config.HoldJailer_ClickFingerDispatchJailerOn);
    co_await RealSeconds(0.5f);
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    mask.Show();
    // Pointed out after the jailer has been chosen and before he is sent, while the page still
    // shows him in the slot.
    mask.Emphasize(*PartOf<RectTransform>(*handling, "Sums"));
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog9);
    mask.Hide();
    co_await Tap(ObjectOf(handling->TheDispatchBtn(), "the send button"), config.HoldJailer_ClickFingerDispatchBtn);
    co_await RealSeconds(2);
    co_await Dialog(config.HoldJailer_Dialog10);
    DispatchManager::Instance()->FullDispatchStock();
}

} // namespace Gaolwick
