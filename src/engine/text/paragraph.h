// A text that has been shaped once and can then be broken into lines at any width. Lengths are in ems.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace Engine {

class Paragraph {
public:
    // How far a bold glyph is grown on every side.
    static constexpr float kBoldSpread = 0.016f;
    static constexpr float kSpriteHeight = 1.15f;

    // The item's origin is its offset from the pen.
    struct Piece {
        TextLayout::Item item;
        float advance = 0;
        bool isBlank = false;
        bool mayBreakAfter = false;
        bool endsLine = false;
    };

    // A range of pieces. Its width leaves out the blanks at its end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        // Whether a word was wider than a whole line and had to be cut.
        bool cutsWord = false;
    };

    Paragraph(std::string_view text, const TextStyle& style);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    int CodePointCount() const { return _codePointCount; }

    Lines Break(float width) const;

private:
    Line TakeLine(std::size_t begin, float width, bool& cutsWord) const;

    std::vector<Piece> _pieces;
    int _codePointCount = 0;
};

} // namespace Engine
