/*
 * Checks official business, a set of three small games (whack-a-mole, spot-it and a card game)
 * entered from events, together with the rules they score by. The first tests call the pure rules
 * with values at their limits. The others run the host manager in the live game, where an entry
 * goes from the Activation state through a covering screen and an opening into play, and leaving
 * returns it to Activation. Many of them interrupt that path with a pause, an early exit or a late
 * video, and check that no clock, music, picture or reward carries on afterwards.
 */
#include "../../game_test.h"
#include "engine/assets/assets.h"
#include "engine/core/message.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/official_event_state.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/pages/official_business_page.h"
#include "game/features/official_business/play_cards/play_cards_level.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/features/official_business/spot_it/spot_it_level.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/features/official_business/whack_mole/mole.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {
namespace {

// The two tables are searched in opposite ways. Score bands run downward, and the last one whose
// bound lies above the score wins: 15 is below 30 and 20 but not below 10, so the factor is 1.0. A
// score that is below no bound also gets the last band, hence 0.5 for 30 and 99.
TEST(OfficialBusinessRulesTest, TheLastMatchingScoreBandAndTheFirstSpeedBandWin) {
    const std::vector<WhackMoleScoreParam> bands{{30, 1.5f}, {20, 1.0f}, {10, 0.5f}};
    for (const auto& [score, factor] :
         {std::pair{5.0f, 0.5f}, {15.0f, 1.0f}, {25.0f, 1.5f}, {30.0f, 0.5f}, {99.0f, 0.5f}})
        EXPECT_EQ(OfficialBusinessRules::WhackMoleScoreFactor(bands, score), factor) << score;
    // Speeds run upward, and the first bound that the time has not passed wins, the bound itself
    // included: 10 still gives 1 and 10.5 gives 1.5. Past the end of the table the last speed
    // stays.
    const std::vector<WhackMoleSpeedParam> speeds{{10, 1}, {20, 1.5f}};
    for (const auto& [time, speed] :
         {std::pair{0.0f, 1.0f}, {10.0f, 1.0f}, {10.5f, 1.5f}, {20.0f, 1.5f}, {60.0f, 1.5f}})
        EXPECT_EQ(OfficialBusinessRules::WhackMoleSpeed(speeds, time), speed) << time;
    // Part of a second counts as a whole one, so 61.2 shows as 62 seconds and zero appears only
    // when the time is really up. Negative times are held at zero.
    for (const auto& [seconds, shown] : {std::pair{61.2f, "01:02"}, {0.0f, "00:00"}, {-3.0f, "00:00"}, {9.0f, "00:09"}})
        EXPECT_EQ(FormatCountdown(seconds), shown) << seconds;
}

TEST(PlayCardsRulesTest, TheOpponentDrawsLessNearThirteenAndATieGoesToThePlayer) {
    // The values fit 0.01 x d x d + 0.105 x d, where d is the distance to 13. At 10, d is 3 and
    // the chance is 0.09 + 0.315 = 0.405. From 13 on it is 0, so the opponent stops drawing.
    const std::pair<int, float> odds[] = {{1, 1},       {6, 1},      {7, 0.99f},   {8, 0.775f}, {9, 0.58f},
                                          {10, 0.405f}, {11, 0.25f}, {12, 0.115f}, {13, 0},     {14, 0}};
    for (const auto& [score, p] : odds)
        EXPECT_NEAR(PlayCards::NpcTakeCardProbability(score, 1), p, 1e-4f) << score;
    EXPECT_NEAR(PlayCards::NpcTakeCardProbability(10, 2), 0.81f, 1e-4f);
    // The limit applies after the factor. At a score of 6 the formula gives 1.225, and times 0.82
    // that is still about 1.0045, so the result is 1. Limiting first would have given 0.82.
    EXPECT_EQ(PlayCards::NpcTakeCardProbability(6, 0.82f), 1) << "Limited to 1";

    using enum PlayCards::PlayCardsState;
    // A hand of 13 is the best, and 14 is already over. When both hands are over, the opponent's
    // counts and the player wins; so does a tie.
    const std::tuple<int, int, PlayCards::PlayCardsState> hands[] = {
        {12, 12, SettlementSuccess},        {13, 12, SettlementSuccess},         {5, 6, SettlementFail},
        {14, 3, SettlementFail_PlayerBoom}, {14, 14, SettlementSuccess_NpcBoom}, {3, 14, SettlementSuccess_NpcBoom},
        {13, 13, SettlementSuccess}};
    for (const auto& [player, npc, result] : hands)
        EXPECT_EQ(PlayCards::Result(player, npc), result) << player << " against " << npc;

    // Tags in angle brackets take no length, and each Chinese character counts as one, although it
    // fills several bytes in UTF-8. What remains is H, a, the exclamation mark, a space and two
    // characters.
    EXPECT_EQ(VisibleLength("<color=red>Ha</color>! 好牌"), 6);
}

TEST(SpotItRulesTest, TheClockTheBarsTheMarksAndTheRowsFollowTheScreen) {
    using namespace SpotIt;
    // This countdown rounds down, unlike the whack-a-mole one, so 65.9 shows as 65 seconds and the
    // last half second already reads 00:00.
    for (const auto& [seconds, shown] :
         {std::pair{65.9f, "01:05"}, {-2.0f, "00:00"}, {0.5f, "00:00"}, {600.0f, "10:00"}})
        EXPECT_EQ(SpotIt::FormatCountdown(seconds), shown) << seconds;
    const Engine::Vec3 bars = TimeBars(7.0f / 60, -5.0f / 60);
    EXPECT_FLOAT_EQ(bars.x, 7.0f / 60);
    EXPECT_FLOAT_EQ(bars.y, 12.0f / 60) << "The red part shows the time lost above the blue";
    EXPECT_EQ(bars.z, 0);
    // The width alone decides. A difference narrower than the least size gets a square of that
    // size, even if it was taller; one that is wide enough keeps both its sides, even with a
    // height below the least size.
    EXPECT_EQ(MarkSize({60, 200}, 90), Engine::Vec2(90, 90));
    EXPECT_EQ(MarkSize({120, 40}, 90), Engine::Vec2(120, 40));
    // A found difference settles inside its cell at the bottom, whichever of its sides is the longer.
    for (const auto& [difference, scale] :
         {std::pair{Engine::Vec2(200, 100), 0.35f}, {Engine::Vec2(40, 200), 0.35f}, {Engine::Vec2(100, 100), 0.7f}})
        EXPECT_FLOAT_EQ(LandingScale({100, 100}, difference, 0.7f), scale) << difference.x << " x " << difference.y;
    // The ratio is 1080 divided by the width. The height plays no part, so the two screens that
    // are 720 wide agree.
    for (const auto& [size, ratio] :
         {std::pair{Engine::Vec2(720, 1280), 1.5f}, {Engine::Vec2(720, 1600), 1.5f}, {Engine::Vec2(1440, 2560), 0.75f}})
        EXPECT_FLOAT_EQ(ScreenRatio(size), ratio) << size.x << " x " << size.y;
    // An odd number of cells puts the smaller half in the upper row, so 7 split into 3 and 4.
    EXPECT_EQ(UpperRowCount(7), 3);
    EXPECT_EQ(CountdownStep(2.5f), 1) << "A long frame takes one second only";
    EXPECT_FLOAT_EQ(CountdownStep(0.02f), 0.02f);
}

class OfficialBusinessTest : public GameTest {
protected:
    static OfficialBusinessManager& Host() { return *OfficialBusinessManager::Instance(); }
    // Gives an empty reference both when no game is running and when the running game is of
    // another kind. Waits call it again at each step, because the level appears some frames after
    // the entry was accepted.
    static Engine::Ref<WhackMoleLevel> Level() {
        return Host().CurrentGameLevel() ? Host().CurrentGameLevel()->GetComponent<WhackMoleLevel>() : nullptr;
    }

    // Time is set to its normal speed first, so the durations in the tests are not stretched or
    // shortened by a scale. The helper returns once the opening is over and holes can be hit.
    void Enter() {
        AppUtil::ScaleTime(1);
        ASSERT_TRUE(Host().EnterRandomGame(OfficialEventType::WhackMole));
        game.WaitUntil([] { return Level() && Level()->CanWhackMole(); }, "the opening", 10);
    }
    void UntilSettled() {
        // Nobody plays here, so the round has to run out by itself, which is why the limit is so
        // much longer than the others. The panel takes the player's choice once it is in its
        // Waiting state.
        game.WaitUntil(
            [] {
                return Level() && Level()->GameUi()->Settlement()->SettlementState == WhackMoleSettlementState::Waiting;
            },
            "the settlement", 80);
        game.Wait(0.5);
    }
};

TEST_F(OfficialBusinessTest, ARecordLoadsActivatedDropsWhatTheTablesLackAndSavesCopies) {
    GameRecord record;
    record.OfficialBusiness.IsActivation = false;
    record.OfficialBusiness.Chips = 7.5;
    // The first event is sound. The second names level 99 and the third priority row 4, neither of
    // which the tables have, so loading keeps one of the three.
    record.OfficialBusiness.EventStates = {{std::nullopt, 1, 1, 125.5f}, {std::nullopt, 1, 99, 10}, {4, 1, 1, 0}};
    record.OfficialBusiness.B_RoundOfficialEventIds = {2, 77};
    record.OfficialBusiness.IsB_Round = true;
    Host().Load(record);
    EXPECT_EQ(Host().State, OfficialBusinesState::Activation);
    ASSERT_EQ(Host().CurrentEvents.size(), 1u) << "A missing level row and a missing priority row are dropped";
    EXPECT_EQ(Host().CurrentEvents[0]->EventTimeout, 125.5f);
    // The saved order comes first: 2 stays in front, 77 is dropped, and the ids found in neither
    // list, 1 and 3, are added to the round that is under way. With a blank record that is round
    // A, as the end of the test shows.
    EXPECT_EQ(Host().B_RoundOfficialEventIds, (std::vector<int>{2, 1, 3})) << "Unknown ids go; the rest join B";
    EXPECT_TRUE(Host().A_RoundOfficialEventIds.empty());

    GameRecord saved;
    Host().Save(saved);
    EXPECT_TRUE(saved.OfficialBusiness.IsActivation);
    EXPECT_EQ(saved.OfficialBusiness.Version, OfficialBusinessRecordVersion::InitialVersion);
    EXPECT_EQ(saved.OfficialBusiness.Chips, 7.5);
    ASSERT_EQ(saved.OfficialBusiness.EventStates.size(), 1u);
    // Emptying the live list shows that the saved record has entries of its own. If the two shared
    // a list, a change made after saving would reach the record.
    Host().CurrentEvents.clear();
    EXPECT_EQ(saved.OfficialBusiness.EventStates.size(), 1u);

    Host().Load(GameRecord{});
    EXPECT_EQ(Host().A_RoundOfficialEventIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Host().Chips, 0);
}

TEST_F(OfficialBusinessTest, ChipsMoveOnlyByMoreThanATwentiethAndNeverBelowNothing) {
    int told = 0;
    Messages::OnOfficialBusinessChipChange.AddListener(&Host(), [&](double) { ++told; });
    Host().Chips = 3;
    // A change of exactly 0.05 is too small to count: the chips stay and no message goes out. The
    // second change would reach -7 and is held at 0, so the listener is told once.
    Host().AddChips(0.05);
    EXPECT_EQ(Host().Chips, 3);
    Host().AddChips(-10);
    EXPECT_EQ(Host().Chips, 0);
    EXPECT_EQ(told, 1);
}

TEST_F(OfficialBusinessTest, AnEventWithoutAnOwnerSurvivesItsOwnCompletion) {
    auto event = Host().GetRandomEvent(OfficialEventType::WhackMole);
    ASSERT_TRUE(event->IsValid);
    const OfficialEventState* seen = nullptr;
    Messages::OnOfficialBusinessEventComplete.AddListener(&Host(), [&](std::shared_ptr<OfficialEventState> done) {
        seen = done.get();
        EXPECT_EQ(done->OfficialEventId, 1);
    });
    // The plain pointer serves only to compare addresses, as the event may be gone by then. Moving
    // the event in leaves the test without a share of it, and it was not added to CurrentEvents,
    // so the manager has to keep it alive until the listeners have run.
    const OfficialEventState* made = event.get();
    Host().OnEventComplete(std::move(event));
    EXPECT_EQ(seen, made);
    EXPECT_THROW(Host().GetRandomEvent(static_cast<OfficialEventType>(7)), std::out_of_range);
    // No game is under way here, so there is no event whose reward could be paid, and the call
    // throws.
    EXPECT_THROW(Host().OnGetReward(false), std::out_of_range);
}

TEST_F(OfficialBusinessTest, ARewardFromTheSpotItTableFollowsTheShareFound) {
    auto event = OfficialEventState::New(std::nullopt, 1, 1, 0);
    const float exp = event->GetBaseReward(OfficialEventRewardType::Exp);
    EXPECT_GT(exp, 0);
    EXPECT_EQ(event->GetSpotItReward(OfficialEventRewardType::Exp, 0, false), 0);
    // The share found weighs differently on the two kinds of reward: half the differences already
    // bring the full base experience, but only half the base chips. Finding none brings no
    // experience.
    EXPECT_EQ(event->GetSpotItReward(OfficialEventRewardType::Exp, 0.5f, false), exp);
    EXPECT_EQ(event->GetSpotItReward(OfficialEventRewardType::Chip, 0.5f, false),
              event->GetBaseReward(OfficialEventRewardType::Chip) * 0.5f);
    // An event whose level is missing from the tables can still be made and described. It gives a
    // text that says it is invalid, so a list can show it without failing.
    EXPECT_EQ(OfficialEventState::New(std::nullopt, 1, 99, 0)->GetDescribeText(), "无效事件");
}

TEST_F(OfficialBusinessTest, APauseDuringTheSpotItOpeningDoesNotStartItsClock) {
    AppUtil::ScaleTime(1);
    ASSERT_TRUE(Host().EnterRandomGame(OfficialEventType::SpotIt));
    const auto level = [] {
        return Host().CurrentGameLevel() ? Host().CurrentGameLevel()->GetComponent<SpotItLevel>() : nullptr;
    };
    game.WaitUntil([&] { return level() && level()->GamePhase() == SpotIt::Phase::Opening; }, "the opening", 10);
    const float full = level()->Countdown();
    Host().SetPauseGameLevel(true);
    game.Wait(0.5);
    // Resuming is the risky step, since it could set the clock going although play has not begun.
    // The phase is checked again after the wait, because an opening that had ended meanwhile would
    // make the comparison meaningless.
    Host().SetPauseGameLevel(false);
    game.Wait(0.5);
    ASSERT_EQ(level()->GamePhase(), SpotIt::Phase::Opening);
    EXPECT_EQ(level()->Countdown(), full) << "The clock waits for the opening to end";
    game.WaitUntil([&] { return level()->GamePhase() == SpotIt::Phase::Playing; }, "the game", 10);
    game.Wait(1);
    EXPECT_LT(level()->Countdown(), full);

    // Found twice counts once; a wrong tap costs its penalty and reddens the bar.
    level()->SetSourceFound(0);
    level()->SetSourceFound(0);
    EXPECT_EQ(level()->Score(), 1);
    const float before = level()->Countdown();
    level()->OnSpotWrong();
    EXPECT_NEAR(level()->Countdown(), before - Host().Config.WrongTimePunishment, 1e-4f);
    // The first difference is marked a third time here, which does no harm because repeats are
    // ignored. The game ends when the number of different ones found reaches the count.
    for (int i = 0; i < level()->SourceCount(); ++i)
        level()->SetSourceFound(i);
    game.WaitUntil([&] { return level()->GamePhase() == SpotIt::Phase::Ended; }, "the end", 2);
    const float stopped = level()->Countdown();
    game.Wait(1);
    EXPECT_EQ(level()->Countdown(), stopped) << "Finding the last one stops the clock";
}

TEST_F(OfficialBusinessTest, ASpotItPictureIsMadeAheadUnderTheCoverAndTheLastGamesIsGoneByThen) {
    const auto& levels = TableManager::TbSpotItLevel().DataList();
    ASSERT_GE(levels.size(), 2u);
    const auto screen = [] {
        const auto page = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
        return page ? page->SpotItScreen() : nullptr;
    };
    // The pictures under the screen that are shown, and those that are not.
    const auto pictures = [&](bool shown) {
        std::vector<std::string> names;
        for (const Engine::Ref<Engine::SceneObject>& picture : screen()->PictureParent()->Children())
            if (picture->IsActiveSelf() == shown)
                names.push_back(picture->Name());
        return names;
    };
    // Two different levels are played in turn, so that a picture left over from the first game
    // would be counted along with the second one's.
    for (const auto& level : {levels[0], levels[1]}) {
        // The random event lends its event id and timeout, while the level is chosen here, so that
        // the test knows which picture to expect.
        const auto any = Host().GetRandomEvent(OfficialEventType::SpotIt);
        Host().StartEnterGame(OfficialEventState::New(std::nullopt, any->OfficialEventId, level.Id, any->EventTimeout));
        game.WaitUntil([&] { return screen() && screen()->Object().IsActiveInHierarchy(); }, "the screen", 10);
        // Under the cover the picture already exists but is inactive, so it costs no drawing. Once
        // the screen is ready, the same picture has been switched on; a second one made in its
        // place would leave the first among the hidden.
        EXPECT_THAT(pictures(true), testing::IsEmpty()) << "The last game's picture is painted again under the cover";
        ASSERT_EQ(pictures(false).size(), 1u) << level.Id;
        const std::string made = pictures(false).front();
        game.WaitUntil([&] { return screen()->IsInited(); }, "the picture", 10);
        EXPECT_THAT(pictures(true), testing::ElementsAre(made)) << level.Id;
        EXPECT_THAT(pictures(false), testing::IsEmpty()) << level.Id;
        EXPECT_EQ(Host().CurrentGameLevel()->GetComponent<SpotItLevel>()->SourceCount(),
                  screen()->PictureParent()->Child(0).Find("Source")->ChildCount());
        Host().StartExitGame();
        // The host has to be back in Activation before the next round of the loop, since a second
        // game is refused while one is running.
        game.WaitUntil([] { return Host().State == OfficialBusinesState::Activation; }, "the way out", 10);
    }
}

TEST_F(OfficialBusinessTest, ASpotItPictureThatCannotBeMadeAheadLeavesTheEntryToGoOn) {
    const auto& level = TableManager::TbSpotItLevel().DataList().front();
    // The picture's template is replaced by text that is not well-formed XML, so making it must
    // fail. The entry has to reach the level and lift the cover all the same, and the error that
    // remains names the template's path.
    Engine::Assets::Provide("templates/" + level.PrefabPath + ".xml", "<Template");
    const auto any = Host().GetRandomEvent(OfficialEventType::SpotIt);
    Host().StartEnterGame(OfficialEventState::New(std::nullopt, any->OfficialEventId, level.Id, any->EventTimeout));
    game.WaitUntil([] { return Host().CurrentGameLevel() != nullptr; }, "the game's level", 10);
    const auto page = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    game.WaitUntil([&] { return !page->BlackScreenUI->Object().IsActiveInHierarchy(); }, "the cover lifted", 10);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr(level.PrefabPath));
}

TEST_F(OfficialBusinessTest, TheCoverPaintsTheGamesScreenAheadOverItsFramesAndHasItAllOnceWhole) {
    const auto page = [] {
        return UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    };
    for (const OfficialEventType type :
         {OfficialEventType::WhackMole, OfficialEventType::SpotIt, OfficialEventType::PlayCards}) {
        ASSERT_TRUE(Host().EnterRandomGame(type));
        // Shaping every text of the screen in the frame that opens the page is the hitch the cover is there to hide.
        game.WaitUntil([&] { return page() && page()->PaintAheadLeft() > 0; }, "pieces left to the cover's frames", 10);
        const std::size_t left = page()->PaintAheadLeft();
        game.Frame();
        EXPECT_LT(page()->PaintAheadLeft(), left) << "The next frame of the cover takes its share";
        EXPECT_GT(page()->PaintAheadLeft(), 0u) << "and leaves some to the frames after it";
        // By the time the game's screen becomes active, the count must have come down to zero.
        // Pieces left over would be painted in a frame that the player can see.
        game.WaitUntil([&] { return page()->GameLevelUI->IsActiveInHierarchy(); }, "the game's screen", 10);
        EXPECT_EQ(page()->PaintAheadLeft(), 0u) << "Everything is asked for before the screen shows";
        Host().StartExitGame();
        game.WaitUntil([] { return Host().State == OfficialBusinesState::Activation; }, "the way out", 10);
    }
}

TEST_F(OfficialBusinessTest, SpotItsMusicDoesNotFollowAPlayerWhoLeftDuringTheOpening) {
    AppUtil::ScaleTime(1);
    ASSERT_TRUE(Host().EnterRandomGame(OfficialEventType::SpotIt));
    game.WaitUntil(
        [] {
            return Host().CurrentGameLevel() && Host().CurrentGameLevel()->GetComponent<SpotItLevel>() &&
                   Host().CurrentGameLevel()->GetComponent<SpotItLevel>()->GamePhase() == SpotIt::Phase::Opening;
        },
        "the opening", 10);
    // The name is read while the page is open, as it is needed after the player has left.
    const std::string music = UIManager::Instance()
                                  ->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage)
                                  ->SpotItBgMusic.Name();
    game.Wait(0.2);
    // The game is left from a pause in the middle of the opening, before its music is due. The two
    // seconds after the way out give a start that is still pending time to show itself.
    Host().SetPauseGameLevel(true);
    Host().StartExitGame();
    game.WaitUntil([] { return Host().State == OfficialBusinesState::Activation; }, "the way out", 10);
    game.Wait(2);
    // Music could run on one of several sources, so they are all searched, and a source counts
    // only if it is playing this very clip.
    for (const Engine::Ref<Engine::AudioSource>& source :
         AudioManager::Instance()->Object().GetComponents<Engine::AudioSource>())
        EXPECT_FALSE(source->IsPlaying() && source->Clip().Name() == music) << "The game's music plays in the prison";
}

TEST_F(OfficialBusinessTest, AHammerBackInItsPoolSwingsOnlyWhereItIsTapped) {
    Enter();
    const std::vector<HoleState>& holes = Level()->Holes();
    // A hammer is swung at hole 0 and goes back to the pool, where the tap on hole 4 may pick it
    // up. Tapping hole 0 again must then fetch another one: a reference kept from the first swing
    // would pull the hammer away from hole 4.
    Level()->WhackMole(0);
    game.Wait(1);
    EXPECT_FALSE(holes[0].CurrentHammer) << "The hammer went back to its pool";
    Level()->WhackMole(4);
    const Engine::Ref<Hammer> taken = holes[4].CurrentHammer;
    Level()->WhackMole(0);
    ASSERT_TRUE(holes[0].CurrentHammer);
    EXPECT_NE(holes[0].CurrentHammer, taken);
    EXPECT_EQ(holes[0].CurrentHammer->Object().Position(), holes[0].Pos);
    EXPECT_EQ(taken->Object().Position(), holes[4].Pos);
}

TEST_F(OfficialBusinessTest, AMoleStaysUpForItsStayInRealTimeAndAPauseHoldsIt) {
    Enter();
    Engine::Ref<Mole> mole;
    game.WaitUntil(
        [&] {
            // The loop runs on after a hit, so the last mole found up is the one that is followed.
            for (const HoleState& hole : Level()->Holes())
                if (hole.CurrentMole && hole.CurrentMole->State == MoleState::Stay)
                    mole = hole.CurrentMole;
            return bool(mole);
        },
        "a mole that is up", 10);
    const int life = mole->Life();
    // The life is compared along with the state, because the same mole can go down and come up
    // again between two looks. Its state would then match although its first stay was over.
    const auto isUp = [&] { return mole->State == MoleState::Stay && mole->Life() == life; };
    Host().SetPauseGameLevel(true);
    // The pause outlasts the whole stay by a second, so a timer that went on during it would have
    // sent the mole down.
    game.Wait(mole->Row().StayDuration + 1);
    EXPECT_TRUE(isUp()) << "the pause holds it up";
    Host().SetPauseGameLevel(false);
    game.Wait(0.25);
    EXPECT_TRUE(isUp()) << "it stays for more than a frame";
    // One full stay is enough as a limit, since the mole has already used part of its time before
    // and after the pause.
    game.WaitUntil([&] { return !isUp(); }, "the mole going down", mole->Row().StayDuration);
}

TEST_F(OfficialBusinessTest, ALateVideoPaysNothingAndTouchesNoLevel) {
    Enter();
    UntilSettled();
    // The experience is read once the round is settled, so a later rise could come only from the
    // video's reward.
    const int exp = AccountManager::Instance()->OfficerExp();
    // The panel asks for the reward's video, and is answered only after the player has given up.
    const Engine::Ref<SettlementPanel> panel = Level()->GameUi()->Settlement();
    panel->OnSettlementAdClick();
    game.Wait(0.4);
    panel->OnSettlementExitClick();
    // The video is answered after the exit was chosen, so its callback arrives when the game is
    // already being left. It must neither pay nor start another try.
    game.Tap("getVideoReward");
    game.WaitUntil([] { return Host().State == OfficialBusinesState::Activation; }, "the way out", 10);
    game.Wait(1);
    EXPECT_FALSE(Host().CurrentGameLevel()) << "No retry came after giving up";
    EXPECT_EQ(AccountManager::Instance()->OfficerExp(), exp);
}

TEST_F(OfficialBusinessTest, TheListShowsTheRecordsEventsAndAGivenUpOneLeavesIt) {
    EXPECT_EQ(FormatTimeout(125.5f), "02:05");
    GameRecord record;
    record.OfficialBusiness.EventStates = {{std::nullopt, 1, 1, 125.5f}, {std::nullopt, 3, 1, 600}};
    Host().Load(record);
    game.Until("MainPage");
    UIManager::Instance()->OpenPage(UIPageID::OfficialBusinessPage);
    game.Until("OfficialBusinessPage");
    EXPECT_TRUE(game.Shows("02:05"));
    EXPECT_TRUE(game.Shows("10:00"));
    // Both rows of the list have such a button. The check that follows confirms that the tap
    // entered the first event, the whack-a-mole one, and not the other.
    game.Tap("GoButton");
    game.WaitUntil([] { return Level() && Level()->CanWhackMole(); }, "the listed game", 10);
    EXPECT_EQ(Host().CurrentProcesssEvent(), Host().CurrentEvents.front());
    UntilSettled();
    game.Tap("SettlementExitBtn");
    game.WaitUntil([] { return Host().State == OfficialBusinesState::Activation; }, "the way out", 10);
    // Giving up removes the event that was played and leaves the other in place, which its id
    // confirms.
    ASSERT_EQ(Host().CurrentEvents.size(), 1u) << "The given-up event is gone";
    EXPECT_EQ(Host().CurrentEvents.front()->OfficialEventId, 3);
}

TEST_F(OfficialBusinessTest, AGameIsNotEnteredTwice) {
    Enter();
    const Engine::Ref<OfficialBusinessGameLevel> level = Host().CurrentGameLevel();
    // The refusal shows at once in the return value. The wait after it would reveal an entry that
    // had started in spite of it and replaced the running level.
    EXPECT_FALSE(Host().EnterRandomGame(OfficialEventType::WhackMole));
    game.Wait(2);
    EXPECT_EQ(Host().CurrentGameLevel(), level);
}

} // namespace
} // namespace Gaolwick
