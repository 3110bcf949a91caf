// Official business, reached from a prison event and played by touches alone: won plainly and with a video, lost,
// paused and continued, retried after a video, given up and left, for each of the three games. The game's objects
// are only read.
#include "engine/render/camera.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/play_cards/play_cards_level.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/features/official_business/spot_it/spot_it_level.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/prisoners_fixture.h"

#include <algorithm>
#include <functional>

namespace Gaolwick {
namespace {

constexpr int kBuriedJarEvent = 1;
constexpr int kTunnelsEvent = 21;
constexpr int kCardsEvent = 22;
constexpr int kInspectionEvent = 23;
constexpr int kJailerMole = 4;

class OfficialBusinessJourney : public PrisonersFixture {
protected:
    static OfficialBusinessManager& Host() { return *OfficialBusinessManager::Instance(); }
    static PrisonEventManager& Events() { return *PrisonEventManager::Instance(); }
    /// The running game, if it is of that kind.
    template <class Game>
    static Engine::Ref<Game> Current() {
        return Host().CurrentGameLevel() ? Host().CurrentGameLevel()->GetComponent<Game>() : nullptr;
    }
    static Engine::Ref<WhackMoleLevel> Level() { return Current<WhackMoleLevel>(); }
    static Engine::Ref<PlayCardsLevel> Table() { return Current<PlayCardsLevel>(); }
    static Engine::Ref<SpotItLevel> Inspection() { return Current<SpotItLevel>(); }
    static int Exp() { return AccountManager::Instance()->OfficerExp(); }

    /// How a test takes up a game from its event, plays it well, and waits for its settlement.
    struct Way {
        std::function<void()> enter, win, settle;
    };

    /// Meets the quarrel over the rooms, and looks at them.
    void EnterTheInspection() {
        TakeUpTheEvent(kInspectionEvent);
        game.WaitUntil([] { return Inspection() && Inspection()->GamePhase() == SpotIt::Phase::Playing; },
                       "the opening to end", 10);
    }

    /// Taps every difference of the lower picture, one after the other.
    void FindEverything() {
        while (Inspection() && Inspection()->GamePhase() == SpotIt::Phase::Playing) {
            game.Tap("SpotItSourceButton");
            game.Wait(0.3);
        }
    }

    /// Taps a corner of the lower picture, where nothing changed, until the time is gone.
    void TapWhereNothingChanged() {
        const Engine::Vec2 middle = *game.Locate("BgButton");
        while (Inspection() && Inspection()->GamePhase() == SpotIt::Phase::Playing) {
            game.TapAt(middle + Engine::Vec2(-300, -180));
            game.Wait(0.2);
        }
    }

    void UntilInspectionSettled() {
        game.WaitUntil(
            [] {
                return Inspection() &&
                       Inspection()->GameUi()->Settlement()->SettlementState == WhackMoleSettlementState::Waiting;
            },
            "the settlement panel", 20);
        game.Wait(0.5);
        EXPECT_FALSE(game.Locate("PauseButton")) << "The end of a game covers its pause button";
    }

    /// Meets the event, and takes up its game.
    void TakeUpTheEvent(int eventId) {
        AppUtil::ScaleTime(1);
        if (Manager().PrisonerCount() == 0)
            Admit();
        Events().StartEventDebug(eventId, true);
        Events().FocusEvent();
        game.Until("PrisonEventPage");
        game.Tap("choiceA");
        game.WaitUntil([] { return static_cast<bool>(Host().CurrentGameLevel()); }, "the game", 10);
    }

    /// Meets the tunnels in the yard, and takes the mallet to them.
    void EnterFromTheEvent() {
        TakeUpTheEvent(kTunnelsEvent);
        game.WaitUntil([] { return Level() && Level()->CanWhackMole(); }, "the opening to end", 10);
    }

    /// Draws up to nine, then stands, until the hand is settled.
    void PlayAHand() {
        game.WaitUntil(
            [this] {
                const Engine::Ref<PlayCardsLevel> table = Table();
                if (!table || !table->GameUi)
                    return false;
                if (table->GameUi->Settlement()->SettlementState == PlayCardsSettlementState::Waiting)
                    return true;
                if (table->IsWaitingForPlayer() && game.Locate("ContinueTakeCardBtn"))
                    game.Tap(table->PlayerScore <= 8 ? "ContinueTakeCardBtn" : "StopTakeCardBtn");
                return false;
            },
            "the hand to be settled", 60);
        game.Wait(0.5);
        EXPECT_FALSE(game.Locate("PauseButton")) << "The end of a game covers its pause button";
    }

    /// Taps every digger that is up, and never a jailer, until time is up or down to `secondsLeft`.
    void PlayWell(float secondsLeft = 0) {
        game.WaitUntil(
            [this, secondsLeft] {
                const Engine::Ref<WhackMoleLevel> level = Level();
                if (!level || !level->CanWhackMole() || level->Countdown() < secondsLeft)
                    return true;
                for (const HoleState& hole : level->Holes()) {
                    const Engine::Ref<Mole> mole = hole.CurrentMole;
                    if (mole && (mole->State == MoleState::Stay || mole->State == MoleState::Up) &&
                        mole->Row().Id != kJailerMole)
                        TapHole(hole);
                }
                return false;
            },
            "the time to run out", 80);
    }

    void TapHole(const HoleState& hole) {
        const Engine::Vec3 point = Engine::Camera::Main()->WorldToScreenPoint(hole.Pos);
        game.TapAt({point.x, point.y});
    }

    void UntilSettled() {
        game.WaitUntil(
            [] {
                return Level() && Level()->GameUi()->Settlement()->SettlementState == WhackMoleSettlementState::Waiting;
            },
            "the settlement panel", 80);
        game.Wait(0.5);
        EXPECT_FALSE(game.Locate("PauseButton")) << "The end of a game covers its pause button";
    }

    void WatchTheVideo() {
        game.Wait(0.4);
        game.Tap("getVideoReward");
    }

    /// Once a game is over its pause button stays hidden all the way out, under the cover and as it lifts.
    void UntilBackInThePrison(bool isOver = true) {
        bool showsPause = false;
        game.WaitUntil(
            [&] {
                const Engine::Ref<OfficialBusinesLevelPage> page =
                    UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
                showsPause = showsPause || (page && page->PauseButton->Object().IsActiveInHierarchy());
                return Host().State == OfficialBusinesState::Activation;
            },
            "the way out", 10);
        EXPECT_TRUE(!isOver || !showsPause) << "The way out of a game that is over shows its pause button";
        game.Until("MainPage");
        EXPECT_FALSE(game.IsOpen("OfficialBusinesLevelPage"));
        EXPECT_EQ(Host().State, OfficialBusinesState::Activation);
        EXPECT_FALSE(Host().CurrentGameLevel());
        EXPECT_FALSE(Events().IsTriggerEvent()) << "The game ends its prison event";
    }

    void Pause() {
        game.Tap("PauseButton");
        game.Until("OfficialBusinesLevelPausePage");
    }

    /// Pauses, holds that the game's clock stands still while paused, and continues: after `afterwards` it runs again.
    void PauseAndContinue(const std::function<float()>& countdown, double afterwards) {
        Pause();
        const float before = countdown();
        game.Wait(2);
        EXPECT_EQ(countdown(), before) << "The clock stands still while paused";
        game.Tap("ContinueButton");
        game.Wait(afterwards);
        EXPECT_LT(countdown(), before);
    }

    void LeaveFromThePause() {
        Pause();
        game.Tap("LeaveButton");
        UntilBackInThePrison(false);
    }

    void PlayToAWin(const Way& way) {
        way.enter();
        way.win();
        way.settle();
    }

    /// Wins a game and takes its plain reward.
    void WinAndTake(const Way& way) {
        PlayToAWin(way);
        game.Tap("SettlementGetBtn");
        UntilBackInThePrison();
    }

    /// Wins a game and takes its reward for a video, which pays more than the plain win's `plainExp`.
    void WinWithAVideo(const Way& way, int plainExp) {
        const int before = Exp();
        PlayToAWin(way);
        game.Tap("SettlementAdBtn");
        WatchTheVideo();
        UntilBackInThePrison();
        EXPECT_GT(Exp() - before, plainExp) << "The video doubles the game's own share";
    }

    /// Takes up a game and leaves it from the pause page: nothing is paid.
    void EnterAndLeave(const Way& way) {
        const int before = Exp();
        way.enter();
        LeaveFromThePause();
        EXPECT_EQ(Exp(), before);
    }
};

// A game taken up from the list of official business while a prison event waits on its prisoner is not that event's:
// its settlement shows and pays the game's own reward, not the event's, won or lost, and leaving the game ends the
// event as ever.
TEST_F(OfficialBusinessJourney, AGameFromTheListIsNotTheEventsThatWaits) {
    Admit();
    /// Takes up a game from the list; the event comes near the game's end, so that its bell is still up when the game
    /// is settled.
    const auto settleWithTheEventWaiting = [this](bool isWon) {
        Host().StartEnterGame(Host().GetRandomEvent(OfficialEventType::WhackMole));
        game.WaitUntil([] { return Level() && Level()->CanWhackMole(); }, "the opening to end", 10);
        if (isWon)
            PlayWell(5);
        else
            game.WaitUntil([] { return Level()->Countdown() < 5; }, "the game's last seconds", 80);
        Events().StartEventDebug(kBuriedJarEvent, true);
        game.WaitUntil([] { return Events().IsEventShowed(); }, "the event on its prisoner", 5);
        if (isWon)
            PlayWell();
        UntilSettled();
        ASSERT_TRUE(Events().IsTriggerEvent()) << "The event still waits when the game is settled";
    };

    settleWithTheEventWaiting(true);
    const std::vector<std::string> shown = game.Texts();
    int exp = Exp();
    const int cash = AccountManager::Instance()->CurrLevelCash();
    game.Tap("SettlementGetBtn");
    UntilBackInThePrison();
    const int gained = Exp() - exp;
    EXPECT_GT(gained, 0);
    EXPECT_TRUE(std::ranges::find(shown, std::to_string(gained)) != shown.end())
        << "The settlement shows the game's own experience";
    EXPECT_EQ(AccountManager::Instance()->CurrLevelCash(), cash) << "The event's cash is not paid";

    // Lost: no rewards are shown, the event's no more than the game's.
    settleWithTheEventWaiting(false);
    EXPECT_TRUE(game.Shows("They Got Away"));
    EXPECT_FALSE(game.Shows("Rewards"));
    exp = Exp();
    game.Tap("SettlementExitBtn");
    UntilBackInThePrison();
    EXPECT_EQ(Exp(), exp);
}

TEST_F(OfficialBusinessJourney, TheTunnelsAreWonLostPausedRetriedAndLeft) {
    const Way tunnels{[this] { EnterFromTheEvent(); }, [this] { PlayWell(); }, [this] { UntilSettled(); }};
    // Won: the game's own reward and the event's both come.
    const int exp = Exp();
    const int cash = Cash();
    EnterFromTheEvent();
    EXPECT_TRUE(game.IsOpen("OfficialBusinesLevelPage"));
    EXPECT_TRUE(Host().IsProcessing());
    PlayWell();
    UntilSettled();
    EXPECT_GE(Level()->Score(), Level()->TargetScore());
    EXPECT_TRUE(game.Shows("Well Done, Warden!"));
    game.Tap("SettlementGetBtn");
    game.Tap("SettlementGetBtn"); // A second press pays nothing more.
    UntilBackInThePrison();
    EXPECT_GT(Exp(), exp);
    EXPECT_GT(Cash(), cash) << "The prison event's cash";
    const int plainExp = Exp() - exp;

    // Lost, paused on the panel's way, retried after a video, and given up.
    EnterFromTheEvent();
    PauseAndContinue([] { return Level()->Countdown(); }, 1);
    const Engine::Ref<WhackMoleLevel> first = Level();
    UntilSettled();
    EXPECT_TRUE(game.Shows("They Got Away"));
    game.Tap("SettlementRetryBtn");
    WatchTheVideo();
    game.WaitUntil([&] { return Level() && Level() != first && Level()->CanWhackMole(); }, "a fresh game", 30);
    EXPECT_EQ(Level()->Score(), 0);
    EXPECT_TRUE(Events().IsTriggerEvent()) << "A retry keeps the event";
    const int beforeExit = Exp();
    UntilSettled();
    game.Tap("SettlementExitBtn");
    UntilBackInThePrison();
    EXPECT_EQ(Exp(), beforeExit) << "A lost game pays nothing";

    // Won with a video: the reward comes twice over.
    WinWithAVideo(tunnels, plainExp);

    // Left from the pause page: nothing is paid, and the next game starts unpaused.
    EnterAndLeave(tunnels);
    EnterFromTheEvent();
    const float countdown = Level()->Countdown();
    game.Wait(1);
    EXPECT_LT(Level()->Countdown(), countdown);
    LeaveFromThePause();

    // A restart, and a move to another prison, right after a game are clean.
    Restart();
    EXPECT_EQ(Host().State, OfficialBusinesState::Activation);
    WinAndTake(tunnels);
    game.EnterPrison(2);
    EXPECT_FALSE(Host().CurrentGameLevel());
    EXPECT_TRUE(Host().EnterRandomGame(OfficialEventType::PlayCards)) << "The games go on in the next prison";
    game.WaitUntil([] { return Table() && Table()->IsWaitingForPlayer(); }, "a hand in the next prison", 20);
}

TEST_F(OfficialBusinessJourney, TheInspectionIsWonLostPausedRetriedAndLeft) {
    const Way inspection{[this] { EnterTheInspection(); }, [this] { FindEverything(); },
                         [this] { UntilInspectionSettled(); }};
    // Paused and continued during the opening, then won: the game's own reward and the event's both come.
    const int exp = Exp();
    const int cash = Cash();
    TakeUpTheEvent(kInspectionEvent);
    game.WaitUntil([] { return Inspection() && Inspection()->GamePhase() == SpotIt::Phase::Opening; }, "the opening",
                   10);
    Pause();
    game.Wait(1);
    game.Tap("ContinueButton");
    game.Wait(0.3);
    ASSERT_EQ(Inspection()->GamePhase(), SpotIt::Phase::Opening);
    EXPECT_EQ(Inspection()->Countdown(), Inspection()->MaxCountdown()) << "The clock waits for the opening";
    game.WaitUntil([] { return Inspection()->GamePhase() == SpotIt::Phase::Playing; }, "the game", 10);
    FindEverything();
    UntilInspectionSettled();
    EXPECT_TRUE(Inspection()->IsAllSourceFound());
    EXPECT_TRUE(game.Shows("Nothing Escapes You!"));
    EXPECT_TRUE(game.Shows("differences, with"));
    game.Tap("SettlementGetBtn");
    UntilBackInThePrison();
    EXPECT_GT(Exp(), exp);
    EXPECT_GT(Cash(), cash) << "The prison event's cash";
    const int plainExp = Exp() - exp;

    // Paused while playing; lost by wrong taps, retried after a video, lost again and given up.
    EnterTheInspection();
    game.Tap("SpotItSourceButton");
    PauseAndContinue([] { return Inspection()->Countdown(); }, 0.5);
    const Engine::Ref<SpotItLevel> first = Inspection();
    TapWhereNothingChanged();
    UntilInspectionSettled();
    EXPECT_EQ(first->Score(), 1);
    EXPECT_TRUE(game.Shows("Some Went Unnoticed"));
    EXPECT_TRUE(game.Shows("with 1 of"));
    game.Tap("SettlementRetryBtn");
    WatchTheVideo();
    game.WaitUntil(
        [&] { return Inspection() && Inspection() != first && Inspection()->GamePhase() == SpotIt::Phase::Playing; },
        "a fresh game", 30);
    EXPECT_EQ(Inspection()->Score(), 0);
    EXPECT_GT(Inspection()->Countdown(), Inspection()->MaxCountdown() - 2) << "A retry starts with the whole time";
    EXPECT_TRUE(Events().IsTriggerEvent()) << "A retry keeps the event";
    const int beforeExit = Exp();
    TapWhereNothingChanged();
    UntilInspectionSettled();
    game.Tap("SettlementExitBtn");
    UntilBackInThePrison();
    EXPECT_EQ(Exp(), beforeExit) << "A lost game pays nothing";

    // Won with a video: the reward comes twice over.
    WinWithAVideo(inspection, plainExp);

    // Left from the pause page: nothing is paid.
    EnterAndLeave(inspection);

    // A restart right after a game, and a move to another prison right after the next, are clean.
    WinAndTake(inspection);
    Restart();
    EXPECT_EQ(Host().State, OfficialBusinesState::Activation);
    WinAndTake(inspection);
    game.EnterPrison(2);
    EXPECT_FALSE(Host().CurrentGameLevel());
    EXPECT_TRUE(Host().EnterRandomGame(OfficialEventType::SpotIt)) << "The games go on in the next prison";
    game.WaitUntil([] { return Inspection() && Inspection()->GamePhase() == SpotIt::Phase::Playing; },
                   "a game in the next prison", 20);
    game.Tap("SpotItSourceButton");
    EXPECT_EQ(Inspection()->Score(), 1);
}

// The table stands in the middle of the window, and so do the rows of cards on it: the deck and the rule stay between
// the rows' ends however wide or narrow the window is, and the portrait, the scores, the names and the buttons keep
// their places beside the rows, as on a phone, rather than running off to the window's edges.
TEST_F(OfficialBusinessJourney, TheTableAndWhatIsAroundItStayTogetherInAnyWindow) {
    TakeUpTheEvent(kCardsEvent);
    game.WaitUntil([] { return Table() && Table()->IsWaitingForPlayer(); }, "the first turn", 20);
    const Engine::Ref<Engine::SceneObject> screen(&Table()->GameUi->Object());
    ASSERT_TRUE(screen);
    const auto rectOf = [&](const char* name) {
        const Engine::Ref<Engine::SceneObject> part = screen->FindDescendant(name);
        EXPECT_TRUE(part) << name;
        return part ? part->GetComponent<Engine::RectTransform>()->ScreenRect() : Engine::Rect{};
    };
    // Each part beside a row, and its corner's distance from the row's first card, in widths of a card.
    struct Beside {
        const char* part;
        const char* slot;
        Engine::Vec2 portrait{0};
    };
    std::vector<Beside> besides;
    for (const char* part : {"NpcPortrait", "Bubble", "NpcScore", "NpcName"})
        besides.push_back({part, "NpcSlot1"});
    for (const char* part : {"PlayerScore", "PlayerName", "PlayerTurnBtnUi"})
        besides.push_back({part, "PlayerSlot1"});
    const auto offset = [&](const Beside& beside) {
        const Engine::Rect slot = rectOf(beside.slot);
        return (rectOf(beside.part).min - slot.min) / slot.Size().x;
    };
    const Engine::Vec2 before = game.Host().screenSize;
    for (const Engine::Vec2 size : {Engine::Vec2(720, 1280), Engine::Vec2(1000, 700), Engine::Vec2(1280, 720),
                                    Engine::Vec2(360, 640), Engine::Vec2(450, 800)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        game.Wait(0.2);
        const Engine::Rect table{{rectOf("NpcSlot1").min.x, 0}, {rectOf("NpcSlot5").max.x, size.y}};
        for (const char* part : {"Deck", "Rule"}) {
            const Engine::Rect shown = rectOf(part);
            EXPECT_TRUE(table.Contains(shown.min) && table.Contains(shown.max)) << part;
        }
        for (Beside& beside : besides) {
            const Engine::Vec2 now = offset(beside);
            if (size == Engine::Vec2(720, 1280))
                beside.portrait = now;
            EXPECT_NEAR(now.x, beside.portrait.x, 0.02) << beside.part;
            EXPECT_NEAR(now.y, beside.portrait.y, 0.02) << beside.part;
        }
    }
    game.Host().screenSize = before;
    game.Wait(0.2);
}

// The box that ends a hand stands clear of the dealer's cards, which tell why it was won or lost, in any window.
TEST_F(OfficialBusinessJourney, TheBoxThatEndsAHandLeavesTheDealersCardsInSight) {
    TakeUpTheEvent(kCardsEvent);
    PlayAHand();
    const Engine::SceneObject& screen = Table()->GameUi->Object();
    const auto rectOf = [&](const char* name) {
        const Engine::Ref<Engine::SceneObject> part = screen.FindDescendant(name);
        EXPECT_TRUE(part) << name;
        return part ? part->GetComponent<Engine::RectTransform>()->ScreenRect() : Engine::Rect{};
    };
    const Engine::Vec2 before = game.Host().screenSize;
    for (const Engine::Vec2 size :
         {Engine::Vec2(720, 1280), Engine::Vec2(1280, 720), Engine::Vec2(450, 800), Engine::Vec2(720, 1560)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        game.Wait(0.2);
        const Engine::Rect panel = rectOf("Panel");
        const Engine::Rect roof = rectOf("Roof");
        const Engine::Rect box{glm::min(panel.min, roof.min), glm::max(panel.max, roof.max)};
        // Both totals, which the box's verdict compares, and the prisoner's cards.
        for (const char* part :
             {"NpcScore", "PlayerScore", "NpcSlot1", "NpcSlot2", "NpcSlot3", "NpcSlot4", "NpcSlot5"}) {
            if (!screen.FindDescendant(part)->IsActiveInHierarchy())
                continue;
            EXPECT_TRUE(box.Intersection(rectOf(part)).IsEmpty()) << part;
        }
    }
    game.Host().screenSize = before;
    game.Wait(0.2);
}

TEST_F(OfficialBusinessJourney, HandsOfCardsAreWonLostRetriedAndLeft) {
    int wins = 0;
    int losses = 0;
    int hands = 0;
    for (; hands < 12 && (wins < 2 || losses < 2); ++hands) {
        const int exp = Exp();
        const int cash = Cash();
        TakeUpTheEvent(kCardsEvent);
        if (hands == 0) {
            game.WaitUntil([] { return Table() && Table()->IsWaitingForPlayer(); }, "the first turn", 20);
            Pause();
            game.Tap("ContinueButton");
        }
        PlayAHand();
        const Engine::Ref<PlayCardsLevel> table = Table();
        const bool isWon = table->State == PlayCards::PlayCardsState::SettlementSuccess ||
                           table->State == PlayCards::PlayCardsState::SettlementSuccess_NpcBoom;
        EXPECT_EQ(isWon, table->NpcScore > 13 || (table->PlayerScore <= 13 && table->PlayerScore >= table->NpcScore));
        EXPECT_TRUE(game.Shows(isWon ? "A Fine Hand, Warden!" : "Old Qian Wins"));
        if (isWon) {
            game.Tap(wins++ == 0 ? "SettlementGetBtn" : "SettlementAdBtn");
            if (wins == 2)
                WatchTheVideo();
            UntilBackInThePrison();
            EXPECT_GT(Exp(), exp);
            EXPECT_GT(Cash(), cash) << "The prison event pays too";
        } else if (losses++ == 0) {
            game.Tap("SettlementRetryBtn");
            WatchTheVideo();
            game.WaitUntil([&] { return Table() && Table() != table; }, "a fresh hand", 20);
            EXPECT_EQ(Table()->PlayerScore, 0);
            PlayAHand();
            game.Tap(Table()->State >= PlayCards::PlayCardsState::SettlementFail_PlayerBoom ? "SettlementExitBtn"
                                                                                            : "SettlementGetBtn");
            UntilBackInThePrison();
        } else {
            game.Tap("SettlementExitBtn");
            UntilBackInThePrison();
            EXPECT_EQ(Exp(), exp) << "A lost hand pays nothing";
        }
    }
    EXPECT_GE(wins, 2);
    EXPECT_GE(losses, 2);
}

} // namespace
} // namespace Gaolwick
