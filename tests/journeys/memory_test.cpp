// The heap stays flat while the warden moves between the prisons and sits in court day after day: what a prison, a
// hearing or a day leaves behind is freed, beyond what the first few of them load once. The figures are printed, the
// resident size beside them.
#include "dev/full_prison.h"
#include "dev/player/hands.h"
#include "dev/process_meter.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/prison/level/game_level_manager.h"

#include <iostream>
#include <numeric>

namespace Gaolwick {
namespace {

constexpr int kRounds = 50;
/// Taken after these many rounds, by when every prison, case and page of the round has been loaded once.
constexpr int kSettlingRounds = 10;
/// What the heap may gain beyond that: the court loads each case as it first comes up, some 20 KiB a day until the
/// cases have all been heard once.
constexpr double kNoiseMiB = 1.5;

class MemoryLongRun : public GameTest {
protected:
    /// Runs `round` so many times and fails when the heap after one of the later rounds stands above the settled heap
    /// by more than the noise. The settled heap is the highest after the first rounds.
    void ExpectFlat(const char* what, const std::function<void(int)>& round) {
        std::vector<double> heap;
        std::vector<double> resident;
        for (int i = 0; i < kRounds; ++i) {
            round(i);
            ASSERT_EQ(game.TakeErrors(), "") << what << " " << i;
            heap.push_back(Dev::ProcessMeter::HeapMiB());
            resident.push_back(Dev::ProcessMeter::ResidentMiB());
        }
        const double settled = *std::max_element(heap.begin(), heap.begin() + kSettlingRounds);
        const double latest = *std::max_element(heap.begin() + kSettlingRounds, heap.end());
        std::cout << what << ": heap MiB";
        for (const double mib : heap)
            std::cout << " " << static_cast<int>(mib * 10) / 10.0;
        std::cout << "\n" << what << ": resident MiB";
        for (const double mib : resident)
            std::cout << " " << static_cast<int>(mib);
        std::cout << "\n";
        EXPECT_LT(latest - settled, kNoiseMiB)
            << what << ": the heap grew from " << settled << " MiB after " << kSettlingRounds << " to " << latest;
    }
};

// Through the map, by touches, between the three prisons filled.
TEST_F(MemoryLongRun, TheHeapIsFlatOverFiftyMovesBetweenThePrisons) {
    AccountManager::Instance()->LevelSet(7);
    for (int prison = 3; prison >= 1; --prison)
        Dev::FillPrison(game, prison);
    Dev::Hands hands(game);
    ExpectFlat("Moves", [&](int i) {
        hands.MoveToPrison((i + 1) % 3 + 1);
        game.Wait(5);
        hands.ReturnToMainPage();
    });
}

TEST_F(MemoryLongRun, TheHeapIsFlatOverFiftyDaysAtCourt) {
    // A rank at which the docket has cases for every day.
    AccountManager::Instance()->LevelSet(7);
    Dev::Hands hands(game);
    SimGameTimer& clock = *SimGameTimer::Instance();
    ExpectFlat("Court days", [&](int) {
        // The clock runs through midnight, which brings the day's sittings back, and is then set to the morning.
        const int day = clock.GameDay();
        clock.SetGameTime(23, 59);
        game.WaitUntil([&] { return clock.GameDay() != day; }, "midnight", 120);
        clock.SetGameTime(6, 59);
        game.WaitUntil([] { return TrialManager::Instance()->TimeState() == TrialTimeState::NormalTrial; },
                       "the court to open", 30);
        // The court's people walk in first.
        game.Wait(5);
        hands.ReturnToMainPage();
        ASSERT_TRUE(hands.HearCase()) << "A case is heard and won on day " << clock.GameDay() << " on "
                                      << game.Ui().Dump();
    });
}

} // namespace
} // namespace Gaolwick
