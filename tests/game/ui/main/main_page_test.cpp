/*
 * Plays the hub page and its top bar in a running game and checks what a player would see. A test
 * sets up a state through managers, broadcast messages or presses, waits for timers and
 * animations, then reads texts, rectangles and hits back from the scene. The feed tests send their
 * lines through one message, and the layout tests resize the host's screen and compare screen
 * rectangles, whose y grows upwards. A test that resizes puts the old size back at its end. The
 * waits are part of what is tested: many checks fall just before or just after something is due to
 * change.
 */
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/inspect.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/pages/quest_finish_panel.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/root/cheats.h"
#include "game/root/game_manager.h"
#include "game/ui/main/feed/main_page_info_area.h"
#include "game/ui/main/fly_item.h"
#include "game/ui/main/hub_rules.h"
#include "game/ui/main/main_page.h"
#include "hub_fixture.h"

namespace Gaolwick {
namespace {

using testing::ElementsAre;
constexpr UIPageID kMain = UIPageID::MainPage;
constexpr UIPageID kBar = UIPageID::MainInfoBarPage;
/// The least size of a word in a wide window, in pixels.
constexpr float kReadable = 15;

class MainPageTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The feed tests compare the whole feed with exact lists, so they start from the state
        // after this message, which has to follow the base set-up.
        Messages::MainPageClear.Broadcast();
    }

    // The id selects the tip's cooldown and is not its place in the feed: a tip with id 71 is
    // listed with priority -1, as one with id -1 is.
    static void SendTip(std::string text, int id) {
        Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageTextData>(std::move(text), id));
    }
    static void SendCash(int amount, int priority) {
        Messages::OnMainPageInfo.Broadcast(
            std::make_shared<MainPageResourceData>(MainPageResourceType::Cash, amount, "Cash", priority));
    }
    // Gives the priorities in the order in which the feed holds its items, without sorting them,
    // so that a comparison with a list also checks the feed's own sorting.
    static std::vector<int> FeedPriorities() {
        std::vector<int> priorities;
        for (const auto& item : Part(kMain, "Tutorial_InfoAreaUi").GetComponent<MainPageInfoArea>()->Items())
            priorities.push_back(item->Priority);
        return priorities;
    }
    static Engine::Rect RectOf(const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    // Climbs from the object through its parents. The climb starts at the object itself, so an
    // object counts as within itself.
    static bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& page) {
        for (const Engine::SceneObject* up = &object; up; up = up->Parent().Get())
            if (up == &page)
                return true;
        return false;
    }
    static std::size_t IconsOut() {
        return FlyItemManager::Instance()->Object().GetComponentsInChildren<FlyItem>().size();
    }
};

TEST_F(MainPageTest, FeedLinesAreSortedStayThreeRealSecondsAndLetTouchesThrough) {
    // Game time runs four times as fast here. Lines timed by it would be gone after 0.75 real
    // seconds, and the check after 2.9 seconds would find none.
    AppUtil::ScaleTime(4);
    // Sent as 5, -1, 3 and expected as -1, 3, 5, so the order of sending cannot pass for sorting.
    SendCash(-300, 5);
    SendTip("Mind the goose", -1);
    SendCash(1200, 3);
    game.Wait(2.9);
    EXPECT_THAT(FeedPriorities(), ElementsAre(-1, 3, 5));
    EXPECT_TRUE(game.Shows("+1200") && game.Shows("-300") && game.Shows("Mind the goose"));
    // With all three lines still up, a touch at this point must find no object.
    EXPECT_FALSE(Engine::Inspect::HitTest({60, 1100}).object);
    game.Wait(0.5);
    EXPECT_THAT(FeedPriorities(), ElementsAre());
}

TEST_F(MainPageTest, EachTipHasItsOwnCooldownWhichOutlastsTheFeed) {
    for (const int id : {71, 71, 72, -1, -1})
        SendTip("Tip", id);
    // Five tips are sent and four stay: the second 71 meets the cooldown of the first, 72 has one
    // of its own, and -1 may be repeated at once.
    EXPECT_EQ(FeedPriorities().size(), 4u);

    // Reopening the page empties the feed but not the cooldowns, which the level manager keeps, so
    // 71 is still refused.
    UIManager::Instance()->ClosePage(kMain, false);
    UIManager::Instance()->OpenPage(kMain);
    SendTip("Again", 71);
    EXPECT_THAT(FeedPriorities(), ElementsAre());

    // Cuts the remaining cooldown to a tenth of a second instead of waiting it out. The next wait
    // of 0.2 seconds then lets it run off.
    GameLevelManager::Instance()->InfoCdDic[71].TimeCount = 0.1f;
    game.Wait(0.2);
    SendTip("Again", 71);
    EXPECT_THAT(FeedPriorities(), ElementsAre(-1));
}

TEST_F(MainPageTest, TheCarriageLineStaysUntilItsMinuteHasPassed) {
    SetClock(23, 50);
    // Thirty minutes from 23:50 is 24:20, so the due time lies past midnight: at 0:05 the line
    // must show 15 minutes, and at 0:21 it is one minute too late.
    Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPagePrisonInData>(30));
    // Longer than the three seconds that other feed lines last, to show that this one does not go
    // by that timer.
    game.Wait(4);
    SetClock(0, 5);
    EXPECT_TRUE(game.Shows("00:15"));
    SetClock(0, 21);
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Next carriage"));
}

TEST_F(MainPageTest, TheDutyDoneNoticeHidesNeitherTheFeedNorAButton) {
    Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPagePrisonInData>(30));
    UIManager::Instance()->OpenPage<QuestFinishPanel>(UIPageID::QuestFinishPanel)->SetData("Raise the Bunk to Lv. 2");
    game.Wait(0.6);
    // Both must be on the screen before their rectangles are compared. Otherwise the empty
    // intersections below would prove nothing.
    ASSERT_TRUE(game.Shows("Next carriage in") && game.Shows("Raise the Bunk to Lv. 2"));

    const Engine::Rect notice = RectOf(Part(UIPageID::QuestFinishPanel, "InfoCanvasGroup"));
    EXPECT_TRUE(notice.Intersection(RectOf(Part(kMain, "Tutorial_InfoAreaUi"))).IsEmpty());
    for (const auto& button : UIManager::Instance()->GetPage(kMain)->Object().GetComponentsInChildren<Engine::Button>())
        EXPECT_TRUE(notice.Intersection(RectOf(button->Object())).IsEmpty()) << button->Object().Name();
}

// A window turned to landscape and back, or started in any shape: every control of the hub and its top bar lies whole
// on the screen.
TEST_F(MainPageTest, EveryControlOfTheHubStaysOnTheScreenInAnyWindowShape) {
    Cheats::BuildEverything();
    game.Wait(1);
    // Put back at the end. The checks in the loop are EXPECTs, which do not leave the function, so
    // a failure still reaches that last line.
    const Engine::Vec2 before = game.Host().screenSize;
    for (const Engine::Vec2 size :
         {Engine::Vec2(1240, 700), Engine::Vec2(1280, 720), Engine::Vec2(720, 1280), Engine::Vec2(360, 640),
          Engine::Vec2(1080, 2340), Engine::Vec2(700, 700), Engine::Vec2(2560, 600), Engine::Vec2(558, 993)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        // Gives the pages time to arrange themselves for the new size before anything is measured.
        game.Wait(0.3);
        const Engine::Rect screen{Engine::Vec2(0), size};
        int seen = 0;
        for (const UIPageID id : {kMain, kBar})
            for (const auto& button : ScreenAreas::ButtonsOf(UIManager::Instance()->GetPage(id)->Object())) {
                const Engine::Rect rect = button->Rectangle().ScreenRect();
                // The rectangles are upright, so the lowest and the highest corner on the screen
                // mean that the whole control is.
                EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button->Object().Name();
                ++seen;
            }
        // Guards against a loop that passes because it found no controls.
        EXPECT_GE(seen, 10);
    }
    game.Host().screenSize = before;
}

// A page keeps the height of a portrait screen, which leaves its words small in a wide window. The hub and its top bar
// are drawn larger there, arranged for the room that leaves them: their words can be read and no control lies over
// another. A tall window's panel then stands below the bar rather than over its counters.
TEST_F(MainPageTest, AWideWindowShowsTheHubLargeEnoughToReadAndTallWindowsBelowItsBar) {
    Cheats::BuildEverything();
    // Brings up the allowance button, which is otherwise hidden, so that it takes part in the
    // overlap checks.
    Messages::OnAllowanceRefresh.Broadcast(true);
    game.Wait(1);
    const Engine::Vec2 before = game.Host().screenSize;
    for (const Engine::Vec2 size : {Engine::Vec2(1240, 700), Engine::Vec2(1280, 720), Engine::Vec2(1024, 768),
                                    Engine::Vec2(1920, 1080), Engine::Vec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        game.Wait(0.3);
        int words = 0;
        for (const UIPageID id : {kMain, kBar}) {
            const Engine::SceneObject& page = UIManager::Instance()->GetPage(id)->Object();
            for (const auto& seen : Engine::Inspect::VisibleTexts()) {
                if (!IsWithin(*seen.object, page))
                    continue;
                const auto& rect = *seen.object->GetComponent<Engine::RectTransform>();
                // Turns the font size from the label's units into pixels by the ratio of drawn to
                // own height. A size of 20 in a label 40 units high and drawn 30 pixels high gives
                // 15, just enough.
                EXPECT_GE(seen.fontSize * rect.ScreenRect().Height() / rect.Height(), kReadable) << seen.text;
                ++words;
            }
        }
        EXPECT_GE(words, 10);

        // Holds controls of the hub and the bar together, so that one of the page is also compared
        // with one of the bar. Inactive ones are left out, since they may share a place with what
        // is shown.
        std::vector<const Engine::SceneObject*> controls;
        for (const UIPageID id : {kMain, kBar})
            for (const auto& button : ScreenAreas::ButtonsOf(UIManager::Instance()->GetPage(id)->Object()))
                if (button->Object().IsActiveInHierarchy())
                    controls.push_back(&button->Object());
        for (const Engine::SceneObject* one : controls)
            for (const Engine::SceneObject* other : controls)
                if (one < other && !IsWithin(*one, *other) && !IsWithin(*other, *one)) {
                    EXPECT_TRUE(RectOf(*one).Intersection(RectOf(*other)).IsEmpty())
                        << one->Name() << " and " << other->Name();
                }
    }

    game.Host().screenSize = {1280, 720};
    // Opens the tall window at the landscape size set above, where there is the least height for
    // both the bar and the panel.
    Press("btnSchedule");
    const Engine::SceneObject& schedule = UIManager::Instance()->GetPage(UIPageID::SchedulePage)->Object();
    // The roof's upper edge serves as the top of the window: the lower edge of each button and
    // word of the bar has to be at or above it.
    const float roofTop = RectOf(*schedule.FindDescendant("Roof")).max.y;
    const Engine::SceneObject& bar = UIManager::Instance()->GetPage(kBar)->Object();
    for (const auto& button : ScreenAreas::ButtonsOf(bar))
        EXPECT_GE(RectOf(button->Object()).min.y, roofTop) << button->Object().Name();
    for (const auto& seen : Engine::Inspect::VisibleTexts())
        if (IsWithin(*seen.object, bar)) {
            EXPECT_GE(seen.screenRect.min.y, roofTop) << seen.text;
        }
    // Making room for the bar must not push the panel out at the bottom of the screen.
    EXPECT_GE(RectOf(*schedule.FindDescendant("Panel")).min.y, 0);
    game.Host().screenSize = before;
}

// The speed-up's warnings stand by the dial while it is held, where they hide none of the hub's buttons or captions.
TEST_F(MainPageTest, ThePowerTipsOfTheHeldDialCoverNoOtherControl) {
    Cheats::BuildEverything();
    Messages::OnAllowanceRefresh.Broadcast(true);
    game.Wait(1);
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    const Engine::SceneObject& page = UIManager::Instance()->GetPage(kMain)->Object();
    const Engine::SceneObject& tip = *page.FindDescendant("PowerTip");
    // The outer object here is either the page or the tip. The second use keeps the tip's own
    // words from being reported as covered by the tip.
    const auto isWithin = [](const Engine::SceneObject& object, const Engine::SceneObject& outer) {
        for (const Engine::SceneObject* up = &object; up; up = up->Parent().Get())
            if (up == &outer)
                return true;
        return false;
    };
    const Engine::Vec2 before = game.Host().screenSize;
    const Engine::Vec2 dial = game.Require("Tutorial_AccelerationButton");
    // The finger stays down through both warnings and all the resizing, because the tips show
    // while the dial is held. The point is the dial's place at the first screen size.
    Engine::Input::Instance().Press(0, dial);
    for (const char* warning : {"running low", "Out of power"}) {
        // The power drains while the dial is held, so the low warning is awaited before the empty
        // one. Swapping the two would let the first pass unseen.
        game.WaitUntil([&] { return game.Shows(warning); }, warning, 40);
        for (const Engine::Vec2 size :
             {Engine::Vec2(720, 1280), Engine::Vec2(450, 800), Engine::Vec2(720, 1560), Engine::Vec2(1280, 720)}) {
            SCOPED_TRACE(testing::Message() << warning << " " << size.x << "x" << size.y);
            game.Host().screenSize = size;
            game.Wait(0.3);
            const Engine::Rect bubble = rectOf(tip);
            for (const UIPageID id : {kMain, kBar})
                for (const auto& button : ScreenAreas::ButtonsOf(UIManager::Instance()->GetPage(id)->Object()))
                    if (button->Object().IsActiveInHierarchy()) {
                        EXPECT_TRUE(bubble.Intersection(rectOf(button->Object())).IsEmpty()) << button->Object().Name();
                    }
            for (const auto& seen : Engine::Inspect::VisibleTexts())
                if (isWithin(*seen.object, page) && !isWithin(*seen.object, tip)) {
                    EXPECT_TRUE(bubble.Intersection(seen.screenRect).IsEmpty()) << seen.text;
                }
        }
        // The size goes back before the next warning is awaited, so that the held point and the
        // dial's place agree again.
        game.Host().screenSize = before;
        game.Wait(0.3);
    }
    Engine::Input::Instance().Release(0, dial);
}

// Where the hub is drawn larger, a window is drawn as large as the room below the bar allows, up to the hub's own size:
// a short one's words read as the hub's do, and a tall one still lies whole below the bar. A tall window shows both at
// the pages' size.
TEST_F(MainPageTest, AWideWindowDrawsAPageAsLargeAsTheRoomBelowTheBarAllows) {
    Cheats::BuildEverything();
    game.Wait(1);
    const Engine::Vec2 before = game.Host().screenSize;
    // Pixels to one of the panel's units.
    const auto drawnAt = [&](const Engine::SceneObject& panel) {
        // Drawn height over own height: a panel of 600 units that covers 900 pixels is drawn at
        // 1.5.
        return RectOf(panel).Height() / panel.GetComponent<Engine::RectTransform>()->Height();
    };
    const struct {
        const char* button;
        UIPageID page;
        const char* closeButton;
        // Chooses the rule for a wide window: a short page must have readable words, a tall one
        // must merely be drawn no smaller than the pages' scale.
        bool isShort;
    } pages[] = {{"btnSetting", UIPageID::SettingsPage, "closeBtn", true},
                 {"btnStatistics", UIPageID::StatisticsPage, "closeButton", false}};
    for (const Engine::Vec2 size : {Engine::Vec2(1280, 720), Engine::Vec2(1500, 900), Engine::Vec2(1024, 768),
                                    Engine::Vec2(2560, 1080), Engine::Vec2(720, 1280), Engine::Vec2(1080, 2340)}) {
        game.Host().screenSize = size;
        game.Wait(0.3);
        // The hub's own zoom decides what counts as wide, so the test follows the rule that the
        // pages are laid out by and needs no aspect ratio of its own.
        const bool isWide = HubRules::HubZoom(size.x, size.y) > 1;
        // The lower edge of the bar's panel, measured anew for each size since the bar changes
        // with the window.
        const float barBottom =
            RectOf(*UIManager::Instance()->GetPage(kBar)->Object().FindDescendant("mainPanel")).min.y;
        for (const auto& [button, id, closeButton, isShort] : pages) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << button);
            Press(button);
            const Engine::SceneObject& page = UIManager::Instance()->GetPage(id)->Object();
            const Engine::SceneObject& panel = *page.FindDescendant("Panel");
            const Engine::Rect roof = RectOf(*panel.FindDescendant("Roof"));
            // The roof may stand out beyond the panel, so the window's extent is the box around
            // both: the smaller of the two minima and the larger of the two maxima, taken
            // separately in x and y.
            const Engine::Rect whole{glm::min(RectOf(panel).min, roof.min), glm::max(RectOf(panel).max, roof.max)};
            EXPECT_GE(whole.min.y, 0);
            // In a wide window the bar's lower edge is the ceiling, otherwise the top of the
            // screen. Half a pixel is allowed for rounding.
            EXPECT_LE(whole.max.y, (isWide ? barBottom : size.y) + 0.5f);
            EXPECT_GE(whole.min.x, 0);
            EXPECT_LE(whole.max.x, size.x);
            if (!isWide) {
                EXPECT_FLOAT_EQ(drawnAt(panel), Engine::Screen::Scale());
            } else if (isShort) {
                for (const auto& seen : Engine::Inspect::VisibleTexts())
                    if (IsWithin(*seen.object, page)) {
                        const auto& rect = *seen.object->GetComponent<Engine::RectTransform>();
                        EXPECT_GE(seen.fontSize * rect.ScreenRect().Height() / rect.Height(), kReadable) << seen.text;
                    }
            } else {
                EXPECT_GE(drawnAt(panel), Engine::Screen::Scale());
            }
            // A tap finds the controls where they are drawn.
            Press(closeButton);
            // Also needed by the next round, which presses a button of the hub that an open page
            // could cover.
            EXPECT_FALSE(UIManager::Instance()->IsPageOpen(id));
        }
    }
    game.Host().screenSize = before;
}

TEST_F(MainPageTest, LosingTheOnlyCookRaisesTheCrewHintUntilAnotherIsHired) {
    Admit();
    StaffService::Of(PrisonOfficialType::Cook)->Layoff();
    game.Wait(0.6);
    EXPECT_EQ(TextOf(kMain, "textOfficers"), "2");
    // The bubble is shown and hidden by its scale, 1 or 0, so its active flag would tell nothing
    // here.
    EXPECT_EQ(Part(kMain, "animOfficerHintBubble").LocalScale().x, 1);
    EXPECT_TRUE(game.Shows("Hire more"));

    ASSERT_TRUE(StaffService::Of(PrisonOfficialType::Cook)->Recruit(true));
    game.Wait(0.6);
    EXPECT_EQ(Part(kMain, "animOfficerHintBubble").LocalScale().x, 0);
}

TEST_F(MainPageTest, TheCrewHintIsThatOfThePrisonWhichHasBeenEntered) {
    // Waits before it reads, so that the hint has caught up with the last change and its animation
    // has ended. Any scale above 0 counts as shown.
    const auto isHinting = [this] {
        game.Wait(0.6);
        return Part(kMain, "animOfficerHintBubble").LocalScale().x > 0;
    };
    StaffService::Of(PrisonOfficialType::Cook)->Layoff();
    ASSERT_TRUE(isHinting());
    // The second prison does not lack a cook, so a hint that was simply kept from the first would
    // fail here. Going back shows that the first one's lack was not forgotten.
    game.EnterPrison(2);
    EXPECT_FALSE(isHinting());
    game.EnterPrison(1);
    EXPECT_TRUE(isHinting());
}

TEST_F(MainPageTest, ThePressureBubbleComesAndGoesWithTheAveragePressure) {
    PrisonerController& prisoner = Admit();
    // The switching point lies between 0.73 and 0.77. The repeated 0.73 shows that the bubble also
    // goes again.
    for (const auto& [pressure, isShown] : {std::pair{0.73f, false}, {0.77f, true}, {0.73f, false}}) {
        // The attributes hold the complement of the pressure: 0.77 is stored as 0.23.
        prisoner.Record->Attributes.SetPercentage(1 - pressure);
        game.Wait(1);
        EXPECT_EQ(Part(kMain, "animPrisonerHintBubble").IsActiveSelf(), isShown) << pressure;
    }
}

TEST_F(MainPageTest, TheReleaseButtonIsThereWhileSomebodyWaits) {
    PrisonerController& prisoner = Admit();
    EXPECT_FALSE(game.Locate("prisonReleaseBtn"));
    EndTerm(prisoner);
    game.WaitUntil([&] { return game.Locate("prisonReleaseBtn").has_value(); }, "the release button", 10);
    EXPECT_EQ(TextOf(kMain, "prisonReleaseText"), "1");
    Press("prisonReleaseBtn");

    prisoner.StartReleaseMove();
    // Leaves time for the reward to reach the bar, whose counters are compared with the account
    // below.
    game.Wait(4);
    EXPECT_FALSE(game.Locate("prisonReleaseBtn"));
    EXPECT_EQ(TextOf(kBar, "textMoney"), std::to_string(Cash()));
    // The text has the form of experience over requirement, so the slash is part of the prefix.
    // Without it, 12 would also match 120.
    EXPECT_THAT(TextOf(kBar, "textExp"),
                testing::StartsWith(std::to_string(AccountManager::Instance()->OfficerExp()) + "/"));
}

TEST_F(MainPageTest, TheQuestScrollShowsTheRunningQuestAndPaysForAFinishedOne) {
    const auto quests = QuestManager::Instance();
    const auto first = quests->CurrentQuest();
    EXPECT_EQ(TextOf(kMain, "questButtonText"), first->QuestDescription());
    EXPECT_FALSE(Part(kMain, "Tutorial_QuestHandUi").IsActiveSelf());
    // The hand points only after a delay, which is why it has to be inactive in the check just
    // before this.
    game.WaitUntil([] { return Part(kMain, "Tutorial_QuestHandUi").IsActiveSelf(); }, "the hand to point", 30);

    Cheats::BuildEverything();
    Admit();
    // Recounts the quests' progress before the completion is announced, so that the page finds a
    // finished quest when the message arrives.
    quests->UpdateAllQuestData();
    Messages::OnQuestComplete.Broadcast();
    EXPECT_TRUE(Part(kMain, "objRedDot").IsActiveSelf());
    const int cashBefore = Cash();
    Press("questButton");
    EXPECT_GT(IconsOut(), 0u);
    // The cash is credited by the press itself: it has already risen while the icons are still on
    // their way.
    EXPECT_GT(Cash(), cashBefore);
    EXPECT_NE(quests->CurrentQuest(), first);
}

TEST_F(MainPageTest, EveryQuestFitsOnTheScroll) {
    for (const PrisonQuestInfo& info : TableManager::TbQuest().DataList()) {
        // Puts each quest's wording from the table on the real label, so a text too long for the
        // scroll is found without playing up to that quest.
        Part(kMain, "questButtonText").GetComponent<Engine::Text>()->SetText(QuestData(info).QuestDescription());
        // Each overflow is added as a failure of its own and the loop goes on, so one run names
        // all the texts that do not fit.
        for (const auto& label : Engine::Inspect::OverflowingTexts())
            ADD_FAILURE() << label.text;
    }
}

TEST_F(MainPageTest, TheEventBellCountsDownTurnsUrgentAndGoes) {
    const auto events = PrisonEventManager::Instance();
    Admit();
    events->StartEventDebug(1, true);
    game.WaitUntil([&] { return game.Locate("prisonEventButton").has_value(); }, "the bell", 5);
    EXPECT_FALSE(Part(kMain, "eventWaitTimeUi").IsActiveSelf());
    game.WaitUntil([&] { return events->EventTimeLeft() < 8.5f; }, "the time to run short");
    // The time is rounded up: with a little under 8.5 seconds left the bell reads 00:09, where
    // rounding to the nearest would give 00:08.
    EXPECT_EQ(TextOf(kMain, "prisonEventTimeText"), "00:09");
    EXPECT_TRUE(Part(kMain, "eventWaitTimeUi").IsActiveSelf());
    // Longer than the 8.5 seconds that were left at most, so the event runs out by itself.
    game.Wait(9);
    EXPECT_FALSE(game.Locate("prisonEventButton"));
}

// The bell and the release button each keep a place of their own: neither moves as the other comes, and they do not
// meet. The release button takes touches over all that is seen of it, its caption and its count too.
TEST_F(MainPageTest, TheBellAndTheReleaseButtonKeepTheirPlacesAndTheButtonIsPressedWhereverItIsSeen) {
    const auto rectOf = [](std::string_view name) {
        return Part(kMain, name).GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    const auto events = PrisonEventManager::Instance();
    Admit();
    // A second prisoner, whose term is ended below to bring up the release button, while the first
    // stays in.
    PrisonerController& leaving = Admit();
    // The bell alone, then again beside the release button.
    events->StartEventDebug(1, true);
    game.WaitUntil([&] { return game.Locate("prisonEventButton").has_value(); }, "the bell", 5);
    // Lets the bell come to rest, since a rectangle taken during its entrance would make it seem
    // to have moved later.
    game.Wait(0.5);
    const Engine::Rect bell = rectOf("prisonEventButton");
    // The event is ended so that the release button comes without the bell. The bell then has to
    // find its old place beside it.
    events->EndEvent(true);
    EndTerm(leaving);
    game.WaitUntil([&] { return game.Locate("prisonReleaseBtn").has_value(); }, "the release button", 10);
    events->StartEventDebug(1, true);
    game.WaitUntil([&] { return game.Locate("prisonEventButton").has_value(); }, "the bell again", 5);
    game.Wait(0.5);
    const Engine::Rect release = rectOf("prisonReleaseBtn");
    EXPECT_LT(glm::distance(rectOf("prisonEventButton").min, bell.min), 0.5f) << "The bell moved";
    // Compares with the bell's first rectangle, which stands for the present one too, as the check
    // above has shown that it did not move.
    EXPECT_TRUE(release.Intersection(bell).IsEmpty());
    const Engine::RectTransform& button = *Part(kMain, "prisonReleaseBtn").GetComponent<Engine::RectTransform>();
    // The caption and the count may reach beyond the button's own rectangle, so each is tried at
    // its four corners.
    for (const std::string_view seen : {"Text", "Badge"}) {
        const Engine::Rect part =
            Part(kMain, "prisonReleaseBtn").FindDescendant(seen)->GetComponent<Engine::RectTransform>()->ScreenRect();
        for (const Engine::Vec2 corner :
             {part.min, part.max, Engine::Vec2(part.min.x, part.max.y), Engine::Vec2(part.max.x, part.min.y)})
            EXPECT_TRUE(button.IsTouchedAt(glm::mix(part.Center(), corner, 0.98f))) << seen;
    }
}

TEST_F(MainPageTest, OnlyWhatIsOnOfferCanBePressed) {
    for (const char* hidden : {"dispatchButton", "allowanceButton"})
        EXPECT_FALSE(game.Locate(hidden)) << hidden;
    for (const char* shown : {"shopButton", "noAdsButton", "SignInButton", "onlineRewardEntry"})
        EXPECT_TRUE(game.Locate(shown)) << shown;
    Messages::OnAllowanceRefresh.Broadcast(true);
    game.Wait(0.5);
    EXPECT_TRUE(game.Locate("allowanceButton"));
    // The offer is also recorded in the game manager, not just shown by the page.
    EXPECT_TRUE(GameManager::Instance()->IsAllowanceShow);
}

TEST_F(MainPageTest, TheRebellionBannerFollowsItsStages) {
    Messages::OnStartRebellion.Broadcast();
    EXPECT_TRUE(game.Shows("are rising"));
    Messages::OnStartRebellionCountdown.Broadcast();
    EXPECT_TRUE(game.Shows("Put down") && !game.Shows("are rising"));
    // The banner belongs to the prison where the rebellion is, so entering another one has to take
    // it down.
    game.EnterPrison(2);
    EXPECT_FALSE(game.Shows("Put down"));
}

TEST_F(MainPageTest, ANewTipGetsItsFullTime) {
    const auto page = UIManager::Instance()->GetPage<MainPage>(kMain);
    page->Tip("First");
    // The second tip comes while the first still has time left. Two seconds later the first one's
    // timer would have run out, but the second must still show. Three seconds after its own start
    // it is gone.
    game.Wait(2);
    page->Tip("Second");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Second"));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Second"));
}

TEST_F(MainPageTest, TheCounterRollsOnlyWhenTheCoinsHaveLanded) {
    const std::string before = TextOf(kBar, "textMoney");
    // The account is paid first, yet the bar keeps its old text until the flight's last argument,
    // called on landing, announces the cash.
    AccountManager::Instance()->AddCurrLevelCash(2000);
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, {300, 300}, 2000, &FlyItemManager::AnnounceCash);
    game.Wait(0.8);
    // 2000 lies in the band from 1501 to 3000, which flies as ten icons.
    EXPECT_EQ(IconsOut(), 10u);
    EXPECT_EQ(TextOf(kBar, "textMoney"), before);
    game.Wait(3);
    EXPECT_EQ(IconsOut(), 0u);
    EXPECT_EQ(TextOf(kBar, "textMoney"), std::to_string(Cash()));
}

TEST_F(MainPageTest, CoinsFadeWhileTheyCrossTheFeedsLinesOnly) {
    SendCash(1200, 3);
    SendTip("Next carriage in 0:30", -1);
    game.Wait(0.3);
    std::vector<Engine::Rect> lines;
    for (const auto& image : Part(kMain, "Tutorial_InfoAreaUi").GetComponentsInChildren<Engine::Image>())
        if (image->Object().Name() == "Pill")
            lines.push_back(image->Rectangle().ScreenRect());
    // Must stop the test if it fails, because the first line is used by index below.
    ASSERT_EQ(lines.size(), 2u);

    // From under the feed to the cash counter, straight through the lines.
    const Engine::Vec2 from{lines[0].Center().x, lines[0].min.y - 200};
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, 3000);
    int faded = 0;
    int clear = 0;
    // Sixty steps of a sixtieth cover one second of the flight, with each visible icon checked at
    // every step.
    for (int frame = 0; frame < 60; ++frame) {
        game.Wait(1.0 / 60);
        for (const auto& icon : FlyItemManager::Instance()->Object().GetComponentsInChildren<Engine::Image>()) {
            // Asks the same kind of question for each icon and step: does its rectangle touch a
            // line at this moment? The expected alpha follows from that, without a transition
            // between the two values.
            const bool isOver = !ScreenAreas::IsClear(icon->Rectangle().ScreenRect(), lines);
            EXPECT_FLOAT_EQ(icon->Alpha(), isOver ? kFlightAlphaOverPages : 1) << "frame " << frame;
            ++(isOver ? faded : clear);
        }
    }
    // Both cases must have occurred more than ten times. Otherwise icons that missed the lines, or
    // stayed over them, would pass.
    EXPECT_GT(faded, 10);
    EXPECT_GT(clear, 10);
}

TEST_F(MainPageTest, IconsHiddenAtALevelEntryAreNotReusedBeforeTheirFlightEnds) {
    const auto flights = FlyItemManager::Instance();
    int landed = 0;
    flights->FlyFromScreenPoint(FlyItemType::Gem, {300, 300}, 1, {flights, [&] { ++landed; }});
    game.Wait(0.5);
    // Hides the icons in mid-flight without ending the flight: its landing is still to be
    // reported.
    flights->OnEnterGameLevelPre();
    EXPECT_TRUE(flights->Object().GetComponentsInChildren<Engine::Image>().empty());

    flights->FlyFromScreenPoint(FlyItemType::Gem, {300, 300}, 1, {flights, [&] { ++landed; }});
    game.Wait(0.7);
    // At 1.2 seconds the first flight has landed and the second, 0.7 seconds old, has not. Had the
    // second taken over the hidden icons, the first landing would have disturbed them, and fewer
    // than five might be left.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(flights->Object().GetComponentsInChildren<Engine::Image>().size(), 5u);
    game.Wait(0.5);
    // The counter is captured by reference, so both flights have to land before the test returns,
    // which this last wait sees to.
    EXPECT_EQ(landed, 2);
}

TEST_F(MainPageTest, TheTopBarFollowsTheClockAndTheRank) {
    SetClock(10, 59);
    // Set one minute before the hour, so that the bar has to change by the running clock and not
    // just by the setting of it.
    game.WaitUntil([] { return TextOf(kBar, "textTimeWord").ends_with(" 11:00"); }, "the next minute", 5);
    EXPECT_EQ(TextOf(kBar, "textStage"), "Meal");
    // The bar fills with the share of the stage that has passed, and 11:00 is the middle of this
    // one.
    EXPECT_FLOAT_EQ(FillOf(kBar, "imageProgressCurrent"), 0.5f);

    AccountManager::Instance()->AddExp(100000);
    AccountManager::Instance()->AddOfficerPrisonerMoralize(1000);
    // Earning the promotion only announces it. The title below changes once the level has been
    // raised.
    EXPECT_TRUE(game.Shows("Promotion!"));
    AccountManager::Instance()->LevelUp();
    EXPECT_EQ(TextOf(kBar, "textGrade"), "Head Turnkey");
}

} // namespace
} // namespace Gaolwick
