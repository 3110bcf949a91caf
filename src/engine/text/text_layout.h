// Turns rich text into lines of glyphs, and those into quads over the shared atlas.
//
// Everything is in canvas units, y up. Laying out touches no pixels and does not depend on the
// screen; only AppendQuads does. The tags are <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>,
// </color> (which may be left out), <b>, </b>, <br> and <sprite name="coin" tint=0>. A sprite's name is
// its address, looked for under "icons/" first. Anything else in angle brackets is shown as written.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/assets/sprite.h"
#include "engine/core/math.h"

namespace Engine {

// What decides where the glyphs go.
struct TextStyle {
    float fontSize = 24;
    // When above 0, the text shrinks until it fits its box, but not below this size.
    float minFontSize = 0;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    // Times the usual distance between lines, which is kLineHeight times the font size.
    float lineSpacing = 1;
    // Where the lines sit in the box: x 0 is left and 1 right, y 0 is bottom and 1 top.
    Vec2 alignment{0.5f, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

// What decides how they look. Changing it needs no new layout.
struct TextPaint {
    // A colour tag replaces the red, green and blue; this alpha fades everything, the outline too.
    Color color{0, 0, 0, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    // Moves a second copy of the outline, or of the glyphs when there is none, in the outline's colour.
    Vec2 shadowOffset{0, 0};
    // How many code points are shown, tags not counted and a sprite counted as one; negative for all.
    int visibleCount = -1;
};

struct TextQuad {
    Vec2 min; // from the bottom left corner of the box
    Vec2 max;
    AtlasRegion region;
    Color color; // straight alpha
};

class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    static constexpr float kLineHeight = 1.2f;

    // A glyph or an inline sprite, in its place.
    struct Item {
        Vec2 origin; // on the baseline
        std::uint32_t glyph = 0;
        int codePointIndex = 0;
        bool bold = false;
        std::optional<Color> color;
        Sprite sprite;
        bool tintSprite = false;
    };

    TextLayout() = default;
    // Lays UTF-8 text out in a box of that size. What does not fit spills over, as it is aligned.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    // The size that the text wants at its full font size, wrapped (if the style wraps) at `width`.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

    // The size of the lines as they were laid out.
    Vec2 Size() const { return _size; }
    // The font size after shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }
    // The TextPaint::visibleCount that shows everything.
    int CodePointCount() const { return _codePointCount; }
    // Whether the text spills out of its box.
    bool Overflows() const { return _overflows; }
    const std::vector<Item>& Items() const { return _items; }

    // Adds the quads in drawing order. They are valid until Atlas::Generation changes.
    void AppendQuads(const TextPaint& paint, float pixelsPerUnit, std::vector<TextQuad>& quads) const;
    // Has its glyphs and sprites painted ahead (Font::PaintAhead, Sprite::PaintAhead) as AppendQuads will ask for them
    // with the same paint, whatever is visible.
    void PaintAhead(const TextPaint& paint, float pixelsPerUnit) const;

private:
    std::vector<Item> _items;
    Vec2 _size{0, 0};
    float _fontSize = 0;
    int _lineCount = 0;
    int _codePointCount = 0;
    bool _overflows = false;
};

// The text without its tags, as a reader would copy it down.
std::string PlainText(std::string_view richText);

// The number of code points that the text shows: tags are not counted, and a sprite is one.
int CountCodePoints(std::string_view richText);

bool HasGlyph(char32_t codePoint);

// The characters of the text that the font cannot draw, as UTF-8; empty when all is well.
std::string MissingGlyphs(std::string_view richText);

} // namespace Engine
