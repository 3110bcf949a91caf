// What the costliest parts of a frame did, counted where they do it, so that a long frame can tell what it did more of.
#pragma once

#include "engine/core/run_state.h"

namespace Engine {

/// Totals since the run began: a reader takes the difference over the frames that it looks at.
struct FrameCounts {
    /// Trees of the UI gathered again, and the items walked for them: a part that had not changed is joined as it
    /// was.
    int treesGathered = 0;
    int itemsGathered = 0;
    /// Graphics whose meshes were built whole, brought up to date in place, and placed again.
    int meshesBuilt = 0;
    int meshesUpdated = 0;
    int graphicsPlaced = 0;
    /// Pictures painted for the atlas when a frame needed them, those of them painted on the main thread, and their
    /// pixels; pictures handed to a worker ahead; and glyphs and sprites that a frame asked for without anyone having
    /// painted them ahead.
    int piecesPainted = 0;
    int piecesOnMainThread = 0;
    long long pixelsPainted = 0;
    int piecesAhead = 0;
    int piecesNotAhead = 0;
    /// Renderers that the cameras' passes looked at, and those that they drew.
    int renderersSeen = 0;
    int renderersDrawn = 0;

    static FrameCounts& Get() { return RunState<FrameCounts>(); }
};

} // namespace Engine
