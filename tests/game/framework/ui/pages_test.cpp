/*
 * Tests the page manager with small probe pages whose templates are written in the tests, and with
 * a few of the game's own popups. The fixture sets up the root canvas and the manager; a test then
 * provides templates, opens and closes pages, and lets the driver run frames. Probe pages record
 * their hooks, so a test can compare the whole life of a page with one string. Other checks read
 * the manager's history, its root block and whether a page's canvas groups take input.
 */
#include "dev/touch_driver.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/ui/pages/common_pop.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_preload_manager.h"
#include "game/framework/ui/ui_utilities.h"

#include <gmock/gmock.h>

namespace Gaolwick {

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the hooks that it gets.
class ProbePage : public UIPage {
public:
    std::string hooks;
    // Starts as a lambda that does nothing, because calling an empty std::function throws.
    std::function<void()> whenOpening = [] {};

    void OnLoad() override { hooks += "load "; }
    void OnOpenBefore() override {
        hooks += "opening ";
        whenOpening();
    }
    void OnOpenAfter() override { hooks += "open "; }
    void OnCloseBefore() override { hooks += "closing "; }
    void OnCloseAfter() override { hooks += "closed "; }
};
REGISTER_COMPONENT(ProbePage);

// Ids whose own templates the tests never need.
constexpr UIPageID kA = UIPageID::TrialCasePanel;
constexpr UIPageID kB = UIPageID::TrialResultPopup;
constexpr UIPageID kC = UIPageID::TrialMiniGamePanel;
constexpr UIPageID kD = UIPageID::TrialMiniGameLiMao;

constexpr const char* kFade =
    R"(<AnimationSequence steps='[{"property": "Alpha", "from": 0, "to": 1, "duration": 0.2}]'/>)";
// Twice the 0.2 seconds of the test animations, so a wait of this length outlasts an opening or a
// closing.
constexpr double kSettle = 0.4;

class PagesTest : public testing::Test, public Referable {
protected:
    // The root template has to be provided before it is instantiated, and it carries the UIManager
    // that is fetched and initialised right after.
    PagesTest() {
        LanguageManager::Init();
        Assets::Provide("TestRoot.xml", R"(<Canvas name="Root" mode="screen"><UIManager/>
            <UIButtonEx_transparent name="RootTransparentBlock" active="false"><Canvas order="5000"/></UIButtonEx_transparent>
        </Canvas>)");
        Instantiate("TestRoot");
        ui = UIManager::Instance();
        ui->Init();
    }
    // An error that is logged and not taken fails the test, so a test that expects errors must
    // call TakeErrors itself before it ends.
    ~PagesTest() override { EXPECT_EQ(driver.TakeErrors(), ""); }

    // Replaces the page's template if one is found under its address, and otherwise provides a new
    // one. TrialCasePanel, for example, is looked up as UI_TrialCasePanel.
    static void Author(UIPageID id, const std::string& xml) {
        const std::string address = "UI_" + EnumName(id);
        Assets::Provide(Assets::Find(address, {".xml"}).value_or(address + ".xml"), xml);
    }
    // The extras must hold the animation parts that suit animType; the default fade goes with
    // AnimSequencer.
    static void AuthorProbe(UIPageID id, const char* layer, const char* extras = kFade,
                            const char* animType = "AnimSequencer") {
        Author(id, Format(R"(<Object name="P"><ProbePage layer="{0}" animType="{1}"/><CanvasGroup/>{2}</Object>)",
                          layer, animType, extras));
    }
    // Opens without animation, so that the page is ready when the call returns. Tests that look at
    // the stages of an opening call OpenPage on the manager instead.
    Ref<ProbePage> Open(UIPageID id, bool isModal = false) { return ui->OpenPage<ProbePage>(id, false, isModal); }
    static bool TakesInput(const Ref<UIPage>& page) { return page->Rectangle().GroupsAllowInteraction(); }

    Dev::TouchDriver driver;
    Ref<UIManager> ui;
};

TEST_F(PagesTest, APageTakesInputOnlyBetweenItsAnimationsEvenWhileTimeStands) {
    const char* animator = R"(<Animator
        states='[{"name": "Idle"}, {"name": "In", "clip": {"length": 0.2}, "next": "Idle"}, {"name": "Out", "clip": {"length": 0.2}, "next": "Idle"}]'
        transitions='[{"to": "In", "trigger": "Open"}, {"to": "Out", "trigger": "Close"}]'/>
        <PageOpenState state="In"/><PageCloseState state="Out"/>)";
    const char* separate = R"(<AnimationSequence name="InSequence" steps='[{"from": 0, "duration": 0.2}]'/>
                              <AnimationSequence name="OutSequence" steps='[{"to": 0, "duration": 0.2}]'/>)";
    AuthorProbe(kA, "Panel");
    AuthorProbe(kB, "Popup", animator, "Animator");
    AuthorProbe(kC, "Overlay", separate, "AnimSequencerSeparate");
    // Game time stands still from here on, so the page animations can end only if they run in real
    // time.
    Time::SetScale(0);
    for (const UIPageID id : {kA, kB, kC}) {
        SCOPED_TRACE(EnumName(id));
        const Ref<ProbePage> page = ui->OpenPage<ProbePage>(id);
        driver.Wait(0.1);
        // Halfway through its 0.2 seconds the page already counts as open, but the root block is
        // up and the page takes no input yet.
        EXPECT_TRUE(ui->IsPageOpen(id) && ui->IsRootBlockActive() && !TakesInput(page));
        driver.Wait(kSettle);
        EXPECT_TRUE(!ui->IsRootBlockActive() && TakesInput(page));

        const Async<> closing = ui->ClosePage(id);
        driver.Wait(0.1);
        // The page stops counting as open as soon as the closing starts, while its object stays
        // active until the animation is over.
        EXPECT_TRUE(closing.IsRunning() && !ui->IsPageOpen(id) && !TakesInput(page));
        driver.Wait(kSettle);
        EXPECT_FALSE(closing.IsRunning() || page->Object().IsActiveSelf());
        EXPECT_EQ(page->hooks, "load opening open closing closed ");

        // A closed page is kept and used again: the same instance comes back.
        EXPECT_EQ(Open(id), page);
        EXPECT_TRUE(TakesInput(page));
        EXPECT_EQ(page->Group().Alpha(), 1) << "An opening without animation must not stay faded out.";
        page->Close(false);
    }
}

TEST_F(PagesTest, TheLaterOfTwoFlowsWins) {
    AuthorProbe(kA, "Panel");
    const Ref<ProbePage> page = ui->OpenPage<ProbePage>(kA);
    driver.Frame();
    page->Close();
    // Closing breaks off the opening, and the block that the opening had raised must go with it at
    // once.
    EXPECT_FALSE(ui->IsRootBlockActive());
    driver.Frame();
    ui->OpenPage(kA);
    driver.Wait(kSettle);
    // A flow that is overtaken never reaches its last hook: the first opening has no "open" and
    // the closing has no "closed".
    EXPECT_EQ(page->hooks, "load opening closing opening open ");
    EXPECT_TRUE(page->Object().IsActiveSelf() && TakesInput(page));
}

TEST_F(PagesTest, AWindowReplacesTheLastAndAPopupBlocksTheLayersBelow) {
    AuthorProbe(kA, "Window");
    AuthorProbe(kB, "Window");
    AuthorProbe(kC, "Popup");
    AuthorProbe(kD, "Overlay");
    const auto overlay = Open(kD), first = Open(kA), second = Open(kB), popup = Open(kC);
    driver.Wait(kSettle);
    // The history is sorted by layer, not by time of opening: the overlay was opened first and
    // stands last. Window kA is gone from it because kB took its place.
    EXPECT_THAT(ui->GetAllOpenedPageIDHistory(), ElementsAre(kB, kC, kD));
    EXPECT_FALSE(first->Object().IsActiveSelf());
    // The first place in the window layer, free again since kA left it.
    EXPECT_EQ(second->GetComponent<Canvas>()->SortingOrder(), 2001);
    EXPECT_TRUE(!TakesInput(second) && TakesInput(popup) && TakesInput(overlay));

    // The ids passed in are the ones that stay open.
    ui->CloseAll({kB});
    EXPECT_THAT(ui->GetAllOpenedPageIDHistory(), ElementsAre(kB));
    EXPECT_TRUE(TakesInput(second));
}

TEST_F(PagesTest, ClosingTheTopPanelFreesThoseDownToTheFirstModalOne) {
    for (const UIPageID id : {kA, kB, kC, kD})
        AuthorProbe(id, "Panel");
    const auto a = Open(kA), b = Open(kB, true), c = Open(kC), d = Open(kD, true);
    EXPECT_FALSE(TakesInput(c));
    d->Close(false);
    // With d gone, c is on top and is not modal, so b below it takes input too. Since b is modal,
    // the search ends there and a stays blocked.
    EXPECT_TRUE(!TakesInput(a) && TakesInput(b) && TakesInput(c));

    Open(kA);
    EXPECT_THAT(ui->GetAllOpenedPageIDHistory(), ElementsAre(kB, kC, kA));
    // Opening a page that is already open moves it to the top of its layer. The places are
    // numbered anew: kB, kC and kA are first, second and third, hence 1003.
    EXPECT_EQ(a->GetComponent<Canvas>()->SortingOrder(), 1003);
}

TEST_F(PagesTest, APageThatCannotBeMadeChangesNothing) {
    AuthorProbe(kA, "Window");
    Author(kB, "<Object name='NoPage'/>");
    Author(kC, "<Object><ProbePage nonsense='1'/></Object>");
    const auto open = Open(kA);
    // The three ways to fail are a template without a page component, a page with an unknown
    // attribute, and an id that has no template.
    for (const UIPageID id : {kB, kC, UIPageID(99)}) {
        EXPECT_FALSE(ui->OpenPage(id));
        EXPECT_THAT(driver.TakeErrors(), HasSubstr(EnumName(id)));
        EXPECT_THAT(ui->GetAllOpenedPageIDHistory(), ElementsAre(kA));
        EXPECT_TRUE(!ui->IsRootBlockActive() && TakesInput(open));
    }
}

TEST_F(PagesTest, AnOpeningThatFailsOrGivesUpLeavesTheScreenUsable) {
    AuthorProbe(kA, "Popup");
    const auto page = Open(kA);
    page->whenOpening = [] { throw Error("no such row"); };
    Open(kA);
    // The exception does not reach the caller of OpenPage; it ends up in the error log, and the
    // page that was open before still takes input.
    EXPECT_THAT(driver.TakeErrors(), HasSubstr("no such row"));
    EXPECT_TRUE(TakesInput(page));

    // Here the page closes itself from within its own opening hook, so the opening must notice
    // this and leave neither the page nor the block behind.
    page->whenOpening = [&] { page->Close(false); };
    ui->OpenPage(kA);
    EXPECT_FALSE(ui->IsPageOpen(kA) || ui->IsRootBlockActive());
}

TEST_F(PagesTest, PreloadingGoesByWeightAndPassesOverPagesWithoutATemplate) {
    AuthorProbe(kA, "Panel");
    AuthorProbe(kB, "Panel");
    Assets::Provide("config/UIPriorityConfig.json",
                    R"({"LowPriorityPage": {"TrialCasePanel": 1, "TrialResultPopup": 2, "99": 3}})");
    const auto preloader = UIPreloadManager::Instance();
    preloader->PreloadPageLowPriority();
    driver.Frame();
    // The entry "99" weighs most but has no template, so it is passed over and kB with weight 2
    // comes first. After one frame kA with weight 1 is still waiting.
    EXPECT_TRUE(preloader->IsPreloaded(kB) && !preloader->IsPreloaded(kA));
    // A page whose turn has not come yet is loaded by the opening itself, and its load hook still
    // runs just once.
    EXPECT_EQ(Open(kA)->hooks, "load opening open ");
    driver.Wait(2);
    EXPECT_TRUE(preloader->IsPreloaded(UIPageID::NetWorkWaitingPop));
}

TEST_F(PagesTest, StayTimeCountsOnlyOnTopAndFiresOnceForEachOpening) {
    AuthorProbe(kA, "Panel");
    AuthorProbe(kB, "Popup");
    int fired = 0;
    ui->AddListenerPageStay(kA, "hint", 1, {this, [&] { ++fired; }});
    Open(kA);
    driver.Wait(0.8);
    Open(kB);
    driver.Wait(2);
    // Being covered sets the count back to 0 instead of pausing it, so the 0.8 seconds from before
    // are lost.
    EXPECT_EQ(ui->GetPageStayTime(kA), 0);
    EXPECT_EQ(fired, 0);

    ui->ClosePage(kB, false);
    driver.Wait(3);
    EXPECT_NEAR(ui->GetPageStayTime(kA), 3, 0.05);
    // Three seconds on top are three times the listener's delay of one second, but it fires once
    // per opening. Opening the page again, even without closing it, arms it anew.
    EXPECT_EQ(fired, 1);
    Open(kA);
    driver.Wait(1.1);
    EXPECT_EQ(fired, 2);
}

TEST_F(PagesTest, AnActionForTheMainScreenWaitsUntilItIsUncovered) {
    AuthorProbe(UIPageID::MainPage, "Panel");
    AuthorProbe(kA, "Popup");
    AuthorProbe(kB, "Popup");
    Open(UIPageID::MainPage);
    Open(kA);
    Open(kB);
    int runs = 0;
    ui->AddMainPageTopEvent({this, [&] { ++runs; }});
    EXPECT_TRUE(AccountManager::Instance()->IsNeedAppPop());
    ui->ClosePage(kB, false);
    // One popup still covers the main page, so the action has to wait for the second close.
    EXPECT_EQ(runs, 0);
    ui->ClosePage(kA, false);
    EXPECT_EQ(runs, 1);
    Open(kA)->Close(false);
    // The action is used up after its run; uncovering the main page once more does not repeat it.
    EXPECT_EQ(runs, 1);
}

TEST_F(PagesTest, TheCommonPopupReportsTheButtonThatWasTapped) {
    std::vector<bool> answers;
    const Callback<bool> record{this, [&](bool answer) { answers.push_back(answer); }};
    for (const char* button : {"btnOk", "btnClose", "btnCancel"}) {
        ui->OpenPage<CommonPop>(UIPageID::CommonPop)->OnCommonPop("Dismiss the cook?", "Yes", "No", record, "Staff");
        driver.Wait(kSettle);
        driver.Tap(button);
        EXPECT_FALSE(ui->IsPageOpen(UIPageID::CommonPop));
    }
    // Three taps give only two answers: btnOk reports true, and just one of the other two buttons
    // reports false. All three close the page.
    EXPECT_THAT(answers, ElementsAre(true, false));

    UiUtilities::CommonPopSingle("Done.", {}, "Shop");
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Shows("Done.") && driver.Locate("btnOk"));
    EXPECT_FALSE(driver.Locate("btnCancel") || driver.Locate("btnClose"));
}

TEST_F(PagesTest, TheWaitingPopupGivesUpByItself) {
    Time::SetScale(0);
    const auto page = ui->OpenPage(UIPageID::NetWorkWaitingPop);
    // The limit lies between 19.5 and 20.5 seconds and runs in real time, as the time scale is 0.
    driver.Wait(19.5);
    EXPECT_TRUE(ui->IsPageOpen(page->ID()));
    driver.Wait(1);
    EXPECT_FALSE(page->Object().IsActiveSelf());
}

TEST_F(PagesTest, TimeTexts) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "00:00:00", "0s"},    {180, "00:03:00", "3m"},     {185, "00:03:05", "3m 5s"},
        {7200, "02:00:00", "2h"}, {7205, "02:00:05", "2h 0m"}, {86399, "23:59:59", "23h 59m"},
        {-5, "00:00:0-5", "-5s"}};
    for (const auto& [seconds, clock, brief] : cases) {
        // The brief text shows at most the two largest units. 180 drops its zero seconds and gives
        // "3m", but 7205 still has five seconds left and so keeps the zero minutes: "2h 0m".
        EXPECT_EQ(UIManager::GetTimeString(seconds), clock);
        EXPECT_EQ(UIManager::GetCDStringRemoveZero(seconds), brief);
    }
    LanguageManager::ChangeLanguageTo(DefaultLanguage::Chinese_Simplified);
    // 7385 seconds are 2 hours, 3 minutes and 5 seconds; the seconds fall away as the third unit,
    // and the unit names follow the chosen language.
    EXPECT_EQ(UiUtilities::GetCDStringRemoveZero(7385), "2小时 3分");
}

} // namespace

} // namespace Gaolwick
