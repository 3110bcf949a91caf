// The one set of textures that glyphs and sprites share, so that a page is a few draw calls.
//
// Reserving a place is cheap and paints nothing: the painting is put off until a frame is really
// drawn, which a run without a window may never do. Pixels have premultiplied alpha.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

// A place in the atlas. It is valid until Atlas::Generation changes.
struct AtlasRegion {
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0, 0}; // the picture's bottom left corner
    Vec2 uvMax{0, 0}; // its top right corner

    // The texture coordinates of a point given as fractions of the picture, y up.
    Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
};

// A picture that a worker paints ahead, before its region is reserved. Whoever comes to it first paints it: the frame
// that reserves the region takes it when it is done, waits for a worker that is painting it, and paints it itself when
// no worker has begun.
class PaintedAhead {
public:
    using Painter = std::function<Bitmap()>;

    // On a worker. A failure is left for the frame to meet again, in the open.
    void Paint(const Painter& painter);
    // When the region is painted.
    Bitmap Take(const Painter& painter);
    bool IsDone() const { return _state.load() == kDone; }

private:
    enum State : int { kWaiting, kPainting, kDone };
    std::atomic<int> _state = kWaiting;
    std::optional<Bitmap> _bitmap;
};

class Atlas {
public:
    using Painter = std::function<Bitmap()>;

    static constexpr int kPageSize = 2048;
    static constexpr int kLargestPicture = kPageSize - 8;

    static Atlas& Instance();
    Atlas();
    ~Atlas();

    // Finds room for a picture. `painter` is called later, at most once, for exactly that many pixels. A painter that
    // keeps to its own data, as a worker's function does, may be called on a worker, beside others.
    AtlasRegion Reserve(int width, int height, Painter painter, bool canPaintOnWorker = false);

    // Plain white, for filled rectangles that batch with everything else.
    AtlasRegion White();

    // Call once a frame, before any region is asked for. An atlas that has outgrown its budget starts afresh here,
    // and so forgets the pictures that are no longer shown; but everything shown must then be painted again in that
    // frame, which is a hitch unless little is shown. So it waits for a frame in which something covers the screen,
    // and starts afresh without one only once it has outgrown its budget by a further page. Tells whether it started
    // afresh.
    bool BeginFrame(bool isScreenCovered = false);

    // Paints what has been reserved since the last call, the largest pictures first. A renderer calls it before it
    // draws.
    void PaintPending();

    // Work that makes a picture ready before it is reserved, so that its first showing costs that frame only the copy.
    // A frame that paints nothing sets the workers to it, and each goes on through the pieces, in order, until none is
    // left. It must keep to its own data, as a worker's function does.
    void PaintAhead(std::function<void()> piece);
    // Whether pieces wait to be painted ahead, or a worker is painting one.
    bool IsPaintingAhead() const;
    // Says that a picture of this size is coming, so that frames that paint nothing take the memory where it would go,
    // on a page to come if it fits none: writing a large picture into memory never written costs its frame a wait for
    // every few rows. Forgotten once a picture of that size is reserved, when the atlas starts afresh, or after some
    // seconds; a picture larger than half a page is not expected.
    void ExpectPicture(int width, int height);

    // Changes when the atlas starts afresh. Whoever keeps regions must then ask for them again.
    std::uint32_t Generation() const { return _generation; }

    int PageCount() const;

private:
    struct Page;
    struct Job;

    std::vector<Page> _pages;
    // The page that the atlas grows into next, made early for a picture expected to fit no other.
    std::unique_ptr<Page> _nextPage;
    struct Expected {
        std::pair<int, int> size;
        // Frames that paint nothing left before it is forgotten.
        int frames = 0;
    };
    std::vector<Expected> _expected;
    std::vector<Job> _jobs;
    struct Ahead;
    std::shared_ptr<Ahead> _ahead;
    AtlasRegion _white;
    std::uint32_t _generation = 1;
    int _pageBudget;
    bool _startedLastFrame = false;
};

} // namespace Engine
