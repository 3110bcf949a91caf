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

constexpr int kMissionCash = 1500;
constexpr int kMissionRequirement = 30;
constexpr int kGrantedCash = 1500;
constexpr int kLevelUpTaps = 4;

const RectTransform& RectOf(const Ref<SceneObject>& object, std::string_view what) {
    const Ref<RectTransform> rect = Need(object, what).GetComponent<RectTransform>();
    return Need(rect, what);
}

} // namespace

void TutorialManager::TryStartGuide_HoldJailer() {
    if (MayStart(GuideId::HoldJailer) && AccountManager::Instance()->OfficerLevel() >= _config->HoldJailer_UnlockLevel)
        RunGuide(GuideId::HoldJailer, RunGuide_HoldJailer());
}

Routine TutorialManager::RunGuide_HoldJailer() {
    const TutorialConfig& config = *_config;
    StartGuide(GuideId::HoldJailer, GuideStep::HoldJailer);
    AnalyticsUtil::OnGuide(8001, "新手引导-捕头-引导触发");
    co_await Until(&IsMainScreenReady);
    DisableCameraInput(true);
    BlockGameRaycaster(true);
    PauseGame();
    const Ref<MainPage> main = PageNow<MainPage>(UIPageID::MainPage);
    const Ref<SceneObject> dispatchButton = ObjectOf(main->Tutorial_DispatchBtn, "the missions button");
    TutorialInputManager& input = *TutorialInputManager::Instance();
    TutorialMaskManager& mask = *TutorialMaskManager::Instance();
    mask.Show();
    mask.Emphasize(Need(main->Tutorial_DispatchBtnMask, "the missions button"));
    co_await RealSeconds(0.5f);
    main->PlayDispatchUnlockAnimation();
    co_await RealSeconds(1.4f);
    co_await Dialog(config.HoldJailer_Dialog1);

    // The map, its two missions, and the first of them with nobody to send.
    co_await Click(dispatchButton, config.HoldJailer_ClickFingerMainPageBtn);
    input.Hide();
    mask.Hide();
    co_await RealSeconds(1.3f);
    co_await Dialog(config.HoldJailer_Dialog2);
    co_await RealSeconds(0.5f);
    DispatchManager& dispatch = *DispatchManager::Instance();
    dispatch.RefreshDispatch(1, config.HoldJailer_Point1InfoId, {{HoldJailerPropertyType::Force, kMissionRequirement}},
                             false, kMissionCash);
    dispatch.RefreshDispatch(2, config.HoldJailer_Point2InfoId, {{HoldJailerPropertyType::IQ, kMissionRequirement}},
                             true, kMissionCash);
    co_await RealSeconds(0.5f);
    co_await Dialog(config.HoldJailer_Dialog2_5);
    const Ref<DispatchPage> map = PageNow<DispatchPage>(UIPageID::DispatchPage);
    co_await Click(ObjectOf(map->GetPointBtn(1), "the first mission"), config.HoldJailer_ClickFingerDispatchPoint1);
    input.Hide();
    co_await RealSeconds(2);
    co_await Dialog(config.HoldJailer_Dialog3);
    Ref<DispatchHandlePage> handling = PageNow<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    mask.Show();
    mask.Emphasize(RectOf(handling->JailerAddMask(), "the mission's slots"));
    co_await Click(ObjectOf(handling->FirstAddBtn(), "the first slot"), config.HoldJailer_ClickFingerDispatchJailerAdd);
    input.Hide();
    mask.Hide();
    co_await RealSeconds(0.5f);
    co_await Dialog(config.HoldJailer_Dialog4);
    for (const UIPageID page : {UIPageID::DispatchHandlePage, UIPageID::DispatchPage})
        UIManager::Instance()->ClosePage(page, true);
    co_await RealSeconds(0.5f);

    // A free draw in the shop, which the warden takes in his own time.
    mask.Show();
    const Ref<SceneObject> shopButton = ObjectOf(main->Tutorial_ShopBtn, "the shop button");
    mask.Emphasize(RectOf(shopButton, "the shop button"));
    co_await Click(shopButton, config.HoldJailer_ClickFingerShopBtn);
    input.Hide();
    mask.Hide();
    co_await Dialog(config.HoldJailer_Dialog5);
    const Ref<ShopPanel> shop = PageNow<ShopPanel>(UIPageID::ShopPanel);
    shop->SetChildPos(ShopPaneId::Gacha);
    co_await RealSeconds(0.5f);
    co_await Click(ObjectOf(shop->GachaButton(), "the shop's draw"), config.HoldJailer_ClickFingerShopGachaBtn);
    input.Hide();
    BlockGameRaycaster(false);
    StartGame();
    co_await Until([] { return !UIManager::Instance()->IsPageOpen(UIPageID::GachaPage); });
    PauseGame();
    BlockGameRaycaster(true);
    UIManager::Instance()->ClosePage(UIPageID::ShopPanel, true);
    co_await RealSeconds(0.5f);

    // The new jailer in the book, raised four levels.
    mask.Show();
    mask.Emphasize(Need(main->Tutorial_DispatchBtnMask, "the missions button"));
    co_await Click(dispatchButton, config.HoldJailer_ClickFingerMainPageBtn);
    input.Hide();
    mask.Hide();
    const Ref<DispatchPage> mapAgain = PageNow<DispatchPage>(UIPageID::DispatchPage);
    const Ref<SceneObject> book = ObjectOf(mapAgain->JailerHandBookBtn(), "the book of jailers");
    mask.Show();
    mask.Emphasize(RectOf(book, "the book of jailers"));
    co_await Click(book, config.HoldJailer_ClickFingerHandBookBtn);
    input.Hide();
    mask.Hide();
    co_await NextFrame();
    const Ref<HoldJailerHandBookPage> handBook = PageNow<HoldJailerHandBookPage>(UIPageID::HoldJailerHandBookPage);
    co_await Click(ObjectOf(handBook->GetJailerButton(config.HoldJailer_GachaJailerID), "the drawn jailer"),
                   config.HoldJailer_ClickFingerHandBookJailerBtn);
    input.Hide();
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog6);
    const Ref<HoldJailerDetailPage> detail = PageNow<HoldJailerDetailPage>(UIPageID::HoldJailerDetailPage);
    mask.Show();
    mask.Emphasize(RectOf(detail->ProMask(), "the jailer's properties"));
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog7);
    mask.Hide();
    AccountManager& account = *AccountManager::Instance();
    account.AddCurrLevelCash(kGrantedCash);
    Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    for (int taps = 0; taps < kLevelUpTaps; ++taps) {
        co_await Click(ObjectOf(detail->LvUpBtn(), "the jailer's level-up button"),
                       config.HoldJailer_ClickFingerJailerLvUpBtn);
        input.Hide();
    }
    co_await Dialog(config.HoldJailer_Dialog8);
    for (const UIPageID page : {UIPageID::HoldJailerDetailPage, UIPageID::HoldJailerHandBookPage})
        UIManager::Instance()->ClosePage(page, true);
    co_await RealSeconds(0.5f);

    // And out on the first mission.
    co_await Click(ObjectOf(mapAgain->GetPointBtn(1), "the first mission"),
                   config.HoldJailer_ClickFingerDispatchPoint1);
    input.Hide();
    handling = PageNow<DispatchHandlePage>(UIPageID::DispatchHandlePage);
    co_await Click(ObjectOf(handling->FirstAddBtn(), "the first slot"), config.HoldJailer_ClickFingerDispatchJailerAdd);
    input.Hide();
    co_await RealSeconds(0.2f);
    co_await Click(ObjectOf(handling->GetJailerButton(config.HoldJailer_GachaJailerID), "the drawn jailer"),
                   config.HoldJailer_ClickFingerDispatchJailerOn);
    input.Hide();
    co_await RealSeconds(0.5f);
    mask.Show();
    mask.Emphasize(RectOf(handling->ProMask(), "the team's sums"));
    co_await RealSeconds(1.5f);
    co_await Dialog(config.HoldJailer_Dialog9);
    mask.Hide();
    co_await Click(ObjectOf(handling->TheDispatchBtn(), "the send button"), config.HoldJailer_ClickFingerDispatchBtn);
    input.Hide();
    co_await RealSeconds(2);
    co_await Dialog(config.HoldJailer_Dialog10);
    dispatch.FullDispatchStock();
    EndGuide();
    if (const Ref<MainPage> page = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage))
        page->UpdateDispatchButton();
    AnalyticsUtil::OnGuide(8004, "新手引导-捕头-引导结束");
}

} // namespace Gaolwick
