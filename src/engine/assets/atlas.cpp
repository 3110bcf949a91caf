#include "engine/assets/atlas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/run_state.h"
#include "engine/render/texture.h"
#include "engine/tasks/async.h"

namespace Engine {
namespace {

// Each picture's edge is repeated once around it, so filtering never reads a neighbour.
constexpr int kMargin = 1;
// Pictures from two pages cannot share a draw call, so one page is kept for as long as a frame fits on it.
constexpr int kFirstPageBudget = 1;
constexpr int kColumnWidth = 8;
constexpr int kWhiteSize = 4;

struct Place {
    int x = 0;
    int y = 0;
};

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap framed(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        std::memcpy(framed.At(0, y), picture.At(0, row), Bitmap::kChannels);
        std::memcpy(framed.At(kMargin, y), picture.At(0, row), picture.width * Bitmap::kChannels);
        std::memcpy(framed.At(framed.width - 1, y), picture.At(picture.width - 1, row), Bitmap::kChannels);
    }
    return framed;
}

} // namespace

// The page is divided into narrow columns that fill from the top. A picture goes where they are least full.
struct Atlas::Page {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(kPageSize, kPageSize);
    std::array<int, kPageSize / kColumnWidth> filled{};

    std::optional<Place> Allocate(int width, int height) {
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
        std::fill_n(filled.begin() + best.x / kColumnWidth, span, best.y + height);
        return best;
    }
};

struct Atlas::Job {
    std::shared_ptr<Texture> texture;
    Place place;
    Painter painter;
    bool canPaintOnWorker = false;
    int area = 0;
    std::optional<Bitmap> painted;
    std::exception_ptr failure;

    void Paint() {
        try {
            painted = WithMargin(painter());
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

Atlas& Atlas::Instance() {
    return RunState<Atlas>();
}

Atlas::Atlas() : _pageBudget(kFirstPageBudget) {}
Atlas::~Atlas() = default;

AtlasRegion Atlas::Reserve(int width, int height, Painter painter, bool canPaintOnWorker) {
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestPicture) {
        throw Error("A picture of that size does not fit the atlas");
    }
    for (std::size_t index = 0;; ++index) {
        Page& page = index < _pages.size() ? _pages[index] : _pages.emplace_back();
        if (const std::optional<Place> place = page.Allocate(width + 2 * kMargin, height + 2 * kMargin)) {
            _jobs.push_back({page.texture, *place, std::move(painter), canPaintOnWorker, width * height});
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

void Atlas::BeginFrame() {
    const bool justStarted = std::exchange(_startedLastFrame, false);
    if (PageCount() <= _pageBudget) {
        return;
    }
    // When a single frame needs more than the budget, starting afresh would only happen every frame.
    if (justStarted) {
        _pageBudget = PageCount();
        return;
    }
    _pages.clear();
    _jobs.clear();
    _white = {};
    _startedLastFrame = true;
    ++_generation;
}

void Atlas::PaintPending() {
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

    for (Job& job : jobs) {
        Guarded("Painting a picture", [&job] {
            if (job.failure)
                std::rethrow_exception(job.failure);
            job.texture->Write(job.place.x, job.place.y, job.painted->width, job.painted->height,
                               job.painted->pixels.data());
        });
        job.painted.reset();
    }
}

int Atlas::PageCount() const {
    return static_cast<int>(_pages.size());
}

} // namespace Engine
