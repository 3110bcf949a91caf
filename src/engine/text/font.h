// The game's one font. HarfBuzz shapes and measures; FreeType is opened only when a glyph is really painted.
// Lengths are in ems unless they are called pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/text/glyph_painter.h"

struct hb_buffer_t;
struct hb_font_t;

namespace Engine {

class Font {
public:
    struct ShapedGlyph {
        std::uint32_t glyph = 0;
        // The index of the first code point that it shows.
        int cluster = 0;
        float advance = 0;
        Vec2 offset{0, 0};
    };

    // A glyph in the atlas, with its corners from its origin. A blank has no texture.
    struct GlyphImage {
        Vec2 min{0, 0};
        Vec2 max{0, 0};
        AtlasRegion region;
    };

    // Throws when the package has no font.
    static Font& Instance();
    Font();
    ~Font();

    bool Has(char32_t codePoint) const;
    std::vector<ShapedGlyph> Shape(std::span<const std::uint32_t> codePoints);

    // The glyph in white, sharp at `pixelsPerEm`, and grown by `spread` on every side.
    const GlyphImage& Image(std::uint32_t glyph, float pixelsPerEm, float spread);
    // Has a worker paint, in a frame that paints nothing, the glyph that Image would reserve for the same arguments, so
    // that the frame that first shows it only copies it into the atlas. What is painted ahead is held until then.
    void PaintAhead(std::uint32_t glyph, float pixelsPerEm, float spread);

private:
    // The glyph, its size and its spread in steps, as one.
    static std::uint64_t KeyOf(std::uint32_t glyph, float pixelsPerEm, float spread);
    // Nothing for a blank.
    std::optional<GlyphPainter::Request> RequestOf(std::uint64_t key) const;
    GlyphImage Reserve(std::uint64_t key);

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> _buffer;
    float _unitsPerEm = 1;
    struct AheadPainters;

    std::shared_ptr<GlyphPainter> _painter;
    std::shared_ptr<AheadPainters> _aheadPainters;
    std::unordered_map<std::uint64_t, GlyphImage> _images;
    std::unordered_map<std::uint64_t, std::shared_ptr<PaintedAhead>> _ahead;
    std::uint32_t _atlasGeneration = 0;
};

} // namespace Engine
