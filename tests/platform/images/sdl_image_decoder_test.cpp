/*
 * Checks the decoder on an SVG drawn at several sizes, on a PNG written here in memory, and on the
 * package's own SVG sprites. The fixture installs the decoder for the engine, so Sprite::Load and
 * Rasterise go through it, while some checks call it directly.
 */
#include "platform/images/sdl_image_decoder.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "support/engine_test.h"

#include <SDL2/SDL_image.h>

namespace Platform {
namespace {

using Engine::Bitmap;
using Engine::Sprite;
using testing::ElementsAre;

class SdlImageDecoderTest : public EngineTest {
protected:
    SdlImageDecoderTest() { Engine::SetImageDecoder(std::make_shared<SdlImageDecoder>()); }

    static std::vector<int> Pixel(const Bitmap& bitmap, int x, int y) { return {bitmap.At(x, y), bitmap.At(x, y) + 4}; }
};

TEST_F(SdlImageDecoderTest, DrawsAnSvgAtExactlyTheSizeAsked) {
    const char* svg = R"(<svg width="30" height="20"><rect width="15" height="20" fill="#ff8000"/></svg>)";
    // The sizes include ones that do not keep the 3:2 shape. The orange fills the left half, so at
    // width 7 column 2 is orange and column 5 is clear.
    for (const auto& [width, height] : {std::pair(30, 20), {100, 66}, {100, 67}, {7, 5}}) {
        const Bitmap bitmap = SdlImageDecoder().RasteriseSvg(svg, width, height);
        ASSERT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(width, height));
        EXPECT_THAT(Pixel(bitmap, width / 2 - 1, height - 2), ElementsAre(255, 128, 0, 255));
        EXPECT_EQ(Pixel(bitmap, width / 2 + 2, 0)[3], 0);
    }
}

TEST_F(SdlImageDecoderTest, ShrinksAPngWithoutColourFromItsClearPixels) {
    // One opaque red pixel, then a green one with zero alpha. SDL does not copy this array, so it
    // must outlive the surface.
    std::uint8_t redThenClearGreen[] = {200, 0, 0, 255, 0, 255, 0, 0};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(redThenClearGreen, 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
    // Room enough for so small a picture; the zeros left after its end are not part of the PNG.
    std::string png(256, '\0');
    IMG_SavePNG_RW(surface, SDL_RWFromMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_FreeSurface(surface);
    Engine::Assets::Provide("test/pair.png", png);

    const Sprite sprite = Sprite::Load("test/pair");
    EXPECT_EQ(sprite.Size(), Engine::Vec2(2, 1));
    // Colour counts by its alpha: red is (200 + 0) / 2 = 100, the clear green adds nothing, and
    // alpha is 255 / 2, cut to 127.
    EXPECT_THAT(Pixel(sprite.Rasterise(1, 1), 0, 0), ElementsAre(100, 0, 0, 127));
    EXPECT_ANY_THROW(SdlImageDecoder().DecodePng(png.substr(0, 30)));
}

TEST_F(SdlImageDecoderTest, EveryPictureOfThePackageShowsSomething) {
    const std::vector<std::string> paths = Engine::Assets::List("sprites", ".svg");
    // Without this an empty listing would pass, since the loop would check nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Sprite sprite = Sprite::Load(path);
        // The height follows the sprite's shape, rounded up so that a very wide picture still gets
        // a row.
        const Bitmap bitmap = sprite.Rasterise(32, Engine::CeilToInt(32 * sprite.Size().y / sprite.Size().x));
        EXPECT_GT(std::ranges::max(bitmap.pixels), 0) << path;
        // The reader passes over these without a word.
        EXPECT_THAT(Engine::Assets::Read(path),
                    Not(testing::ContainsRegex("<(text|use|filter|clipPath|mask|image)[ >]")))
            << path;
    }
}

} // namespace
} // namespace Platform
