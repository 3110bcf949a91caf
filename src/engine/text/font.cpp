/*
 * Shapes text with HarfBuzz and keeps an image of each glyph that was asked for, with its place in
 * the atlas. KeyOf packs glyph, size and spread into one number; RequestOf turns that number back
 * into what a painter needs. Image looks the key up and lets Reserve fill a gap, while PaintAhead
 * has the same bitmap painted early, for Reserve to pick up. The images hold only for one
 * generation of the atlas and are dropped when it changes.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include <hb.h>

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/frame_counts.h"
#include "engine/core/run_state.h"
#include "engine/text/glyph_painter.h"

namespace Engine {
namespace {

constexpr std::string_view kFontAddress = "fonts/main";

// Small glyphs are painted twice too large: filtered down, they are sharp wherever they fall between pixels.
constexpr float kLargestOversampled = 40;
constexpr int kLargestGlyph = 512;
// Spread is kept in quarters of a pixel. The largest is 512 * 4 = 2048 steps, which fits the low
// 16 bits of a key.
constexpr float kSpreadStepsPerPixel = 4;

// A ligature would make two letters appear at once while a text is typed out.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, static_cast<unsigned>(-1)};

} // namespace

// The FreeTypes of the workers that paint ahead, one for each worker that paints at the same time.
struct Font::AheadPainters {
    std::string path;
    std::span<const unsigned char> bytes;
    // Keeps the mapped file alive, as bytes only points into it.
    std::shared_ptr<const void> owner;
    std::mutex mutex;
    std::vector<std::unique_ptr<GlyphPainter>> idle;

    // The lock covers taking and returning a painter, not the painting, so workers do not wait for
    // each other's glyphs. The idle list grows to as many painters as were ever busy at once. If
    // painting throws, that painter is destroyed instead of returned.
    Bitmap Paint(const GlyphPainter::Request& request) {
        std::unique_ptr<GlyphPainter> painter;
        {
            const std::lock_guard lock(mutex);
            if (!idle.empty()) {
                painter = std::move(idle.back());
                idle.pop_back();
            }
        }
        if (!painter)
            painter = std::make_unique<GlyphPainter>(path, bytes, owner);
        Bitmap bitmap = painter->Paint(request);
        const std::lock_guard lock(mutex);
        idle.push_back(std::move(painter));
        return bitmap;
    }
};

Font& Font::Instance() {
    return RunState<Font>();
}

Font::Font() : _font(nullptr, hb_font_destroy), _buffer(hb_buffer_create(), hb_buffer_destroy) {
    const std::string path = Assets::DiskPath(Assets::Require(kFontAddress, {".ttf"}));
    // The file is mapped, not read: only the few pages of it that are used cost anything. The shaper and both
    // painters read the one mapping, which lives as long as the last of them.
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    hb_face_t* face = hb_face_create(blob.get(), 0);
    // HarfBuzz reports no error for a file that it can't open or parse: it gives an empty face,
    // which has no glyphs.
    const bool readable = hb_face_get_glyph_count(face) > 0;
    _unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    _font.reset(hb_font_create(face));
    // The font holds its own reference to the face. Ours is released before the throw below, so
    // that path leaks nothing.
    hb_face_destroy(face);
    if (!readable) {
        throw Error(path + ": not a font");
    }
    unsigned int length = 0;
    const char* data = hb_blob_get_data(blob.get(), &length);
    const std::span bytes(reinterpret_cast<const unsigned char*>(data), length);
    _painter = std::make_shared<GlyphPainter>(path, bytes, blob);
    // A worker paints ahead with a FreeType of its own, as the main thread may paint a glyph at the same time.
    _aheadPainters = std::make_shared<AheadPainters>();
    _aheadPainters->path = path;
    _aheadPainters->bytes = bytes;
    _aheadPainters->owner = blob;
}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font.get(), codePoint, &glyph) != 0;
}

// Offsets and advances come out in ems, so one result serves every size: in a font of 1000 units,
// an advance of 500 becomes 0.5.
std::vector<Font::ShapedGlyph> Font::Shape(std::span<const std::uint32_t> codePoints) {
    hb_buffer_t* buffer = _buffer.get();
    const int length = static_cast<int>(codePoints.size());
    // The buffer is reused from call to call. Clearing it also resets direction and script, so
    // both are set again each time.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, codePoints.data(), length, 0, length);
    // Chinese needs no shaping, so Latin rules serve mixed text in one run.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_font.get(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, and cluster the position in codePoints
        // that the glyph came from.
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(positions[i].x_advance) / _unitsPerEm,
                     Vec2(positions[i].x_offset, positions[i].y_offset) / _unitsPerEm};
    }
    return glyphs;
}

// For 15.4 pixels and a spread of 0.1, wanted is 30.8 and the size 30; the spread is 0.1 * 30 * 4
// = 12 steps, or 3 pixels. From 40 to 80 pixels the size stays 80, and above that it follows the
// request up to the limit. The lower bound of 2 keeps the later divisions by size away from zero.
std::uint64_t Font::KeyOf(std::uint32_t glyph, float pixelsPerEm, float spread) {
    const float wanted = std::max(pixelsPerEm, 2 * std::min(pixelsPerEm, kLargestOversampled));
    // Even sizes only, so that similar sizes share their glyphs.
    const int size = std::clamp(RoundToInt(wanted / 2) * 2, 2, kLargestGlyph);
    const int spreadSteps = RoundToInt(Clamp01(spread) * static_cast<float>(size) * kSpreadStepsPerPixel);
    return std::uint64_t{glyph} << 32 | static_cast<std::uint32_t>(size << 16 | spreadSteps);
}

// The reference must not be kept across frames of unknown length: a new atlas generation clears
// the map that it points into. Glyphs without ink are stored too, as empty images, so they are
// looked up just once.
const Font::GlyphImage& Font::Image(std::uint32_t glyph, float pixelsPerEm, float spread) {
    const std::uint32_t generation = Atlas::Instance().Generation();
    if (std::exchange(_atlasGeneration, generation) != generation) {
        _images.clear();
    }
    const std::uint64_t key = KeyOf(glyph, pixelsPerEm, spread);
    auto found = _images.find(key);
    if (found == _images.end()) {
        found = _images.emplace(key, Reserve(key)).first;
    }
    return found->second;
}

void Font::PaintAhead(std::uint32_t glyph, float pixelsPerEm, float spread) {
    if (Atlas::Instance().Generation() != _atlasGeneration) {
        _images.clear();
        _atlasGeneration = Atlas::Instance().Generation();
    }
    const std::uint64_t key = KeyOf(glyph, pixelsPerEm, spread);
    // Either the image exists or its painting has been queued already.
    if (_images.contains(key) || _ahead.contains(key))
        return;
    const std::optional<GlyphPainter::Request> request = RequestOf(key);
    if (!request)
        return;
    auto ahead = std::make_shared<PaintedAhead>();
    _ahead.emplace(key, ahead);
    // The job holds shared pointers and a copy of the request, and nothing of this Font itself, so
    // it does not depend on how long the Font lives. Reserve finds the same PaintedAhead through
    // the map.
    Atlas::Instance().PaintAhead([ahead, painters = _aheadPainters, request = *request] {
        ahead->Paint([&] { return painters->Paint(request); });
    });
}

// Works from the rounded values in the key, not from the caller's, so a bitmap painted ahead
// matches the one that would be painted on demand. Gives nothing for a glyph without ink, such as
// a space.
std::optional<GlyphPainter::Request> Font::RequestOf(std::uint64_t key) const {
    const auto glyph = static_cast<std::uint32_t>(key >> 32);
    const int pixelsPerEm = static_cast<int>(key >> 16 & 0xFFFF);
    const float spreadPixels = static_cast<float>(key & 0xFFFF) / kSpreadStepsPerPixel;
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(_font.get(), glyph, &extents) || extents.width == 0 || extents.height == 0) {
        return std::nullopt;
    }
    const auto size = static_cast<float>(pixelsPerEm);
    const float scale = size / _unitsPerEm;
    const float margin = spreadPixels + 1;
    // HarfBuzz counts y upwards and gives a negative height, so adding it to the bearing gives the
    // bottom edge. At size 30, with 1000 units and 3 pixels of spread, the margin is 4: a box from
    // (50, 0) to (550, 710) grows to (-3, -4) and (21, 26), a bitmap of 24 by 30.
    const Vec2 min = glm::floor(Vec2(extents.x_bearing, extents.y_bearing + extents.height) * scale - margin);
    const Vec2 max = glm::ceil(Vec2(extents.x_bearing + extents.width, extents.y_bearing) * scale + margin);
    return GlyphPainter::Request{
        glyph, pixelsPerEm, spreadPixels, min, RoundToInt(max.x - min.x), RoundToInt(max.y - min.y)};
}

Font::GlyphImage Font::Reserve(std::uint64_t key) {
    const std::optional<GlyphPainter::Request> request = RequestOf(key);
    if (!request) {
        return {};
    }
    std::shared_ptr<PaintedAhead> ahead;
    if (const auto found = _ahead.find(key); found != _ahead.end()) {
        // Taken out of the map, as each early painting serves one reservation.
        ahead = std::move(found->second);
        _ahead.erase(found);
    } else {
        ++FrameCounts::Get().piecesNotAhead;
    }
    const auto paint = [painter = _painter, request = *request, ahead] {
        const auto now = [&] { return painter->Paint(request); };
        return ahead ? ahead->Take(now) : now();
    };
    const auto size = static_cast<float>(request->size);
    // Dividing by the painted size gives corners in ems, like the shaped positions, so
    // oversampling does not change how large a glyph is drawn.
    return {request->corner / size, (request->corner + Vec2(request->width, request->height)) / size,
            Atlas::Instance().Reserve(request->width, request->height, paint)};
}

} // namespace Engine
