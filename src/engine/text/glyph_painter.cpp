/*
 * Paints one glyph at a time into a white bitmap whose channels all hold the coverage. The first
 * Paint opens the font and keeps it for later calls. Each call loads the outline, shifts it so
 * that the requested corner lies at zero, fills it and, for a grown glyph, strokes the same
 * outline on top. Calls on one painter share one FreeType face and its glyph slot, so they must
 * not overlap.
 */
#include "engine/text/glyph_painter.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr float kFixedPointOne = 64;

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixedPoint(float pixels) {
    return RoundToInt(pixels * kFixedPointOne);
}

// Adds an outline's coverage to what the bitmap already has.
void Fill(FT_Library library, FT_Outline& outline, Bitmap& bitmap) {
    // FreeType renders into a single-channel buffer of its own, and the result is then added to
    // each pixel. The sum stops at 255: 200 from the fill and 100 from the stroke give 255 instead
    // of wrapping to 44.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    FT_Bitmap target{};
    target.rows = bitmap.height;
    target.width = bitmap.width;
    target.pitch = bitmap.width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &target);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        std::uint8_t* pixel = &bitmap.pixels[i * Bitmap::kChannels];
        std::fill_n(pixel, Bitmap::kChannels, static_cast<std::uint8_t>(std::min(255, *pixel + coverage[i])));
    }
}

} // namespace

struct GlyphPainter::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    // The stroker lives in the library's memory and goes first. FT_Done_FreeType also closes the
    // face.
    ~FreeType() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // Draws a round pen along the outline.
    void Stroke(FT_Outline& outline, float radius, Bitmap& bitmap) const {
        FT_Stroker_Set(stroker, ToFixedPoint(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_UInt points = 0;
        FT_UInt contours = 0;
        FT_Outline stroke{};
        if (FT_Stroker_ParseOutline(stroker, &outline, false) != 0 ||
            FT_Stroker_GetCounts(stroker, &points, &contours) != 0 ||
            FT_Outline_New(library, points, static_cast<FT_Int>(contours), &stroke) != 0) {
            throw Error("A glyph cannot be outlined");
        }
        // FT_Outline_New sets the counts to the full size, but FT_Stroker_Export appends after the
        // points already counted, so they must start at zero.
        stroke.n_points = 0;
        stroke.n_contours = 0;
        FT_Stroker_Export(stroker, &stroke);
        Fill(library, stroke, bitmap);
        FT_Outline_Done(library, &stroke);
    }
};

GlyphPainter::GlyphPainter(std::string fontFile, std::span<const unsigned char> bytes,
                           std::shared_ptr<const void> owner)
    : _fontFile(std::move(fontFile)), _bytes(bytes), _owner(std::move(owner)) {}
// Defined here because FreeType is an incomplete type in the header.
GlyphPainter::~GlyphPainter() = default;

Bitmap GlyphPainter::Paint(const Request& request) {
    if (!_freeType) {
        // Held locally until everything has opened: after a failure _freeType stays empty, and the
        // next Paint tries again.
        auto opened = std::make_unique<FreeType>();
        if (FT_Init_FreeType(&opened->library) != 0 || FT_Stroker_New(opened->library, &opened->stroker) != 0 ||
            (_bytes.empty() ? FT_New_Face(opened->library, _fontFile.c_str(), 0, &opened->face)
                            : FT_New_Memory_Face(opened->library, _bytes.data(), static_cast<FT_Long>(_bytes.size()), 0,
                                                 &opened->face)) != 0) {
            throw Error(_fontFile + ": not a font");
        }
        _freeType = std::move(opened);
    }
    FT_Face face = _freeType->face;
    if (FT_Set_Pixel_Sizes(face, 0, request.size) != 0 ||
        FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw Error(_fontFile + ": a glyph cannot be read");
    }
    FT_Outline& outline = face->glyph->outline;
    // Moves the outline in the glyph slot itself, so the stroke below lines up with the fill. The
    // next FT_Load_Glyph replaces it, so shifts do not add up.
    FT_Outline_Translate(&outline, ToFixedPoint(-request.corner.x), ToFixedPoint(-request.corner.y));

    Bitmap bitmap(request.width, request.height);
    Fill(_freeType->library, outline, bitmap);
    if (request.spread > 0) {
        _freeType->Stroke(outline, request.spread, bitmap);
    }
    return bitmap;
}

} // namespace Engine
