/*
 * Opens each listed page in a running game, waits, and compares the played time before and after:
 * it must stand still under the two pages of punishment and move on under the statistics page.
 */
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"

namespace Gaolwick {
namespace {

using SimulationGate = GameTest;

TEST_F(SimulationGate, OnlyThePagesOfPunishmentStopTheClock) {
    const std::pair<UIPageID, bool> pages[] = {
        {UIPageID::PenaltyPage, true}, {UIPageID::TortureInstrumentPage, true}, {UIPageID::StatisticsPage, false}};
    for (const auto& [page, stopsTheClock] : pages) {
        SCOPED_TRACE(static_cast<int>(page));
        ASSERT_TRUE(UIManager::Instance()->OpenPage(page));
        const double openedAt = SimGameTimer::Instance()->PlayedTime();
        game.Wait(1);
        EXPECT_EQ(SimGameTimer::Instance()->PlayedTime() == openedAt, stopsTheClock);
        UIManager::Instance()->ClosePage(page);
        // Gives the closed page time to go before the next one opens.
        game.Wait(1);
    }
}

} // namespace
} // namespace Gaolwick
