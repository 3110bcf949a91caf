// Random touches, seed by seed from a new game, from a full prison, and from the middle of a guide, a hearing, a
// search, a game of official business and the missions: no crash, no logged error, and always a way back to the main
// page.
//
// Inside a running guide, the way out is the guide itself: the player touches what it asks for (its dialog, the
// confirm button of a tip, or the control that its finger points at) and plays where it leaves him to play, as in its
// search, until it ends; then he closes pages as anywhere else. A dead end is a guide that asks for nothing and does
// not move on, one that points at a control that cannot be touched, or pages that no way out closes.
#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/player/hands.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/root/cheats.h"
#include "game/tutorial/tutorial_config.h"
#include "game/tutorial/tutorial_manager.h"
#include "journeys/damage/mutator.h"

#include <gtest/gtest.h>

namespace Dev {
namespace {

using namespace Gaolwick;

constexpr int kSeeds = 20;
constexpr int kTouchesPerSeed = 5000;
constexpr int kTouchesBetweenChecks = 250;
constexpr int kRankOfTheLastPrison = 7;

TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
}

/// Every guide but `ahead` is done, and the warden holds that rank.
void PassGuidesBut(GuideId ahead, int officerLevel) {
    Tutorial().EnableTutorial = true;
    for (const GuideId guide : Engine::EnumValues<GuideId>())
        if (guide != ahead) {
            Tutorial().StartGuide(guide, GuideStep::Task_Start);
            Tutorial().EndGuide();
        }
    AccountManager::Instance()->DebugLevelUp(officerLevel);
    AccountManager::Instance()->SetLevelUpCash(officerLevel);
}

/// Saves, and takes the game up again with the guides on.
void ResumeGuided(GameDriver& game) {
    { const ScopedTransaction save(ETransactionName::GameHourPass); }
    RecordManager::Current()->WaitForWrites();
    SetTutorialSwitch(true);
    game.Restart();
    game.UntilInPrison();
}

/// Waits for the guide to begin, and follows it that many touches in.
void FollowPartway(GameDriver& game, GuideId guide, int touches) {
    game.WaitUntil([guide] { return TutorialManager::IsGuideRunning(guide); }, Engine::EnumName(guide), 120);
    game.FollowGuides(touches);
}

/// Lets the day court open.
void OpenCourt(GameDriver& game) {
    SimGameTimer::Instance()->SetGameTime(6, 59);
    game.WaitUntil([] { return TrialManager::Instance()->TimeState() == TrialTimeState::NormalTrial; },
                   "the court to open", 30);
}

/// Enters the first case of the docket by touches, and waits for its first offer of options. False when the court
/// lets no case be heard now, as when the day's free permissions are spent.
bool EnterHearing(GameDriver& game) {
    if (TrialManager::Instance()->TimeState() != TrialTimeState::NormalTrial)
        OpenCourt(game);
    Hands(game).ReturnToMainPage();
    if (!game.Locate("trialEntry"))
        return false;
    game.Tap("trialEntry");
    game.Wait(0.5);
    if (!game.Locate("btnEnter")) {
        Hands(game).ReturnToMainPage();
        return false;
    }
    game.Tap("btnEnter");
    game.WaitUntil([] { return PlaceToChoose(Choice::Win).has_value(); }, "the hearing's first options", 60);
    return true;
}

/// Goes on from the hearing's options, by the winning ones, into its first search. False as for `EnterHearing`.
bool EnterSearch(GameDriver& game) {
    if (!EnterHearing(game))
        return false;
    const TrialManager& trials = *TrialManager::Instance();
    for (int offers = 0; offers < 20 && !trials.IsMiniGameProcessing(); ++offers) {
        game.WaitUntil(
            [&] {
                return trials.IsMiniGameProcessing() || game.TakesInput("TrialResultPopup") ||
                       PlaceToChoose(Choice::Win) || PlaceToChoose(Choice::Search);
            },
            "an option, a search or the verdict", 60);
        // A case without a search ends at its verdict.
        if (game.TakesInput("TrialResultPopup"))
            return false;
        if (!trials.IsMiniGameProcessing())
            game.ChooseOption(PlaceToChoose(Choice::Search) ? Choice::Search : Choice::Win);
    }
    game.Until("TrialMiniGamePanel");
    return true;
}

void EnterMiniGame(GameDriver& game, OfficialEventType kind) {
    Hands(game).ReturnToMainPage();
    ASSERT_TRUE(OfficialBusinessManager::Instance()->EnterRandomGame(kind)) << Engine::EnumName(kind);
    game.Until("OfficialBusinesLevelPage");
}

/// The warden at the rank that opens the missions, with ingots for the draw and time enough for missions to come.
void OpenMissions(GameDriver& game) {
    AccountManager::Instance()->DebugLevelUp(TutorialConfig::Instance().HoldJailer_UnlockLevel);
    Cheats::AddGems(500);
    game.Away(30 * 60);
    game.UntilInPrison();
}

void EnterMissionsPage(GameDriver& game) {
    Hands(game).PressOnMainPage("dispatchButton");
    game.Until("DispatchPage");
}

/// In the draw, its first card turned.
void EnterDraw(GameDriver& game) {
    Hands(game).PressOnMainPage("holdJaierHandBookButton");
    game.Until("HoldJailerHandBookPage");
    game.Tap("drawBtn");
    game.Until("GachaPage");
    game.Tap("Card1");
    game.Wait(0.2);
}

struct Start {
    const char* name;
    /// Brings a new game to the place; the seed may choose how far.
    void (*reach)(GameDriver& game, int seed);
    /// The new game is guided; otherwise its guides are off.
    bool isGuided = false;
    /// Brings the game back there from the main page before each later batch of touches; none leaves it where the
    /// touches took it.
    void (*again)(GameDriver& game) = nullptr;
};

const Start kStarts[] = {
    {"NewGame", [](GameDriver&, int) {}},
    {"FullPrison",
     [](GameDriver& game, int seed) {
         AccountManager::Instance()->LevelSet(kRankOfTheLastPrison);
         FillPrison(game, seed % 3 + 1);
         Cheats::AddCash(5'000'000);
         Cheats::AddGems(500);
         game.Restart(3600);
         game.UntilInPrison();
     }},
    {"LastRankWithMoney",
     [](GameDriver& game, int seed) {
         AccountManager::Instance()->LevelSet(kRankOfTheLastPrison);
         game.EnterPrison(seed % 3 + 1);
         Cheats::AddCash(5'000'000);
         Cheats::AddGems(500);
     }},
    // A guided new game opens with the comic, and then the opening.
    {"OpeningGuide", [](GameDriver& game, int seed) { FollowPartway(game, GuideId::Comic, 4 + seed % 12); }, true},
    {"CourtsGuide",
     [](GameDriver& game, int seed) {
         // It comes on the day after the first incident, once the court opens.
         PassGuidesBut(GuideId::Trial, 1);
         SimGameTimer::Instance()->SetGameTime(23, 0);
         SimGameTimer::Instance()->SetGameTime(2, 0);
         ResumeGuided(game);
         SimGameTimer::Instance()->SetGameTime(6, 58);
         FollowPartway(game, GuideId::Trial, 1 + seed % 10);
     }},
    {"CollectedJailersGuide",
     [](GameDriver& game, int seed) {
         PassGuidesBut(GuideId::HoldJailer, TutorialConfig::Instance().HoldJailer_UnlockLevel);
         ResumeGuided(game);
         FollowPartway(game, GuideId::HoldJailer, 1 + seed % 12);
     }},
    {"Hearing", [](GameDriver& game, int) { ASSERT_TRUE(EnterHearing(game)); }, false,
     [](GameDriver& game) { EnterHearing(game); }},
    {"Search", [](GameDriver& game, int) { ASSERT_TRUE(EnterSearch(game)); }, false,
     [](GameDriver& game) { EnterSearch(game); }},
    {"WhackMole", [](GameDriver& game, int) { EnterMiniGame(game, OfficialEventType::WhackMole); }, false,
     [](GameDriver& game) { EnterMiniGame(game, OfficialEventType::WhackMole); }},
    {"SpotIt", [](GameDriver& game, int) { EnterMiniGame(game, OfficialEventType::SpotIt); }, false,
     [](GameDriver& game) { EnterMiniGame(game, OfficialEventType::SpotIt); }},
    {"PlayCards", [](GameDriver& game, int) { EnterMiniGame(game, OfficialEventType::PlayCards); }, false,
     [](GameDriver& game) { EnterMiniGame(game, OfficialEventType::PlayCards); }},
    {"MissionsPage",
     [](GameDriver& game, int) {
         OpenMissions(game);
         EnterMissionsPage(game);
     },
     false, &EnterMissionsPage},
    {"MissionOut",
     [](GameDriver& game, int) {
         // The collected-jailer guide, followed to its end, sends its jailer on the first mission.
         PassGuidesBut(GuideId::HoldJailer, TutorialConfig::Instance().HoldJailer_UnlockLevel);
         ResumeGuided(game);
         FollowPartway(game, GuideId::HoldJailer, -1);
         EnterMissionsPage(game);
     },
     false, &EnterMissionsPage},
    {"Draw",
     [](GameDriver& game, int) {
         OpenMissions(game);
         EnterDraw(game);
     },
     false, &EnterDraw},
};

struct Run {
    int seed;
    const Start* start;
};

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (int seed = 1; seed <= kSeeds; ++seed)
        runs.push_back({seed, &kStarts[(seed - 1) % std::size(kStarts)]});
    return runs;
}

void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << " from " << run.start->name;
}

class MonkeyTest : public testing::TestWithParam<Run> {};

TEST_P(MonkeyTest, LeavesTheGamePlayable) {
    const auto [seed, start] = GetParam();
    GameDriver game({.seed = static_cast<std::uint64_t>(seed), .tutorial = start->isGuided});
    game.UntilInPrison();
    start->reach(game, seed);
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_EQ(game.TakeErrors(), "") << "on the way to the start";

    // A scaled count still comes back to its start once.
    const int touches = Damage::Rounds(kTouchesPerSeed);
    const int perBatch = std::clamp(touches / 2, 1, kTouchesBetweenChecks);
    for (int left = touches, batch = 0; left > 0; left -= perBatch, ++batch) {
        if (batch > 0 && start->again)
            start->again(game);
        game.Monkey(std::min(left, perBatch));
        game.UntilInPrison();
        Hands(game).ReturnToMainPage();
        ASSERT_EQ(game.TakeErrors(), "") << "in batch " << batch;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(Runs()), [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + "_" + info.param.start->name;
});

} // namespace
} // namespace Dev
