// The budgets of docs/performance.md that can be checked without a stopwatch.
#include "dev/full_prison.h"
#include "dev/process_meter.h"
#include "dev/scene_bench.h"
#include "engine/render/rendering.h"
#include "game/game_test.h"

namespace {

using Budget = GameTest;
// The sanitizers bring an allocator of their own, whose heap the meter cannot see.
using BudgetLongRun = GameTest;

TEST_F(Budget, TheWholeOfTheLargestPrisonIsCheapToDraw) {
    Dev::FillPrison(game, 3);
    Dev::LookAtWholePrison(game);
    game.Wait(10);
    const Engine::DrawStats drawn = Engine::Rendering::Get().BuildFrame().Stats();
    EXPECT_LE(drawn.drawCalls, 100);
    EXPECT_LE(drawn.triangles, 120'000);
}

TEST_F(Budget, EachMiniGameInvestigationAndHearingIsCheapToDraw) {
    Dev::FillPrison(game, 3);
    Dev::LookAtWholePrison(game);
    const Engine::Json scenes = Dev::MeasureScenes(game);
    EXPECT_LE(scenes["Prison"]["drawCalls"].AsNumber(), 100);
    EXPECT_LE(scenes["Prison"]["triangles"].AsNumber(), 120'000);
    // The prison has its own limits above and is passed over here; each other scene must keep to
    // 60 draw calls.
    for (const auto& scene : scenes.Members()) {
        if (scene.key != "Prison") {
            EXPECT_LE(scene.value["drawCalls"].AsNumber(), 60) << scene.key;
        }
    }
}

// Compares the heap after 9 visits with the heap after 51 more. A leak on each switch would add up
// over the second stretch, while a single late allocation fits within the 2 MiB allowed.
TEST_F(BudgetLongRun, MemoryIsFlatOverFiftyMapSwitches) {
    constexpr int kPrisons = 3;
    auto heapAfterRounds = [this](int rounds) {
        for (int visit = 0; visit < rounds * kPrisons; ++visit) {
            // Visits run 1, 2, 3, 1 and so on. Each call ends on 3 and the next begins at 1, so
            // every visit of the second stretch is a real switch.
            game.EnterPrison(visit % kPrisons + 1);
            game.Wait(2);
        }
        return Dev::ProcessMeter::HeapMiB();
    };
    for (int id = 1; id <= kPrisons; ++id)
        Dev::FillPrison(game, id);
    // Must be measured before the long stretch: what the first visits load and keep belongs to the
    // baseline, not to growth.
    const double warm = heapAfterRounds(3);
    const double after = heapAfterRounds(17);
    RecordProperty("heapMiB", std::to_string(warm) + " to " + std::to_string(after));
    EXPECT_LT(after, warm + 2);
}

} // namespace
