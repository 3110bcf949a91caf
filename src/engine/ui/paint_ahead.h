// Painting ahead a screen that is still hidden, in pieces that can be spread over frames.
#pragma once

#include "engine/tasks/routine.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

class SceneObject;

/// What PaintAheadAsShown paints, one piece for each image and text, each reading its object as it stands when the
/// piece is run (a piece whose object is gone or disabled by then paints nothing), so that the shaping of a screen's
/// texts can be spread over the frames of a cover instead of taken in one. It lays the screen out first, hidden as it
/// is, so that the texts and pictures that its rows and columns size are painted at the sizes that they show at.
std::vector<std::function<void()>> PaintAheadPiecesAsShown(const SceneObject& root);

/// Pieces of painting ahead, run in the order in which they were added, as many at a time as the caller's pace gives.
class PaintAheadQueue {
public:
    PaintAheadQueue() = default;
    explicit PaintAheadQueue(std::vector<std::function<void()>> pieces) : _pieces(std::move(pieces)) {}

    /// After those that it holds.
    void Add(std::vector<std::function<void()>> pieces);
    std::size_t Count() const { return _pieces.size(); }
    /// How many have not been run.
    std::size_t Left() const { return _pieces.size() - _run; }
    /// Runs the next ones until `count` of them have been run in all, or every one.
    void RunUntil(std::size_t count);
    void RunNext(std::size_t count) { RunUntil(_run + count); }
    void RunAll() { RunUntil(_pieces.size()); }

private:
    std::vector<std::function<void()>> _pieces;
    std::size_t _run = 0;
};

/// Runs `pieces`, `perFrame` of them in each of the frames to come, from the next one on. Then, while the atlas's
/// workers still have pieces to paint (they paint in the frames that paint nothing), it waits for them, but for at most
/// `mostFramesForWorkers` frames: what opens next does not wait for ever.
Routine PaintAheadOverFrames(std::vector<std::function<void()>> pieces, int perFrame, int mostFramesForWorkers = 0);

} // namespace Engine
