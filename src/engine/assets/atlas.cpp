#include "engine/assets/atlas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/frame_counts.h"
#include "engine/core/run_state.h"
#include "engine/render/texture.h"
#include "engine/tasks/async.h"

namespace Engine {
namespace {

// Each picture's edge is repeated once around it, so filtering never reads a neighbour.
constexpr int kMargin = 1;
// Pictures from two pages cannot share a draw call, so one page is kept for as long as a frame fits on it.
constexpr int kFirstPageBudget = 1;
// How many pages past its budget the atlas grows while it waits for the screen to be covered.
constexpr int kPagesWaitingForCover = 1;
// The workers that paint ahead at once.
constexpr int kWorkersAhead = 2;
constexpr int kColumnWidth = 8;
constexpr int kWhiteSize = 4;
// A page's memory is taken from the system as it is first written, a wait for every few rows of a new picture. Frames
// that paint nothing take it ahead for the rows just under each column's pictures, where the next pictures go, a few
// pieces a frame; what is taken ahead and not yet used is at most that many rows of the page.
constexpr int kRowsAhead = 128;
constexpr int kPiecesTakenInAnIdleFrame = 32;
// And for the pictures that are expected: a picture of 1,000 x 600 in 20 to 40 frames. One that is not reserved within
// a few seconds of frames that paint nothing is forgotten, and one too large to share a page is not taken ahead.
constexpr int kExpectedPiecesTakenInAnIdleFrame = 32;
constexpr int kExpectedFrames = 300;
constexpr int kLargestExpected = Atlas::kPageSize / 2;
constexpr std::size_t kRowBytes = std::size_t{Atlas::kPageSize} * Bitmap::kChannels;
// The system's page of memory, or a part of it.
constexpr std::size_t kPieceBytes = 4096;
constexpr int kPiecesPerRow = static_cast<int>(kRowBytes / kPieceBytes);
static_assert(kRowBytes % kPieceBytes == 0 && kPieceBytes % (kColumnWidth * Bitmap::kChannels) == 0);

struct Place {
    int x = 0;
    int y = 0;
};

// Writes the picture at `place` with its margin, straight from the painter's pixels.
void WriteFramed(Texture& texture, Place place, const Bitmap& picture) {
    static_assert(kMargin == 1);
    const auto first = [&](int y) { return static_cast<std::size_t>(place.y + y) * Atlas::kPageSize + place.x; };
    for (int y = 0; y < picture.height + 2 * kMargin; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        texture.Store(first(y), 1, picture.At(0, row));
        texture.Store(first(y) + kMargin, picture.width, picture.At(0, row));
        texture.Store(first(y) + kMargin + picture.width, 1, picture.At(picture.width - 1, row));
    }
    texture.Apply();
}

} // namespace

// The page is divided into narrow columns that fill from the top. A picture goes where they are least full.
struct Atlas::Page {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(kPageSize, kPageSize);
    std::array<int, kPageSize / kColumnWidth> filled{};
    // Which pieces of each row's memory have been written or taken ahead.
    std::vector<bool> taken = std::vector<bool>(std::size_t{kPageSize} * kPiecesPerRow);
    bool isTakenAhead = false;

    // Where a picture of that size would go.
    std::optional<Place> Find(int width, int height) const {
        const int span = (width + kColumnWidth - 1) / kColumnWidth;
        Place best{0, kPageSize};
        for (int first = 0; first + span <= std::ssize(filled); ++first) {
            const int top = *std::max_element(filled.begin() + first, filled.begin() + first + span);
            if (top < best.y) {
                best = {first * kColumnWidth, top};
            }
        }
        if (best.y + height > kPageSize) {
            return std::nullopt;
        }
        return best;
    }

    std::optional<Place> Allocate(int width, int height) {
        const std::optional<Place> place = Find(width, height);
        if (!place)
            return std::nullopt;
        const int span = (width + kColumnWidth - 1) / kColumnWidth;
        std::fill_n(filled.begin() + place->x / kColumnWidth, span, place->y + height);
        isTakenAhead = false;
        return place;
    }

    void MarkWritten(Place place, int width, int height) {
        const std::size_t first = place.x * Bitmap::kChannels / kPieceBytes;
        const std::size_t last = ((place.x + width) * Bitmap::kChannels - 1) / kPieceBytes;
        for (int row = place.y; row < place.y + height; ++row) {
            for (std::size_t piece = first; piece <= last; ++piece)
                taken[row * kPiecesPerRow + piece] = true;
        }
    }

    // Takes one piece of the page's memory unless it is taken already; false once the budget is spent.
    bool TakePiece(int row, std::size_t piece, int& budget) {
        const std::size_t index = static_cast<std::size_t>(row) * kPiecesPerRow + piece;
        if (taken[index])
            return true;
        if (budget == 0)
            return false;
        texture->TakeMemory(row * kRowBytes + piece * kPieceBytes, kPieceBytes);
        taken[index] = true;
        --budget;
        return true;
    }

    // Takes at most `budget` pieces of the memory of that block, and gives what is left of it.
    int TakeBlock(Place place, int width, int height, int budget) {
        const std::size_t first = place.x * Bitmap::kChannels / kPieceBytes;
        const std::size_t last = ((place.x + width) * Bitmap::kChannels - 1) / kPieceBytes;
        for (int row = place.y; row < place.y + height; ++row) {
            for (std::size_t piece = first; piece <= last; ++piece) {
                if (!TakePiece(row, piece, budget))
                    return 0;
            }
        }
        return budget;
    }

    // Takes at most `budget` pieces of the rows ahead, and gives what is left of it.
    int TakeAhead(int budget) {
        if (isTakenAhead)
            return budget;
        constexpr int kColumnsPerPiece = kPieceBytes / (kColumnWidth * Bitmap::kChannels);
        for (int piece = 0; piece < kPiecesPerRow; ++piece) {
            std::array<int, kColumnsPerPiece> tops{};
            std::copy_n(filled.begin() + piece * kColumnsPerPiece, kColumnsPerPiece, tops.begin());
            std::ranges::sort(tops);
            int row = 0;
            for (const int top : tops) {
                for (row = std::max(row, top); row < std::min(top + kRowsAhead, kPageSize); ++row) {
                    if (!TakePiece(row, piece, budget))
                        return 0;
                }
            }
        }
        isTakenAhead = true;
        return budget;
    }
};

struct Atlas::Job {
    std::size_t page = 0;
    std::shared_ptr<Texture> texture;
    Place place;
    Painter painter;
    bool canPaintOnWorker = false;
    int width = 0;
    int height = 0;
    int area = 0;
    std::optional<Bitmap> painted;
    std::exception_ptr failure;
    /// Which thread painted it, for the frame's counts.
    std::thread::id painterThread;

    void Paint() {
        painterThread = std::this_thread::get_id();
        try {
            Bitmap picture = painter();
            // Written as it is, a picture of another size would cover its neighbours' pictures.
            if (picture.width != width || picture.height != height)
                throw Error("A picture was painted at another size than its region");
            painted = std::move(picture);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

void PaintedAhead::Paint(const Painter& painter) {
    int waiting = kWaiting;
    if (!_state.compare_exchange_strong(waiting, kPainting))
        return;
    try {
        _bitmap = painter();
    } catch (...) {
    }
    _state.store(kDone);
    _state.notify_all();
}

Bitmap PaintedAhead::Take(const Painter& painter) {
    int waiting = kWaiting;
    if (_state.compare_exchange_strong(waiting, kDone))
        return painter();
    // Waiting for a worker that has begun costs less than beginning again.
    _state.wait(kPainting);
    if (_bitmap)
        return std::move(*std::exchange(_bitmap, std::nullopt));
    return painter();
}

// The pieces to paint ahead, which the workers take in turn.
struct Atlas::Ahead {
    std::mutex mutex;
    std::deque<std::function<void()>> pieces;
    int workers = 0;
    // Taken since the main thread last counted them.
    std::atomic<int> taken = 0;

    std::optional<std::function<void()>> Next() {
        const std::lock_guard lock(mutex);
        if (pieces.empty()) {
            --workers;
            return std::nullopt;
        }
        std::function<void()> piece = std::move(pieces.front());
        pieces.pop_front();
        ++taken;
        return piece;
    }
};

Atlas& Atlas::Instance() {
    return RunState<Atlas>();
}

Atlas::Atlas() : _ahead(std::make_shared<Ahead>()), _pageBudget(kFirstPageBudget) {}
Atlas::~Atlas() = default;

AtlasRegion Atlas::Reserve(int width, int height, Painter painter, bool canPaintOnWorker) {
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestPicture) {
        throw Error("A picture of that size does not fit the atlas");
    }
    std::erase_if(_expected, [&](const Expected& expected) { return expected.size == std::pair(width, height); });
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size() && _nextPage)
            _pages.push_back(std::move(*std::exchange(_nextPage, nullptr)));
        Page& page = index < _pages.size() ? _pages[index] : _pages.emplace_back();
        if (const std::optional<Place> place = page.Allocate(width + 2 * kMargin, height + 2 * kMargin)) {
            _jobs.push_back(
                {index, page.texture, *place, std::move(painter), canPaintOnWorker, width, height, width * height});
            const Vec2 topLeft = Vec2(place->x + kMargin, place->y + kMargin);
            const float pageSize = kPageSize;
            return {page.texture, (topLeft + Vec2(0, height)) / pageSize, (topLeft + Vec2(width, 0)) / pageSize};
        }
    }
}

AtlasRegion Atlas::White() {
    if (!_white.texture) {
        _white = Reserve(kWhiteSize, kWhiteSize, [] {
            Bitmap white(kWhiteSize, kWhiteSize);
            std::ranges::fill(white.pixels, 0xFF);
            return white;
        });
    }
    return _white;
}

bool Atlas::BeginFrame(bool isScreenCovered) {
    const bool justStarted = std::exchange(_startedLastFrame, false);
    if (PageCount() <= _pageBudget) {
        return false;
    }
    // When a single frame needs more than the budget, starting afresh would only happen every frame.
    if (justStarted) {
        _pageBudget = PageCount();
        return false;
    }
    if (!isScreenCovered && PageCount() <= _pageBudget + kPagesWaitingForCover) {
        return false;
    }
    _pages.clear();
    _expected.clear();
    _nextPage.reset();
    _jobs.clear();
    _white = {};
    _startedLastFrame = true;
    ++_generation;
    return true;
}

void Atlas::PaintPending() {
    if (_jobs.empty()) {
        std::erase_if(_expected, [](Expected& expected) { return --expected.frames < 0; });
        int expectedBudget = kExpectedPiecesTakenInAnIdleFrame;
        for (const auto& [size, frames] : _expected) {
            const auto [width, height] = size;
            const int framedWidth = width + 2 * kMargin;
            const int framedHeight = height + 2 * kMargin;
            Page* page = nullptr;
            std::optional<Place> place;
            for (Page& each : _pages)
                if ((place = each.Find(framedWidth, framedHeight))) {
                    page = &each;
                    break;
                }
            if (!page) {
                if (!_nextPage)
                    _nextPage = std::make_unique<Page>();
                page = _nextPage.get();
                place = page->Find(framedWidth, framedHeight);
            }
            if (place)
                expectedBudget = page->TakeBlock(*place, framedWidth, framedHeight, expectedBudget);
        }
        int budget = kPiecesTakenInAnIdleFrame;
        for (Page& page : _pages)
            budget = page.TakeAhead(budget);
        FrameCounts::Get().piecesAhead += _ahead->taken.exchange(0);
        const std::lock_guard lock(_ahead->mutex);
        for (; _ahead->workers < kWorkersAhead && std::ssize(_ahead->pieces) > _ahead->workers; ++_ahead->workers)
            Detail::QueueJob([ahead = _ahead] {
                while (const std::optional<std::function<void()>> piece = ahead->Next()) {
                    // What fails ahead is done again when the picture is reserved, and fails there in the open.
                    try {
                        (*piece)();
                    } catch (...) {
                    }
                }
            });
        return;
    }
    std::vector<Job> jobs = std::exchange(_jobs, {});
    std::vector<Job*> shared;
    for (Job& job : jobs) {
        if (job.canPaintOnWorker)
            shared.push_back(&job);
    }
    // A large picture can take longer than all the small ones together, so it should not be left to the last.
    std::ranges::stable_sort(shared, std::greater(), &Job::area);
    WorkerBatch batch;
    for (Job* job : shared)
        batch.Add([job] { job->Paint(); });
    for (Job& job : jobs) {
        if (!job.canPaintOnWorker)
            job.Paint();
    }
    batch.Finish();

    FrameCounts& counts = FrameCounts::Get();
    counts.piecesPainted += static_cast<int>(jobs.size());
    for (Job& job : jobs) {
        counts.piecesOnMainThread += job.painterThread == std::this_thread::get_id();
        counts.pixelsPainted += job.area;
        Guarded("Painting a picture", [this, &job] {
            if (job.failure)
                std::rethrow_exception(job.failure);
            WriteFramed(*job.texture, job.place, *job.painted);
            _pages[job.page].MarkWritten(job.place, job.painted->width + 2 * kMargin,
                                         job.painted->height + 2 * kMargin);
        });
        job.painted.reset();
    }
}

void Atlas::PaintAhead(std::function<void()> piece) {
    const std::lock_guard lock(_ahead->mutex);
    _ahead->pieces.push_back(std::move(piece));
}

bool Atlas::IsPaintingAhead() const {
    const std::lock_guard lock(_ahead->mutex);
    return !_ahead->pieces.empty() || _ahead->workers > 0;
}

void Atlas::ExpectPicture(int width, int height) {
    if (std::min(width, height) > 0 && std::max(width, height) <= kLargestExpected &&
        std::ranges::find(_expected, std::pair(width, height), &Expected::size) == _expected.end())
        _expected.push_back({{width, height}, kExpectedFrames});
}

int Atlas::PageCount() const {
    return static_cast<int>(_pages.size());
}

} // namespace Engine
