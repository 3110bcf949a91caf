/*
 * Holds painting pieces in one list with a running index, and a coroutine works through them a few
 * a frame before it waits a limited time for the atlas.
 */
#include "engine/ui/paint_ahead.h"

#include "engine/assets/atlas.h"
#include "engine/core/check.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void PaintAheadQueue::Add(std::vector<std::function<void()>> pieces) {
    _pieces.reserve(_pieces.size() + pieces.size());
    std::ranges::move(pieces, std::back_inserter(_pieces));
}

void PaintAheadQueue::RunUntil(std::size_t count) {
    // `count` is a total, not a step: with 3 pieces run, `RunNext(2)` asks for 5 and runs those at
    // 3 and 4.
    for (; _run < std::min(count, _pieces.size()); ++_run)
        _pieces[_run]();
}

Routine PaintAheadOverFrames(std::vector<std::function<void()>> pieces, int perFrame, int mostFramesForWorkers) {
    if (!Check(perFrame > 0, "Painting ahead takes at least a piece a frame"))
        perFrame = 1;
    PaintAheadQueue queue(std::move(pieces));
    while (queue.Left() > 0) {
        // Waiting first keeps each batch in a frame of its own: 5 pieces at 2 a frame run as 2, 2
        // and 1.
        co_await NextFrame();
        queue.RunNext(static_cast<std::size_t>(perFrame));
    }
    for (int frame = 0; frame < mostFramesForWorkers && Atlas::Instance().IsPaintingAhead(); ++frame)
        co_await NextFrame();
}

} // namespace Engine
