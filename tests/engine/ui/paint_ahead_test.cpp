#include "engine/ui/paint_ahead.h"

#include "engine/assets/atlas.h"
#include "support/engine_test.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

struct Painter : Component {};

using PaintAheadTest = EngineTest;

TEST_F(PaintAheadTest, PiecesAreSpreadOverTheFramesToComeAndTheWorkersAreWaitedForOnlyAWhile) {
    struct Case {
        int pieces;
        int perFrame;
        int mostFramesForWorkers;
        bool workersBusy;
        /// How many pieces have run when it starts and after each frame while it runs; it ends with the last.
        std::vector<int> runByFrame;
    };
    const Case cases[] = {
        {0, 4, 0, false, {0}},
        {4, 4, 0, false, {0, 4}},
        {5, 2, 0, false, {0, 2, 4, 5}},
        {3, 16, 6, false, {0, 3}},
        {3, 16, 6, true, {0, 3, 3, 3, 3, 3, 3, 3}},
        {0, 16, 2, true, {0, 0, 0}},
    };
    const Ref<Painter> painter = SceneObject::Create("painter")->AddComponent<Painter>();
    Atlas& atlas = Atlas::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.pieces << " pieces, " << test.perFrame << " a frame, "
                                        << (test.workersBusy ? "busy" : "idle") << " workers");
        // The frames here paint nothing, so what is handed to the workers waits until the atlas is told to paint.
        if (test.workersBusy)
            atlas.PaintAhead([] {});
        int run = 0;
        std::vector<std::function<void()>> pieces;
        for (int piece = 0; piece < test.pieces; ++piece)
            pieces.emplace_back([&run, piece] { EXPECT_EQ(run++, piece) << "in their order"; });
        const TaskHandle task =
            painter->Start(PaintAheadOverFrames(std::move(pieces), test.perFrame, test.mostFramesForWorkers));
        for (std::size_t frame = 0; frame < test.runByFrame.size(); ++frame) {
            if (frame > 0)
                RunFrames();
            EXPECT_EQ(run, test.runByFrame[frame]) << "after " << frame << " frames";
            EXPECT_EQ(task.IsRunning(), frame + 1 < test.runByFrame.size()) << "after " << frame << " frames";
        }
        for (int frame = 0; frame < 100'000 && atlas.IsPaintingAhead(); ++frame) {
            atlas.PaintPending();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
}

} // namespace
} // namespace Engine
