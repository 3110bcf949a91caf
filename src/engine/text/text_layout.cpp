/*
 * Fits a text into a box and turns it into textured quads. The constructor shapes the text once,
 * breaks it at smaller and smaller sizes until it fits or the minimum is reached, and stores the
 * visible items with their positions, y pointing up. AppendQuads then makes the quads for a given
 * paint and pixel density. PaintAhead may run earlier with the same arguments, so that the glyphs
 * are ready by then.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/paragraph.h"
#include "engine/text/rich_text.h"

namespace Engine {
namespace {

// The middle of capitals and of Chinese characters, in ems above the baseline. It goes on the middle of the line.
constexpr float kOpticalCentre = 0.35f;
// Also keeps the divisions by the font size away from zero.
constexpr float kSmallestFontSize = 1;
constexpr float kFitTolerance = 0.5f;

// A paragraph broken into lines at one font size.
struct Setting {
    // Must stay declared before broken, whose initializer divides by it.
    float fontSize = 0;
    Paragraph::Lines broken;
    Vec2 size{0, 0};

    Setting(const Paragraph& paragraph, const TextStyle& style, float wantedSize, float width)
        : fontSize(std::max(wantedSize, kSmallestFontSize)),
          broken(paragraph.Break(style.wrap ? width / fontSize : TextLayout::kUnbounded)) {
        if (!broken.lines.empty()) {
            // The first line counts in full and each later one by the spacing: 3 lines at 1.2 are
            // 1 + 2 * 1.2 = 3.4 line heights. A text without lines keeps the size zero.
            const float lines = 1 + static_cast<float>(broken.lines.size() - 1) * style.lineSpacing;
            size = Vec2(broken.width, lines * TextLayout::kLineHeight) * fontSize;
        }
    }

    // The empty space above the first line and below the last may stick out.
    bool Fits(Vec2 box) const {
        // Takes off what a line height has beyond one em, so a single line needs just its font
        // size in height.
        const float inkHeight = size.y - (TextLayout::kLineHeight - 1) * fontSize;
        return size.x <= box.x + kFitTolerance && inkHeight <= box.y + kFitTolerance;
    }
};

// Goes down in steps of 1 and ends exactly on the minimum: from 20.5 to 18 it tries 20.5, 19.5,
// 18.5 and 18. A cut word also makes it go on, even if the text fits. The lines are broken anew
// each time, because a smaller font has more ems in the same width: 200 units are 10 ems at size
// 20 and 12.5 at 16. The result may still be too large, and the caller has to check. Without a
// minimum the first setting stands.
Setting ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, Vec2 box) {
    Setting setting(paragraph, style, style.fontSize, box.x);
    const float smallest = style.minFontSize > 0 ? std::max(style.minFontSize, kSmallestFontSize) : setting.fontSize;
    while (setting.fontSize > smallest && (!setting.Fits(box) || setting.broken.cutsWord)) {
        setting = Setting(paragraph, style, std::max(setting.fontSize - 1, smallest), box.x);
    }
    return setting;
}

// Makes the quads of one layout at one pixel density.
struct QuadWriter {
    float fontSize;
    float pixelsPerUnit;
    std::vector<TextQuad>& quads;

    // The outline width does not scale with the font, so it is converted to ems here, while the
    // bold growth already is in ems. An outline of 2 at size 20 gives a bold glyph 0.1 + 0.016 =
    // 0.116.
    float SpreadEms(const TextLayout::Item& item, float spread) const {
        return spread / fontSize + (item.bold ? Paragraph::kBoldSpread : 0);
    }

    void AddGlyph(const TextLayout::Item& item, Color color, float spread = 0, Vec2 offset = {0, 0}) const {
        const Font::GlyphImage& image =
            Font::Instance().Image(item.glyph, fontSize * pixelsPerUnit, SpreadEms(item, spread));
        if (image.region.texture) {
            const Vec2 origin = item.origin + offset;
            quads.push_back({origin + image.min * fontSize, origin + image.max * fontSize, image.region, color});
        }
    }

    // Must ask for the same size and spread as AddGlyph, or the glyph painted ahead is not the one
    // that is drawn.
    void PaintGlyphAhead(const TextLayout::Item& item, float spread = 0) const {
        Font::Instance().PaintAhead(item.glyph, fontSize * pixelsPerUnit, SpreadEms(item, spread));
    }

    // Layout units per unit of the sprite's own size.
    float SpriteScale(const TextLayout::Item& item) const {
        return Paragraph::kSpriteHeight * fontSize / item.sprite.Size().y;
    }

    void AddSprite(const TextLayout::Item& item, Color color) const {
        const float scale = SpriteScale(item);
        // Puts the sprite's middle at the height of the letters' middle: it reaches from 0.225 ems
        // below the baseline to 0.925 above.
        const Vec2 min = item.origin + Vec2(0, (kOpticalCentre - Paragraph::kSpriteHeight / 2) * fontSize);
        // An untinted sprite keeps its own colours but takes the alpha, so it fades with the text.
        quads.push_back({min, min + item.sprite.Size() * scale, item.sprite.Region(scale * pixelsPerUnit),
                         item.tintSprite ? color : Color{1, 1, 1, color.a}});
    }
};

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    const Paragraph paragraph(text, style);
    const Setting setting = ShrinkToFit(paragraph, style, box);
    _size = setting.size;
    _fontSize = setting.fontSize;
    _lineCount = static_cast<int>(setting.broken.lines.size());
    _codePointCount = paragraph.CodePointCount();
    // Measured against the box as given. A text without lines does not overflow.
    _overflows = _lineCount > 0 && !setting.Fits(box);

    // On an unbounded side the room is the text's own size, so alignment has nothing to share out
    // there.
    const Vec2 room(box.x == kUnbounded ? _size.x : box.x, box.y == kUnbounded ? _size.y : box.y);
    // Alignment 0 puts the text at the bottom and 1 at the top.
    const float top = (room.y - _size.y) * style.alignment.y + _size.y;
    float baseline = top - (kLineHeight / 2 + kOpticalCentre) * _fontSize;
    _items.reserve(paragraph.Pieces().size());
    for (const Paragraph::Line& line : setting.broken.lines) {
        // Each line is aligned by its own width: 60 units in a room of 100 at 0.5 start at 20. A
        // line wider than the room starts left of it, unless the alignment is 0.
        float pen = (room.x - line.width * _fontSize) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Paragraph::Piece& piece = paragraph.Pieces()[i];
            // Blanks leave no item and only move the pen, so there may be fewer items than pieces.
            if (!piece.isBlank) {
                _items.push_back(piece.item);
                _items.back().origin = Vec2(pen, baseline) + piece.item.origin * _fontSize;
            }
            pen += piece.advance * _fontSize;
        }
        baseline -= kLineHeight * style.lineSpacing * _fontSize;
    }
}

// Uses the style's own size without shrinking; the width matters only if the style wraps.
Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    return Setting(Paragraph(text, style), style, style.fontSize, width).size;
}

void TextLayout::PaintAhead(const TextPaint& paint, float pixelsPerUnit) const {
    // The writer needs a list to refer to, but painting ahead adds no quads.
    std::vector<TextQuad> none;
    const QuadWriter writer{_fontSize, pixelsPerUnit, none};
    // Shadow and outline use the same grown glyph, so one request serves both.
    const bool hasOutline = paint.shadowOffset != Vec2(0, 0) || paint.outlineWidth > 0;
    // Goes through hidden items too, so those revealed later are prepared as well.
    for (const Item& item : _items) {
        if (item.sprite) {
            item.sprite.PaintAhead(writer.SpriteScale(item) * pixelsPerUnit);
            continue;
        }
        if (hasOutline)
            writer.PaintGlyphAhead(item, paint.outlineWidth);
        writer.PaintGlyphAhead(item);
    }
}

void TextLayout::AppendQuads(const TextPaint& paint, float pixelsPerUnit, std::vector<TextQuad>& quads) const {
    const auto isVisible = [&paint](const Item& item) {
        // A negative count shows the whole text.
        return paint.visibleCount < 0 || item.codePointIndex < paint.visibleCount;
    };
    // The alphas multiply: a text at 0.5 with a tag at 0.5 gives 0.25. Outlines use this too and
    // fade with their letters.
    const auto alphaOf = [&paint](const Item& item) { return paint.color.a * (item.color ? item.color->a : 1); };
    // Ends at the first hidden item, which relies on the items standing in the order of their code
    // points. A count of 3 shows indices 0 to 2.
    const std::span<const Item> items(_items.begin(), std::ranges::find_if_not(_items, isVisible));
    const QuadWriter writer{_fontSize, pixelsPerUnit, quads};

    // All the outlines go below all the letters, or each would bite into its neighbour.
    const auto addOutlines = [&](Vec2 offset) {
        for (const Item& item : items) {
            if (!item.sprite) {
                const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * alphaOf(item));
                writer.AddGlyph(item, color, paint.outlineWidth, offset);
            }
        }
    };
    if (paint.shadowOffset != Vec2(0, 0)) {
        // The shadow is the outline pass moved by the offset, in the outline's colour. Sprites get
        // neither.
        addOutlines(paint.shadowOffset);
    }
    if (paint.outlineWidth > 0) {
        addOutlines({0, 0});
    }
    for (const Item& item : items) {
        const Color color = item.color.value_or(paint.color).WithAlpha(alphaOf(item));
        item.sprite ? writer.AddSprite(item, color) : writer.AddGlyph(item, color);
    }
}

// Tags disappear and sprites are left out, while a br tag leaves a newline.
std::string PlainText(std::string_view richText) {
    std::string text;
    for (const RichCharacter& character : ParseRichText(richText)) {
        if (character.sprite.empty()) {
            AppendUtf8(text, character.codePoint);
        }
    }
    return text;
}

// Sprites and newlines count as one each, as they do in an item's codePointIndex when the style
// reads tags.
int CountCodePoints(std::string_view richText) {
    return static_cast<int>(ParseRichText(richText).size());
}

bool HasGlyph(char32_t codePoint) {
    return Font::Instance().Has(codePoint);
}

// Lists missing characters in reading order, one entry per occurrence. Spaces and control
// characters are passed over, and so are sprites, which need no glyph.
std::string MissingGlyphs(std::string_view richText) {
    std::string missing;
    for (const RichCharacter& character : ParseRichText(richText)) {
        if (character.sprite.empty() && character.codePoint > U' ' && !HasGlyph(character.codePoint)) {
            AppendUtf8(missing, character.codePoint);
        }
    }
    return missing;
}

} // namespace Engine
