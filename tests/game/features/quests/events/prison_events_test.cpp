/*
 * Plays prison events through a running game: how they are drawn, how they reach an actor, what
 * their page pays and what ends them. A test usually admits prisoners, starts an event through the
 * manager's debug call, then taps the page or moves the clock and asks whether the event is still
 * running. An event can be started before it is shown, and opening its page is a third step, so
 * the fixture's helpers wait for these stages in order. Manager and account are shared singletons,
 * and some checks restart the game to see what was saved.
 */
#include "game/prison/inmates/prisoners_fixture.h"

#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/ui/inspect.h"
#include "game/commerce/ad_mgr.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/event_rules.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/time/update_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {
namespace {

using testing::UnorderedElementsAre;

constexpr int kJarOfCoins = 1; // At work: cash for a video, or less cash at once.
constexpr int kFight = 3;
constexpr int kFileInBun = 4;   // On patrol.
constexpr int kSpoonTunnel = 5; // The feather, or a little experience.
constexpr int kFeather = 3104;

// Only the weight is set; the other fields keep their defaults. Draw returns pointers into the
// vector it is given, so a test that compares them must keep the vector in a variable.
std::vector<PrisonEventInfo> EventsWeighing(std::initializer_list<int> weights) {
    std::vector<PrisonEventInfo> events;
    for (const int weight : weights)
        events.emplace_back().Weight = weight;
    return events;
}

class PrisonEventsTest : public PrisonersFixture {
protected:
    static PrisonEventManager& Events() { return *PrisonEventManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }

    /// Shows the event on anybody, and opens it.
    void Open(int id) {
        // Set before the event starts, so that later waits are measured at normal speed.
        AppUtil::ScaleTime(1);
        Events().StartEventDebug(id, true);
        Focus();
    }

    // Needs an event that is already running, and returns once its page is open.
    void Focus() {
        Events().FocusEvent();
        game.Until("PrisonEventPage");
    }

    /// Starts the event as soon as somebody does what it needs, and slows the game down.
    void StartOnItsActor(int id) {
        // Polled: while nobody is doing what the event needs, the start leaves nothing running and
        // the next poll tries again.
        const auto start = [&] {
            Events().StartEventDebug(id, false);
            return Events().IsTriggerEvent();
        };
        game.WaitUntil(start, "an actor for the event", 30);
        AppUtil::ScaleTime(1);
    }

    // A fight needs fighters, hence the two prisoners. Started is not yet shown, so after the
    // start this also waits for IsEventShowed().
    void StartFight() {
        Admit();
        Admit();
        SetClock(16);
        StartOnItsActor(kFight);
        game.WaitUntil([] { return Events().IsEventShowed(); }, "the first blow", 20);
    }
};

TEST_F(PrisonEventsTest, TheDrawIsWeightedNeverRepeatsAndEndsWhenNothingIsLeft) {
    const std::vector<PrisonEventInfo> few = EventsWeighing({0, 5, -3, 1});
    // Four are asked for but two come back: the weights 0 and -3 can never be drawn, and neither 5
    // nor 1 is drawn twice.
    EXPECT_THAT(EventRules::Draw(few, 4), UnorderedElementsAre(&few[1], &few[3]));
    EXPECT_TRUE(EventRules::Draw(EventsWeighing({0, 0}), 2).empty());

    int heavy = 0;
    for (int i = 0; i < 600; ++i)
        heavy += EventRules::Draw(few, 1).at(0) == &few[1];
    // Weight 5 of a total of 6 gives 600 * 5 / 6 = 500 expected draws. The standard deviation is
    // about 9, so a margin of 40 hardly ever fails by chance.
    EXPECT_NEAR(heavy, 500, 40);
    EXPECT_EQ(EventRules::Experience(2, 1.5f, 10), 30);
    // 1 * 0.25 * 10 is 2.5 and must give 3, so cutting off the fraction would fail here.
    EXPECT_EQ(EventRules::Experience(1, 0.25f, 10), 3);
}

TEST_F(PrisonEventsTest, TheFixedListComesFirstAndAnIgnoredEventRunsOut) {
    const PrisonEventConfig& config = PrisonEventConfig::Instance();
    Admit();
    game.Wait(8);
    EXPECT_FALSE(Events().IsTriggerEvent()) << "Today's share has been had";

    // One minute short of the refresh hour, so that the wait carries the clock over it. The pool
    // stays empty because the fixed list is not used up yet.
    SetClock(config.EventFreshHour - 1, 59);
    game.Wait(1);
    EXPECT_TRUE(Events().EventWaitForTrigger().empty());
    // The first of the list comes to a prisoner at his meal, which he fetches from the kitchen's window first.
    SetClock(9, 20);
    game.WaitUntil([] { return Events().IsEventShowed(); }, "the first event", 60);
    AppUtil::ScaleTime(1);
    EXPECT_EQ(Events().RunningEventInfo()->Id, config.EventFixedList.front());

    // The two waits straddle the countdown: one second before its end the event still shows, one
    // second after it is gone.
    game.Wait(config.EventCountDownSecond - 1);
    ASSERT_TRUE(Events().IsEventShowed());
    // Taken while the event runs, because he is asked after its end whether he has been let go.
    const auto actor = Events().EventActor();
    game.Wait(2);
    EXPECT_FALSE(Events().IsTriggerEvent());
    EXPECT_FALSE(actor->IsInEventFocus());
    EXPECT_TRUE(game.Shows("blown over"));
    Restart();
    // An event that nobody answered still counts: the list moves on by one, the day's tally rises
    // by one, and both survive the restart.
    EXPECT_EQ(Account().FixedEventIndex(), 1);
    EXPECT_EQ(Account().FixedEventCompletedToday(), 1);
}

TEST_F(PrisonEventsTest, AfterTheFixedListEachNightDrawsAPool) {
    const PrisonEventConfig& config = PrisonEventConfig::Instance();
    // Moves the saved index past the fixed list without playing its events; only then does the
    // refresh hour fill the pool.
    while (PrisonEventManager::IsEventFixed())
        Account().AddFixedEventIndex();
    SetClock(config.EventFreshHour - 1, 59);
    game.WaitUntil([] { return !Events().EventWaitForTrigger().empty(); }, "the pool", 5);
    // Counted before anybody is admitted, since an event that starts leaves the pool.
    const int drawn = static_cast<int>(Events().EventWaitForTrigger().size());
    EXPECT_THAT(
        drawn, testing::AllOf(testing::Ge(config.EventFreshAmount.first), testing::Le(config.EventFreshAmount.second)));

    Admit();
    game.WaitUntil([] { return Events().IsTriggerEvent(); }, "a random event", 400);
    EXPECT_THAT(Events().EventWaitForTrigger(), testing::Not(testing::Contains(Events().RunningEventInfo())));
}

TEST_F(PrisonEventsTest, AnEventEndsWithItsActorsActivityOrHisStay) {
    PrisonerController& prisoner = Admit();
    StartOnItsActor(kJarOfCoins);
    game.Wait(2);
    ASSERT_TRUE(Events().IsEventShowed());
    SetClock(14, 1);
    // Takes him away from the work the event was started on, which must end it well before its
    // countdown would.
    prisoner.PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
    game.Wait(0.5);
    EXPECT_FALSE(Events().IsTriggerEvent());

    // The second way to end: the event runs on the only prisoner, who is then removed. The
    // reference to him must not be used after that.
    Events().StartEventDebug(kSpoonTunnel, true);
    Manager().DestroyPrisoner(prisoner);
    Admit();
    game.Wait(0.1);
    EXPECT_FALSE(Events().IsTriggerEvent()) << "The newcomer has his body, but not his troubles";
}

TEST_F(PrisonEventsTest, ReadingHoldsThePrisonAndAChoicePaysWhatItShowsOnce) {
    Admit();
    Open(kJarOfCoins);
    const float timeLeft = Events().EventTimeLeft();
    game.Wait(2);
    // Compared exactly, because the countdown must stand still while the page is open, not merely
    // run slower.
    EXPECT_EQ(Events().EventTimeLeft(), timeLeft);
    EXPECT_FALSE(UpdateManager::Instance()->IsAiSimulation());

    // Closing the page is no choice: the event goes on, and the main page's button opens it again.
    game.Tap("closeButton");
    game.Until("MainPage");
    game.Tap("prisonEventButton");
    game.Until("PrisonEventPage");

    const int expectedCash = Cash() + Events().BigCashCacheB();
    EXPECT_TRUE(game.Shows(Engine::Format("+{0}", Events().BigCashCacheB())));
    // The position is kept so that the second tap lands on the same spot even when the first has
    // already begun to close the page. Both taps together must pay once.
    const Engine::Vec2 choice = game.Require("choiceB");
    game.TapAt(choice);
    game.TapAt(choice);
    game.Until("MainPage");
    EXPECT_EQ(Cash(), expectedCash);
    EXPECT_FALSE(Events().IsTriggerEvent());
    EXPECT_TRUE(UpdateManager::Instance()->IsAiSimulation());
}

// The sheet is as wide as a portrait screen, under the event's actor in the middle: a wide window shows the prison
// beside it rather than stretching its choices across the screen.
TEST_F(PrisonEventsTest, TheSheetKeepsAPortraitWidthInAWideWindow) {
    Admit();
    Open(kJarOfCoins);
    const Engine::Vec2 before = game.Host().screenSize;
    for (const Engine::Vec2 size :
         {Engine::Vec2(720, 1280), Engine::Vec2(1080, 2340), Engine::Vec2(1500, 900), Engine::Vec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        // Gives the layout time to follow the new screen size before it is measured.
        game.Wait(0.3);
        const Engine::Rect sheet = UIManager::Instance()
                                       ->GetPage(UIPageID::PrisonEventPage)
                                       ->Object()
                                       .FindDescendant("Sheet")
                                       ->GetComponent<Engine::RectTransform>()
                                       ->ScreenRect();
        // On a narrow screen the sheet takes the full width; on a wide one it stops at the design
        // width times the current scale.
        EXPECT_NEAR(sheet.Width(), std::min(size.x, Engine::Screen::kDesignSize.x * Engine::Screen::Scale()), 0.5f);
        EXPECT_NEAR(sheet.Center().x, size.x / 2, 0.5f);
        EXPECT_NEAR(sheet.min.y, 0, 0.5f);
    }
    game.Host().screenSize = before;
}

TEST_F(PrisonEventsTest, AVideoChoiceIsGreyedOnlyWhileThereIsNoVideo) {
    game.WaitUntil([] { return !AdMgr::Instance()->HasRewardVideo(); }, "a gap in the videos", 300);
    Open(kFileInBun);
    // Goes by what can be pressed at this moment, so a choice that is drawn but greyed counts as
    // absent.
    const auto canPress = [](std::string_view name) {
        return std::ranges::any_of(Engine::Inspect::PressableControls(),
                                   [&](const auto& seen) { return seen.object->Name() == name; });
    };
    EXPECT_FALSE(canPress("choiceA"));
    EXPECT_TRUE(canPress("choiceB"));

    // A ticket stands in for the video: with one in hand, choiceA pays its cash and 5 gems at the
    // tap itself, so nothing is waited for before the checks.
    Account().AddAdTicket(1);
    Open(kFileInBun);
    const int gems = Account().Gem();
    const int expectedCash = Cash() + Events().BigCashCacheA();
    game.Tap("choiceA");
    EXPECT_EQ(Cash(), expectedCash);
    EXPECT_EQ(Account().Gem(), gems + 5);
}

// The page follows the video's readiness as it changes, even while the game stands still under a guide: a choice that
// looks ready plays its video at the first tap, and one that cannot looks so.
TEST_F(PrisonEventsTest, AVideoChoiceLooksAsReadyAsItsVideoIsWhileTheGameIsPaused) {
    const auto canPress = [](std::string_view name) {
        return std::ranges::any_of(Engine::Inspect::PressableControls(),
                                   [&](const auto& seen) { return seen.object->Name() == name; });
    };
    game.WaitUntil([] { return AdMgr::Instance()->HasRewardVideo(); }, "a video", 300);
    Open(kFileInBun);
    ASSERT_TRUE(canPress("choiceA"));
    AppUtil::PauseGame(PauseGameCause::Tutorial);
    game.WaitUntil([] { return !AdMgr::Instance()->HasRewardVideo(); }, "a gap in the videos", 300);
    // Time for the page to notice the change. A new video may arrive meanwhile, so the check below
    // applies only if there is still none.
    game.Wait(0.5);
    if (!AdMgr::Instance()->HasRewardVideo()) {
        EXPECT_FALSE(canPress("choiceA")) << "The choice looks ready while its video is not";
    }
    // Names the same cause as the pause above, so that the pause does not outlast the test.
    AppUtil::StartGame(PauseGameCause::Tutorial);
}

TEST_F(PrisonEventsTest, AMissingInstrumentIsOfferedForAVideoAndThenUsed) {
    Admit();
    // Adding the negative of the present count leaves none: with 3 in stock it adds -3.
    Account().AddTortureInstrumentCount(kFeather, -Account().GetTortureInstrumentState(kFeather).Count);
    Account().AddAdTicket(1);
    Open(kSpoonTunnel);
    game.Tap("choiceA");
    // Declining the offered instrument only closes the offer; the event must still be there to
    // choose from again.
    game.Tap("videoPenaltyCloseButton2");
    game.Wait(0.5);
    ASSERT_TRUE(Events().IsTriggerEvent());

    const int reward = Events().GetExpNumber(2);
    const int exp = Account().OfficerExp();
    game.Tap("choiceA");
    game.Tap("videoPenaltySkipAdButton");
    game.WaitUntil([] { return !Events().IsTriggerEvent(); }, "the penalty to end the event", 30);
    // At least the reward, since other experience may come in during the wait.
    EXPECT_GE(Account().OfficerExp(), exp + reward);
    // The instrument got for the ticket is used up by the penalty, so the count is back at 0.
    EXPECT_EQ(Account().GetTortureInstrumentState(kFeather).Count, 0);
}

TEST_F(PrisonEventsTest, AFightEndsOnceThoughItsFightersEndItToo) {
    StartFight();
    int ends = 0;
    // The listener holds a local variable by reference and is registered under the manager, so it
    // has to be removed before the test returns.
    Messages::OnPrisonEventEnd.AddListener(&Manager(), [&] { ++ends; });
    const int index = Account().FixedEventIndex();
    Focus();
    game.Tap("choiceB");
    game.Wait(0.5);
    EXPECT_EQ(ends, 1);
    // A second end would show here as well, as a step of 2 that skips an event of the fixed list.
    EXPECT_EQ(Account().FixedEventIndex(), index + 1);
    EXPECT_FALSE(Manager().IsFight());
    EXPECT_FALSE(game.IsOpen("PrisonEventPage"));
    Messages::OnPrisonEventEnd.RemoveListeners(&Manager());
}

TEST_F(PrisonEventsTest, AFightWithoutFightersEndsAtOnceAndAMoveEndsAnyEvent) {
    // Nobody has been admitted, so the fight finds no one and must not stay behind as a running
    // event.
    Events().StartEventDebug(kFight, false);
    EXPECT_FALSE(Events().IsTriggerEvent());

    Open(kFileInBun);
    // Leaves with the page still open, so the move must also restart the simulation that reading
    // had stopped.
    game.EnterPrison(2);
    EXPECT_FALSE(Events().IsTriggerEvent());
    EXPECT_TRUE(UpdateManager::Instance()->IsAiSimulation());
}

} // namespace
} // namespace Gaolwick
