/*
 * Checks the way of a sprite from its address to texels on an atlas page. Loading reads only what
 * is needed to know the picture's size, Region reserves room for it at a scale, and PaintPending
 * runs the painting and puts the result on the page. A fake decoder notes each picture it paints,
 * so the tests can count paintings as well as read texels back. Later tests cover painting ahead
 * on a worker, taking the page's memory before it is needed, and starting an overgrown atlas
 * afresh.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/assets.h"
#include "engine/assets/image_decoder.h"
#include "engine/core/error.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Paints everything half-transparent red, and notes the widths that it was asked for.
// A PNG that it reads ends in this; others are damaged.
constexpr std::string_view kReadablePng = "readable";

// Workers call this while the test thread looks on, so the mutex guards the widths and the hold
// flag is atomic. The number of widths is the number of pictures begun.
struct NotingDecoder : ImageDecoder {
    std::mutex mutex;
    std::vector<int> widths;
    /// While set, a picture is held in the middle of its painting.
    std::atomic<bool> isHeld = false;

    Bitmap RasteriseSvg(std::string_view, int width, int height) override {
        {
            // The width is noted before the hold, which lets a test see that a painting has begun.
            // The lock ends with this block, since a test that counts the widths needs it during
            // the hold.
            const std::lock_guard lock(mutex);
            widths.push_back(width);
        }
        while (isHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Red(width, height);
    }
    Bitmap DecodePng(std::string_view png) override {
        if (!png.ends_with(kReadablePng))
            throw std::runtime_error("damaged");
        const std::lock_guard lock(mutex);
        // A PNG comes with its own size, so -1 marks it among the widths. A damaged one has thrown
        // by now and leaves no note.
        widths.push_back(-1);
        return Red(40, 20);
    }

    // Sets only red and alpha, and relies on a new bitmap being zeroed for the rest. The atlas
    // holds colour multiplied by alpha, so 255, 0, 0, 128 is read back from a page as 128, 0, 0,
    // 128.
    static Bitmap Red(int width, int height) {
        Bitmap bitmap(width, height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
            bitmap.pixels[i] = 255;
            bitmap.pixels[i + 3] = 128;
        }
        return bitmap;
    }
};

class SpriteTest : public EngineTest {
protected:
    // The decoder member is declared further down, but members are initialised before this body
    // runs, so it exists here.
    SpriteTest() {
        SetImageDecoder(decoder);
        Assets::Provide("test/slab.svg", R"(<svg width="200" height="100" data-slice="1 2 3 4"/>)");
    }

    // Reads the four bytes of the texel in the middle of a region. Texels lie row by row, so the
    // index is row times page size plus column, times 4 for the bytes. The middle keeps clear of
    // the edges, where a neighbour or the margin could be read by mistake.
    static std::vector<int> TexelAtCentre(const AtlasRegion& region) {
        const Vec2 at = region.UvAt({0.5f, 0.5f}) * float{Atlas::kPageSize};
        const auto texel =
            region.texture->Texels().subspan((FloorToInt(at.y) * Atlas::kPageSize + FloorToInt(at.x)) * 4, 4);
        return {texel.begin(), texel.end()};
    }

    std::shared_ptr<NotingDecoder> decoder = std::make_shared<NotingDecoder>();
};

// Letter case, folder and extension do not tell sprites apart here: both addresses lead to
// test/slab.svg. The four slice numbers come back as left, top, right and bottom.
TEST_F(SpriteTest, APngAddressIsServedByAnSvg) {
    const Sprite sprite = Sprite::Load("Test/Slab.png");
    EXPECT_EQ(sprite, Sprite::Load("slab"));
    EXPECT_EQ(sprite.Size(), Vec2(200, 100));
    const SpriteBorder border = sprite.Border();
    EXPECT_EQ(Vec4(border.left, border.top, border.right, border.bottom), Vec4(1, 2, 3, 4));
    EXPECT_FALSE(Sprite::Load(""));
}

TEST_F(SpriteTest, ErrorsNameTheFileAndTheFault) {
    const struct {
        std::string path, contents, fault;
    } cases[] = {
        {"test/a.svg", "<svg width='9' height='9'>\n<g>\n</svg>", "line 3"},
        {"test/b.svg", "<svg/>", "width"},
        {"test/c.svg", "<svg width='9' height='9' data-slice='5'/>", "larger"},
        {"test/d.svg", "<svg width='9' height='9' data-slice='1 x'/>", "numbers"},
        {"test/e.png", "GIF89a", "PNG"},
    };
    for (const auto& bad : cases) {
        Assets::Provide(bad.path, bad.contents);
        EXPECT_THAT(ErrorOf([&] { Sprite::Load(bad.path); }), AllOf(HasSubstr(bad.path), HasSubstr(bad.fault)));
    }

    // These are the first 24 bytes of a PNG, with the width in bytes 16 to 19 and the height in 20
    // to 23, high byte first. Both are 1. That is enough for Load, so the damage shows only when
    // the picture is painted, and is then reported instead of thrown.
    Assets::Provide("test/f.png", "\x89PNG" + std::string(15, '\0') + '\1' + std::string(3, '\0') + '\1');
    Sprite::Load("test/f").Region(1);
    Atlas::Instance().PaintPending();
    EXPECT_THAT(TakeErrors(), HasSubstr("test/f.png: damaged"));
}

TEST_F(SpriteTest, LoadsCompleteInALaterFrameAndAFailureGivesNone) {
    std::vector<bool> loaded;
    // The sprite is loaded beforehand to show that even one at hand is delivered in a later frame,
    // never inside the call to LoadAsync.
    Sprite::Load("slab");
    for (const char* address : {"slab", "nonesuch"}) {
        Sprite::LoadAsync(address, [&loaded](Sprite sprite) { loaded.push_back(static_cast<bool>(sprite)); });
    }
    EXPECT_TRUE(loaded.empty());
    // The callbacks write to a local vector by reference, so they have to run before the test
    // ends.
    RunFrames();
    EXPECT_THAT(loaded, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), HasSubstr("nonesuch"));
}

TEST_F(SpriteTest, IsPaintedOnlyWhenDrawnAndOnceForEachSize) {
    const Sprite sprite = Sprite::Load("slab");
    const AtlasRegion plain = sprite.Region(1);
    // At 0.95 the slab shares the picture made for scale 1, so four requests lead to three
    // paintings: 200 wide, 400 wide, and 200 wide again for the greyed one.
    sprite.Region(0.95f);
    sprite.Region(2);
    const AtlasRegion greyed = sprite.Region(1, true);
    EXPECT_TRUE(decoder->widths.empty());

    Atlas::Instance().PaintPending();
    // The second call finds nothing left to paint, so the widths must not grow.
    Atlas::Instance().PaintPending();
    EXPECT_THAT(decoder->widths, UnorderedElementsAre(200, 400, 200));
    EXPECT_THAT(TexelAtCentre(plain), ElementsAre(128, 0, 0, 128));
    // Grey takes about 0.3 of red's strength: 128 * 0.3 is roughly 38, the same in all three
    // channels. Alpha stays as it was.
    EXPECT_THAT(TexelAtCentre(greyed), ElementsAre(38, 38, 38, 128));
}

TEST_F(SpriteTest, PicturesOfMixedSizesShareAPageWithoutOverlapping) {
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 400; ++i) {
        const bool isPanel = i % 40 == 0;
        // The remainders spread the sizes without a random source, so each run packs the same
        // pictures: number 1 is 47 by 63. Widths go from 10 to 119 and heights from 10 to 139,
        // with a wide panel at every fortieth.
        const int width = isPanel ? 700 : 10 + i * 37 % 110;
        const int height = isPanel ? 100 : 10 + i * 53 % 130;
        const AtlasRegion region = Atlas::Instance().Reserve(width, height, {});
        for (const AtlasRegion& other : regions) {
            // Rows count downwards, so uvMax.y is the top edge and the smaller number. The
            // comparisons are strict: regions that merely touch fail too, as there would be no
            // room for a margin between them.
            ASSERT_TRUE(region.uvMin.x > other.uvMax.x || other.uvMin.x > region.uvMax.x ||
                        region.uvMax.y > other.uvMin.y || other.uvMax.y > region.uvMin.y);
        }
        regions.push_back(region);
    }
    EXPECT_EQ(Atlas::Instance().PageCount(), 1);
}

TEST_F(SpriteTest, PicturesPaintedOnWorkersAndHereEachLandInTheirPlace) {
    const auto filled = [](int width, int height, std::uint8_t shade) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, shade);
        return bitmap;
    };
    Atlas& atlas = Atlas::Instance();
    std::vector<std::pair<AtlasRegion, int>> expected;
    for (int i = 1; i <= 60; ++i) {
        const int size = i % 10 == 0 ? 300 : 10 + i;
        const bool onWorker = i % 3 != 0;
        // Of each pair one picture is painted on a worker and one here: 20 and 22 are not
        // multiples of 3, while 21 and 24 are. Both paths thus meet a throwing painter and a
        // picture of the wrong size.
        const bool fails = i == 20 || i == 21;
        // Painted taller than its region, it would cover what lies under it.
        const bool isMisfit = i == 22 || i == 24;
        // Captured by value, because the painter runs in PaintPending, after this turn of the loop
        // has ended.
        const auto paint = [=] {
            if (fails)
                throw Error("picture " + std::to_string(i));
            return filled(size, isMisfit ? size + 40 : size, static_cast<std::uint8_t>(i));
        };
        // A picture that fails or does not fit leaves its region at zero, and the others must
        // still arrive.
        expected.emplace_back(atlas.Reserve(size, size, paint, onWorker), fails || isMisfit ? 0 : i);
    }
    atlas.PaintPending();

    for (const auto& [region, shade] : expected)
        EXPECT_THAT(TexelAtCentre(region), ElementsAre(shade, shade, shade, shade));
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, AllOf(HasSubstr("picture 20"), HasSubstr("picture 21"), HasSubstr("another size")));
}

TEST_F(SpriteTest, EachPictureLandsWithItsEdgeRepeatedOnceAroundIt) {
    constexpr int kWidth = 3;
    constexpr int kHeight = 2;
    // Gives each pixel a shade of its own, so a shifted or flipped copy shows: the top left is 11
    // and the bottom right, at x = 2 and y = 1, is 20 + 2 + 1 = 23.
    const auto shadeAt = [](int x, int y) { return static_cast<std::uint8_t>(10 * (y + 1) + x + 1); };
    const auto paint = [&] {
        Bitmap bitmap(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                std::fill_n(bitmap.At(x, y), Bitmap::kChannels, shadeAt(x, y));
        return bitmap;
    };
    Atlas& atlas = Atlas::Instance();
    std::vector<AtlasRegion> regions;
    for (const bool onWorker : {false, true})
        regions.push_back(atlas.Reserve(kWidth, kHeight, paint, onWorker));
    atlas.PaintPending();

    for (const AtlasRegion& region : regions) {
        // Rounding undoes the small error of dividing by the page size and multiplying again.
        const int left = RoundToInt(region.uvMin.x * Atlas::kPageSize);
        const int top = RoundToInt(region.uvMax.y * Atlas::kPageSize);
        // Starting at -1 and ending on the size itself takes in the ring of one texel around the
        // picture. Clamping names the pixel it must repeat: the corner at -1, -1 has the shade of
        // 0, 0, which is 11. Smooth sampling at an edge may reach into this ring.
        for (int y = -1; y <= kHeight; ++y) {
            for (int x = -1; x <= kWidth; ++x) {
                const std::size_t at = (std::size_t{Atlas::kPageSize} * (top + y) + left + x) * Bitmap::kChannels;
                const std::uint8_t shade = shadeAt(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
                EXPECT_THAT(region.texture->Texels().subspan(at, 4), ElementsAre(shade, shade, shade, shade))
                    << x << ", " << y;
            }
        }
    }
}

TEST_F(SpriteTest, APicturePaintedAheadIsOnlyCopiedWhenFirstShownAndAtNoOtherSize) {
    const Sprite sprite = Sprite::Load("slab");
    // The second request is the same as the first and must add no work; the greyed one is a
    // picture of its own.
    sprite.PaintAhead(1);
    sprite.PaintAhead(1);
    sprite.PaintAhead(1, true);
    // One piece is painted ahead at a time, so once this one has begun the others are done.
    sprite.PaintAhead(3);
    // Asking starts nothing yet. The work is handed out by the PaintPending calls below, so the
    // widths can be read here without the lock.
    EXPECT_TRUE(decoder->widths.empty());
    Atlas& atlas = Atlas::Instance();
    const auto painted = [this] {
        const std::lock_guard lock(decoder->mutex);
        return decoder->widths.size();
    };
    // The number of rounds is limited, so a picture that never comes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 1000 && painted() < 3; ++frame) {
        atlas.PaintPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(painted(), 3u);

    const AtlasRegion plain = sprite.Region(1);
    const AtlasRegion greyed = sprite.Region(1, true);
    // Only this size was not painted ahead, which makes it the fourth painting, 200 * 2 = 400
    // wide. The other two regions are filled from finished pictures.
    const AtlasRegion larger = sprite.Region(2);
    atlas.PaintPending();
    EXPECT_EQ(painted(), 4u);
    EXPECT_EQ(decoder->widths.back(), 400);
    EXPECT_THAT(TexelAtCentre(plain), ElementsAre(128, 0, 0, 128));
    EXPECT_THAT(TexelAtCentre(greyed), ElementsAre(38, 38, 38, 128));
    EXPECT_THAT(TexelAtCentre(larger), ElementsAre(128, 0, 0, 128));

    // Once in the atlas it is not painted ahead again.
    sprite.PaintAhead(1);
    for (int frame = 0; frame < 20; ++frame)
        atlas.PaintPending();
    EXPECT_EQ(painted(), 4u);
}

TEST_F(SpriteTest, APictureThatAWorkerIsPaintingAheadIsWaitedForAndAPngIsPaintedAheadToo) {
    const auto painted = [this] {
        const std::lock_guard lock(decoder->mutex);
        return decoder->widths.size();
    };
    Atlas& atlas = Atlas::Instance();
    const Sprite slab = Sprite::Load("slab");
    // Set before the request, so the worker cannot finish the picture before the test has seen it
    // begin.
    decoder->isHeld = true;
    slab.PaintAhead(1);
    atlas.PaintPending();
    for (int wait = 0; wait < 10'000 && painted() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(painted(), 1u);
    // The frame that shows it waits for the worker that holds it, rather than painting it a second time.
    const AtlasRegion region = slab.Region(1);
    // The release has to come from another thread, since PaintPending blocks this one until the
    // worker is done. The thread joins when the test ends.
    std::jthread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        decoder->isHeld = false;
    });
    atlas.PaintPending();
    EXPECT_EQ(painted(), 1u);
    EXPECT_THAT(TexelAtCentre(region), ElementsAre(128, 0, 0, 128));

    // The header gives the size as 0x28 by 0x14, which is 40 by 20, the same as the fake decoder
    // paints. The atlas would refuse a picture of another size.
    Assets::Provide("test/photo.png", "\x89PNG" + std::string(15, '\0') + '\x28' + std::string(3, '\0') + '\x14' +
                                          std::string(kReadablePng));
    const Sprite photo = Sprite::Load("test/photo");
    photo.PaintAhead(1);
    for (int frame = 0; frame < 10'000 && painted() < 2; ++frame) {
        atlas.PaintPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(painted(), 2u);
    const AtlasRegion photoRegion = photo.Region(1);
    atlas.PaintPending();
    EXPECT_EQ(painted(), 2u);
    EXPECT_THAT(TexelAtCentre(photoRegion), ElementsAre(128, 0, 0, 128));
}

// A thin picture comes out as wide at two neighbouring sizes, but not as tall.
TEST_F(SpriteTest, APicturePaintedAheadAtAnotherHeightIsPaintedAgainAndNothingSpillsUnderItsRegion) {
    // Before rounding, the pole is 1.2 by 120 pixels at scale 0.6 and 1 by 100 at 0.5. Comparing
    // widths alone would take the taller picture for the right one, and its extra rows would run
    // out below the region.
    Assets::Provide("test/pole.svg", R"(<svg width="2" height="200"/>)");
    const Sprite pole = Sprite::Load("test/pole");
    Atlas& atlas = Atlas::Instance();
    const auto painted = [this] {
        const std::lock_guard lock(decoder->mutex);
        return decoder->widths.size();
    };
    pole.PaintAhead(0.6f);
    for (int frame = 0; frame < 10'000 && painted() == 0; ++frame) {
        atlas.PaintPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(painted(), 1u);
    // A width is noted when painting begins, so the count alone does not show that the worker has
    // finished.
    while (atlas.IsPaintingAhead())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const AtlasRegion region = pole.Region(0.5f);
    atlas.PaintPending();
    EXPECT_EQ(painted(), 2u);
    EXPECT_THAT(TexelAtCentre(region), ElementsAre(128, 0, 0, 128));
    // The rows under the region and its margin are the page's free room.
    const Vec2 corner = region.UvAt({0.5f, 0}) * float{Atlas::kPageSize};
    // The bottom edge falls on the row of the margin, so one row further down is the first that
    // belongs to no picture.
    const std::size_t below = (FloorToInt(corner.y) + 1) * std::size_t{Atlas::kPageSize} + FloorToInt(corner.x);
    const auto texel = region.texture->Texels().subspan(below * 4, 4);
    EXPECT_THAT(std::vector<int>(texel.begin(), texel.end()), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SpriteTest, FramesThatPaintNothingTakeThePagesMemoryJustUnderItsPicturesAndChangeNoTexel) {
    Atlas& atlas = Atlas::Instance();
    const auto shaded = [](int size, std::uint8_t shade) {
        return [=] {
            Bitmap bitmap(size, size);
            std::ranges::fill(bitmap.pixels, shade);
            return bitmap;
        };
    };
    const AtlasRegion first = atlas.Reserve(100, 100, shaded(100, 7), true);
    atlas.PaintPending();
    const std::span<const std::uint8_t> texels = first.texture->Texels();
    // Tells whether the system page that holds the start of a row is in memory. mincore accepts
    // only addresses on a page boundary, so the address is rounded down to one.
    const auto isResident = [&texels](int row) {
        const long page = sysconf(_SC_PAGESIZE);
        const auto address = reinterpret_cast<std::uintptr_t>(texels.data()) + std::size_t{Atlas::kPageSize} * 4 * row;
        unsigned char resident = 0;
        EXPECT_EQ(mincore(reinterpret_cast<void*>(address / page * page), 1, &resident), 0);
        return (resident & 1) != 0;
    };
    // Memory that the allocator had before comes already taken; only a fresh page shows what was taken ahead.
    const bool isFresh = !isResident(Atlas::kPageSize - 1);
    EXPECT_TRUE(!isFresh || !isResident(150));
    // These frames have nothing to paint, and such idle frames are when memory is taken ahead. Row
    // 150 lies just under the picture of 100 rows and must now be resident, while the last row of
    // the atlas page must not be.
    for (int frame = 0; frame < 100; ++frame)
        atlas.PaintPending();
    EXPECT_TRUE(isResident(150));
    EXPECT_TRUE(!isFresh || !isResident(Atlas::kPageSize - 1));
    // Taking memory must not alter it: everything from row 120 on is still zero.
    EXPECT_TRUE(std::all_of(texels.begin() + std::size_t{Atlas::kPageSize} * 4 * 120, texels.end(),
                            [](std::uint8_t byte) { return byte == 0; }));

    // A picture placed afterwards still lands properly and leaves the first one whole.
    const AtlasRegion second = atlas.Reserve(30, 30, shaded(30, 9));
    atlas.PaintPending();
    EXPECT_THAT(TexelAtCentre(first), ElementsAre(7, 7, 7, 7));
    EXPECT_THAT(TexelAtCentre(second), ElementsAre(9, 9, 9, 9));
}

TEST_F(SpriteTest, FramesThatPaintNothingTakeTheMemoryWhereAnExpectedPictureGoesOnTheNextPageIfNeedBe) {
    Atlas& atlas = Atlas::Instance();
    // The atlas refuses a picture of another size than its region.
    const auto blank = [](int width, int height) { return [=] { return Bitmap(width, height); }; };
    const long systemPage = sysconf(_SC_PAGESIZE);
    const auto isResident = [&](const Texture& texture, int row, int column) {
        const auto address = reinterpret_cast<std::uintptr_t>(texture.Texels().data()) +
                             (std::size_t{Atlas::kPageSize} * row + column) * 4;
        unsigned char resident = 0;
        EXPECT_EQ(mincore(reinterpret_cast<void*>(address / systemPage * systemPage), 1, &resident), 0);
        return (resident & 1) != 0;
    };
    // How many of the rows of the region's memory are the process's own, read down its middle, since the memory at its
    // edges may share a system page with its neighbours' pixels.
    const auto residentRows = [&](const AtlasRegion& region) {
        const int column = RoundToInt((region.uvMin.x + region.uvMax.x) / 2 * Atlas::kPageSize);
        const int top = RoundToInt(region.uvMax.y * Atlas::kPageSize);
        const int bottom = RoundToInt(region.uvMin.y * Atlas::kPageSize);
        int rows = 0;
        for (int row = top; row < bottom; ++row)
            rows += isResident(*region.texture, row, column) ? 1 : 0;
        return rows;
    };
    const AtlasRegion tall = atlas.Reserve(1000, 1500, blank(1000, 1500));
    atlas.PaintPending();

    const struct {
        bool isExpected;
        int width, height;
        bool onFirstPage;
    } cases[] = {{false, 1000, 600, true}, {true, 1000, 700, true}, {true, 1000, 800, false}};
    for (const auto& [isExpected, width, height, onFirstPage] : cases) {
        if (isExpected)
            atlas.ExpectPicture(width, height);
        for (int frame = 0; frame < 100; ++frame)
            atlas.PaintPending();
        // Reserving only hands out the place. The memory is looked at before the PaintPending
        // below, because copying the picture would itself make its rows resident.
        const AtlasRegion region = atlas.Reserve(width, height, blank(width, height));
        // Memory that the allocator had before comes already taken, and one allocator takes whole huge pages where any
        // byte of them is written: only memory beside the region that nobody wrote shows whether its own was taken.
        const bool isFresh = !isResident(*region.texture, height + 100, Atlas::kPageSize - 1);
        EXPECT_EQ(region.texture == tall.texture, onFirstPage) << height;
        if (isExpected) {
            // An expected picture must find its whole height ready, while an unannounced one may
            // find some of its rows ready but not all.
            EXPECT_EQ(residentRows(region), height) << height;
        } else if (isFresh) {
            EXPECT_LT(residentRows(region), height) << height;
        }
        atlas.PaintPending();
    }
    EXPECT_EQ(atlas.PageCount(), 2);
}

// Starting afresh paints everything shown again in that frame, which is quick only behind a cover.
TEST_F(SpriteTest, AnOvergrownAtlasStartsAfreshBehindACoverOrAPageLaterButNotEveryFrame) {
    Atlas& atlas = Atlas::Instance();
    const Sprite sprite = Sprite::Load("slab");
    // Reserves pictures of the largest size until the atlas has that many pages. It does nothing
    // when there are enough already.
    const auto growTo = [&atlas](int pages) {
        while (atlas.PageCount() < pages) {
            atlas.Reserve(Atlas::kLargestPicture, Atlas::kLargestPicture, [] { return Bitmap(1, 1); });
        }
    };
    const AtlasRegion before = sprite.Region(1);
    const std::uint32_t generation = atlas.Generation();

    growTo(2);
    // Two pages are not enough for a fresh start in plain view, so the sprite keeps its place.
    // With a cover the same two pages are enough.
    EXPECT_FALSE(atlas.BeginFrame());
    EXPECT_EQ(sprite.Region(1).texture, before.texture);
    EXPECT_TRUE(atlas.BeginFrame(true));
    EXPECT_EQ(atlas.Generation(), generation + 1);
    // A start gives pictures new places, so a region from an earlier generation has to be asked
    // for again.
    EXPECT_NE(sprite.Region(1).texture, before.texture);

    EXPECT_FALSE(atlas.BeginFrame());
    // At three pages the atlas starts afresh even without a cover.
    growTo(3);
    EXPECT_TRUE(atlas.BeginFrame());
    EXPECT_EQ(atlas.Generation(), generation + 2);

    // A frame that needs more than the budget right after a start raises the budget instead.
    growTo(3);
    // The same three pages, reached straight after a start, are now accepted even behind a cover.
    // Otherwise a scene that needs them would be painted anew in each frame.
    EXPECT_FALSE(atlas.BeginFrame(true));
    EXPECT_FALSE(atlas.BeginFrame(true));
    EXPECT_EQ(atlas.Generation(), generation + 2);
}

} // namespace
} // namespace Engine
