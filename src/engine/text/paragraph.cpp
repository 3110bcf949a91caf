/*
 * Turns a text into a row of measured pieces and cuts that row into lines. The constructor parses
 * the tags, finds the permitted breaks and shapes the characters, then joins the three by
 * character index, so the lists must stay aligned. Break only adds up the stored advances, so
 * trying another width costs no new shaping.
 */
#include "engine/text/paragraph.h"

#include <algorithm>
#include <optional>

#include <linebreak.h>

#include "engine/core/error.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Engine {
namespace {

// Left free on both sides of a sprite.
constexpr float kSpriteGap = 0.06f;
// A text that was measured must fit a box of exactly that width, whatever the rounding.
constexpr float kSlack = 0.01f;

// Blanks move the pen but do not widen a line or push it over the limit. Control characters count
// as blanks, a newline among them.
bool IsBlank(char32_t codePoint) {
    return codePoint <= U' ' || codePoint == U'\u3000' || codePoint == U'\u200B';
}

// What the shaper and the line breaker see. A sprite counts as a letter, so it stays with its number.
std::uint32_t StandIn(char32_t codePoint) {
    // One value per character keeps indices equal in the characters, the breaks and the clusters.
    return codePoint == kSpriteCodePoint ? U'H' : codePoint == U'\t' ? U' ' : codePoint;
}

// The entry at i tells whether a line may end after code point i.
std::vector<char> FindBreaks(const std::vector<std::uint32_t>& codePoints) {
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    std::vector<char> breaks(codePoints.size());
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), "en", breaks.data());
    return breaks;
}

// A missing picture is logged and leaves a gap; the rest of the text is still worth reading.
void MakeSprite(Paragraph::Piece& piece, const RichCharacter& character) {
    const std::string icon = "icons/" + character.sprite;
    Guarded("An inline sprite",
            [&] { piece.item.sprite = Sprite::Load(Sprite::Exists(icon) ? icon : character.sprite); });
    // Without a picture the piece becomes a blank and keeps the advance of the letter that stood
    // in for it, which is the gap.
    piece.isBlank = !piece.item.sprite;
    if (piece.item.sprite) {
        const Vec2 size = piece.item.sprite.Size();
        piece.item.tintSprite = character.tintSprite;
        piece.item.origin = {kSpriteGap, 0};
        // The height is fixed and the width follows the picture: one of 64 by 32 pixels takes 1.15
        // * 2 + 0.12 = 2.42 ems.
        piece.advance = Paragraph::kSpriteHeight * size.x / size.y + 2 * kSpriteGap;
    }
}

} // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style) {
    const std::vector<RichCharacter> characters = ParseRichText(text, style.richText);
    _codePointCount = static_cast<int>(characters.size());
    if (characters.empty()) {
        return;
    }
    std::vector<std::uint32_t> codePoints(characters.size());
    std::ranges::transform(characters, codePoints.begin(), StandIn, &RichCharacter::codePoint);
    const std::vector<char> breaks = FindBreaks(codePoints);
    const std::vector<Font::ShapedGlyph> glyphs = Font::Instance().Shape(codePoints);

    _pieces.resize(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Font::ShapedGlyph& glyph = glyphs[i];
        const RichCharacter& character = characters[glyph.cluster];
        // A glyph covers the code points up to the next glyph's cluster. A ligature of code points
        // 4 and 5 is followed by cluster 6, so breaks[5] decides. Where several glyphs share a
        // cluster, only the last may end a line, or the character would be torn apart.
        const int nextCluster = i + 1 < glyphs.size() ? glyphs[i + 1].cluster : _codePointCount;

        Piece& piece = _pieces[i];
        piece.item.origin = glyph.offset;
        piece.item.glyph = glyph.glyph;
        piece.item.codePointIndex = glyph.cluster;
        piece.item.bold = style.bold || character.bold;
        piece.item.color = character.color;
        piece.advance = glyph.advance + (piece.item.bold ? kBoldSpread : 0);
        piece.isBlank = IsBlank(character.codePoint);
        piece.endsLine = character.codePoint == U'\n';
        piece.mayBreakAfter = nextCluster > glyph.cluster && breaks[nextCluster - 1] == LINEBREAK_ALLOWBREAK;
        if (!character.sprite.empty()) {
            MakeSprite(piece, character);
        }
    }
}

// TakeLine takes at least one piece, so the loop ends even at width zero. No pieces give no lines,
// and a newline at the very end opens no further line.
Paragraph::Lines Paragraph::Break(float width) const {
    Lines result;
    for (std::size_t begin = 0; begin < _pieces.size(); begin = result.lines.back().end) {
        result.lines.push_back(TakeLine(begin, width + kSlack, result.cutsWord));
        result.width = std::max(result.width, result.lines.back().width);
    }
    return result;
}

// Takes pieces until a visible one passes the width, then goes back to the last permitted break.
// With advances of 1 and a width of 3, "ab cd" passes at c with the pen at 4; the line ends after
// the space, and its width is 2. Without such a break the word is cut before the piece that did
// not fit, and cutsWord is set.
Paragraph::Line Paragraph::TakeLine(std::size_t begin, float width, bool& cutsWord) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _pieces.size()) {
        const Piece& piece = _pieces[line.end];
        pen += piece.advance;
        if (!piece.isBlank) {
            // The first piece is accepted however wide it is, or Break would never advance.
            if (pen > width && line.end > begin) {
                cutsWord = cutsWord || !atLastBreak;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        // Counted before the break is noted, so the piece that allows the break stays on this
        // line.
        ++line.end;
        if (piece.endsLine) {
            break;
        }
        if (piece.mayBreakAfter) {
            atLastBreak = line;
        }
    }
    return line;
}

} // namespace Engine
