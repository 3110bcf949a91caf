// Random touches, in new games and in full prisons: no crash, no logged error, and always a way back to the main page.
#include "dev/full_prison.h"
#include "dev/game_driver.h"
#include "dev/player/hands.h"
#include "game/framework/account/account_manager.h"
#include "game/root/cheats.h"
#include "journeys/damage/mutator.h"

#include <gtest/gtest.h>

namespace Dev {
namespace {

constexpr int kSeeds = 20;
constexpr int kTouchesPerSeed = 5000;
constexpr int kTouchesBetweenChecks = 250;
constexpr int kRankOfTheLastPrison = 7;

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, LeavesTheGamePlayable) {
    const int seed = GetParam();
    GameDriver game({.seed = static_cast<std::uint64_t>(seed)});
    game.Until("MainPage");
    if (seed % 2 == 0) {
        Gaolwick::AccountManager::Instance()->LevelSet(kRankOfTheLastPrison);
        // Half of the advanced games have everything, and the other half the money to buy it.
        const int prison = seed % 3 + 1;
        if (seed % 4 == 0)
            FillPrison(game, prison);
        game.EnterPrison(prison);
        Gaolwick::Cheats::AddCash(5'000'000);
        Gaolwick::Cheats::AddGems(500);
        game.Restart(3600);
        game.UntilInPrison();
    }

    for (int left = Damage::Rounds(kTouchesPerSeed); left > 0; left -= kTouchesBetweenChecks) {
        game.Monkey(std::min(left, kTouchesBetweenChecks));
        game.UntilInPrison();
        Hands(game).ReturnToMainPage();
        ASSERT_EQ(game.TakeErrors(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, kSeeds + 1));

} // namespace
} // namespace Dev
