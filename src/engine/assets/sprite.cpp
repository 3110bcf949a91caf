#include "engine/assets/sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/image_decoder.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/frame_counts.h"
#include "engine/core/json.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace Engine {

struct Sprite::Picture {
    std::string path;
    std::string address;
    std::string data;
    bool isSvg = false;
    Vec2 size{0, 0};
    SpriteBorder border;

    // By width in pixels, and whether it is greyed.
    std::map<std::pair<int, bool>, AtlasRegion> regions;
    std::uint32_t atlasGeneration = 0;
    // Painted on a worker before the first region of its size was asked for. By height too: a thin picture can be as
    // wide at two sizes and not as tall, and its region must get a bitmap of its own size.
    std::map<std::tuple<int, int, bool>, std::shared_ptr<PaintedAhead>> ahead;
};

namespace {

using Picture = Sprite::Picture;

// Pictures are made in a few sizes only, so that similar uses share one.
constexpr float kSizesPerDoubling = 4;
// A small picture is made about twice too large: filtered down, it is sharp wherever it falls between pixels.
constexpr float kLargestOversampled = 128;
// A picture painted ahead that is this large has the atlas take ahead the memory that it will be copied into.
constexpr int kLargePicture = 256 * 256;

struct SpriteLibrary {
    std::shared_ptr<ImageDecoder> decoder;
    std::unordered_map<std::string, std::shared_ptr<Picture>> byAddress;
    std::unordered_map<std::string, std::shared_ptr<Picture>> byPath;
};

// Keeps to its inputs, so that a worker may call it.
Bitmap Paint(const Picture* picture, ImageDecoder* decoder, int width, int height) {
    if (!picture || !decoder) {
        throw Error(picture ? "There is no image decoder" : "There is no sprite to paint");
    }
    Bitmap bitmap;
    try {
        bitmap =
            picture->isSvg ? decoder->RasteriseSvg(picture->data, width, height) : decoder->DecodePng(picture->data);
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", picture->path, error.what()));
    }
    Premultiply(bitmap);
    return bitmap.width == width && bitmap.height == height ? bitmap : Resized(bitmap, width, height);
}

Bitmap PaintRegion(const Picture* picture, ImageDecoder* decoder, int width, int height, bool greyed) {
    Bitmap bitmap = Paint(picture, decoder, width, height);
    if (greyed) {
        Desaturate(bitmap);
    }
    return bitmap;
}

SpriteBorder ReadBorder(std::string_view text, Vec2 size) {
    std::vector<float> widths;
    for (const std::string_view word : Split(text, " ")) {
        widths.push_back(static_cast<float>(ParseNumber(word).value_or(-1)));
    }
    if (widths.empty()) {
        return {};
    }
    const std::size_t count = widths.size();
    if (count == 3 || count > 4 || std::ranges::min(widths) < 0) {
        throw Error("data-slice takes one, two or four numbers");
    }
    const SpriteBorder border{widths[0], widths[1 % count], widths[2 % count], widths[3 % count]};
    if (border.left + border.right > size.x || border.top + border.bottom > size.y) {
        throw Error("data-slice is larger than the picture");
    }
    return border;
}

void ReadSvgHeader(Picture& picture) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(picture.data.data(), picture.data.size());
    if (!result) {
        const auto line = std::ranges::count(std::string_view(picture.data).substr(0, result.offset), '\n') + 1;
        throw Error(Format("line {0}: {1}", static_cast<int>(line), result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    picture.size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (!(picture.size.x >= 1 && picture.size.y >= 1)) {
        throw Error("the root must be an <svg> with a width and a height");
    }
    picture.border = ReadBorder(root.attribute("data-slice").as_string(), picture.size);
}

void ReadPngHeader(Picture& picture) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    const auto readNumber = [&picture](std::size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : picture.data.substr(offset, 4)) {
            number = number << 8 | static_cast<std::uint8_t>(byte);
        }
        return static_cast<float>(number);
    };
    if (picture.data.starts_with("\x89PNG") && picture.data.size() >= kHeightOffset + 4) {
        picture.size = {readNumber(kWidthOffset), readNumber(kHeightOffset)};
    }
    if (picture.size.x == 0 || picture.size.y == 0) {
        throw Error("not a PNG picture");
    }
}

std::shared_ptr<Picture> ReadPicture(const std::string& path) {
    auto picture = std::make_shared<Picture>();
    picture->path = path;
    picture->address = path.substr(0, path.rfind('.'));
    picture->data = Assets::Read(path);
    picture->isSvg = ToLower(path).ends_with(".svg");
    try {
        picture->isSvg ? ReadSvgHeader(*picture) : ReadPngHeader(*picture);
    } catch (const Error& error) {
        throw Error(Format("{0}: {1}", path, error.what()));
    }
    return picture;
}

// How many of the atlas's pixels one unit of the picture gets.
float RasterScale(const Picture& picture, float pixelsPerUnit) {
    const float longestSide = std::max(picture.size.x, picture.size.y);
    const float wanted = std::max(1 / longestSide, pixelsPerUnit);
    const float steps = std::log2(wanted) * kSizesPerDoubling;
    const bool small = wanted * longestSide <= kLargestOversampled;
    const float scale =
        std::exp2((small ? std::floor(steps) + kSizesPerDoubling : std::ceil(steps)) / kSizesPerDoubling);
    const float largest = Atlas::kLargestPicture / longestSide;
    return std::min(scale, picture.isSvg ? largest : std::min(largest, 1.0f));
}

// The size of the region for those pixels per unit; forgets the regions of an atlas that has started afresh.
std::pair<int, int> RegionSize(Picture& picture, float pixelsPerUnit) {
    const std::uint32_t generation = Atlas::Instance().Generation();
    if (std::exchange(picture.atlasGeneration, generation) != generation) {
        picture.regions.clear();
    }
    const Vec2 pixels = picture.size * RasterScale(picture, pixelsPerUnit);
    return {std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y))};
}

} // namespace

void SetImageDecoder(std::shared_ptr<ImageDecoder> decoder) {
    RunState<SpriteLibrary>().decoder = std::move(decoder);
}

Sprite Sprite::Load(std::string_view address) {
    Sprite sprite;
    if (address.empty()) {
        return sprite;
    }
    SpriteLibrary& library = RunState<SpriteLibrary>();
    std::shared_ptr<Picture>& known = library.byAddress[std::string(address)];
    if (!known) {
        const std::string path = Assets::Require(address, {".svg", ".png"});
        std::shared_ptr<Picture>& picture = library.byPath[path];
        if (!picture) {
            picture = ReadPicture(path);
        }
        known = picture;
    }
    sprite._picture = known;
    return sprite;
}

void Sprite::LoadAsync(std::string address, std::function<void(Sprite)> done) {
    NextTime(Phase::Input, Callback<>::Unowned([address = std::move(address), done = std::move(done)] {
                 Sprite sprite;
                 Guarded("Loading a sprite", [&] { sprite = Load(address); });
                 done(sprite);
             }));
}

bool Sprite::Exists(std::string_view address) {
    return Assets::Find(address, {".svg", ".png"}).has_value();
}

const std::string& Sprite::Address() const {
    static const std::string kNone;
    return _picture ? _picture->address : kNone;
}

Vec2 Sprite::Size() const {
    return _picture ? _picture->size : Vec2(0, 0);
}

SpriteBorder Sprite::Border() const {
    return _picture ? _picture->border : SpriteBorder{};
}

AtlasRegion Sprite::Region(float pixelsPerUnit, bool greyed) const {
    Atlas& atlas = Atlas::Instance();
    if (!_picture) {
        return atlas.White();
    }
    const auto [width, height] = RegionSize(*_picture, pixelsPerUnit);
    AtlasRegion& region = _picture->regions[{width, greyed}];
    if (!region.texture) {
        std::shared_ptr<PaintedAhead> ahead;
        if (const auto found = _picture->ahead.find({width, height, greyed}); found != _picture->ahead.end()) {
            ahead = std::move(found->second);
            _picture->ahead.erase(found);
        } else {
            ++FrameCounts::Get().piecesNotAhead;
        }
        const auto paint = [picture = _picture, decoder = RunState<SpriteLibrary>().decoder, width, height, greyed,
                            ahead] {
            const auto now = [&] { return PaintRegion(picture.get(), decoder.get(), width, height, greyed); };
            return ahead ? ahead->Take(now) : now();
        };
        // Pictures of one kind are read on several threads at once only as pictures ahead; see image_decoder.h. A
        // picture already painted ahead is only handed over, which is done sooner than waking a worker for it.
        region = atlas.Reserve(width, height, paint, _picture->isSvg && !(ahead && ahead->IsDone()));
    }
    return region;
}

void Sprite::PaintAhead(float pixelsPerUnit, bool greyed) const {
    if (!_picture) {
        return;
    }
    const auto [width, height] = RegionSize(*_picture, pixelsPerUnit);
    if (_picture->regions.contains({width, greyed}) || _picture->ahead.contains({width, height, greyed})) {
        return;
    }
    auto ahead = std::make_shared<PaintedAhead>();
    _picture->ahead.emplace(std::tuple(width, height, greyed), ahead);
    if (width * height >= kLargePicture)
        Atlas::Instance().ExpectPicture(width, height);
    Atlas::Instance().PaintAhead(
        [ahead, picture = _picture, decoder = RunState<SpriteLibrary>().decoder, width, height, greyed] {
            ahead->Paint([&] { return PaintRegion(picture.get(), decoder.get(), width, height, greyed); });
        });
}

Bitmap Sprite::Rasterise(int width, int height) const {
    return Paint(_picture.get(), RunState<SpriteLibrary>().decoder.get(), width, height);
}

void Sprite::ReadFrom(const Json& json, Decoder&) {
    *this = json.IsNull() ? Sprite() : Load(json.AsString());
}

} // namespace Engine
