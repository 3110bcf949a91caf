// Reads UTF-8 text and its tags into a flat list of characters. text_layout.h lists the tags.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// Stands in the text where an inline sprite goes.
inline constexpr char32_t kSpriteCodePoint = U'\uFFFC';

struct RichCharacter {
    char32_t codePoint = 0;
    bool bold = false;
    std::optional<Color> color;
    std::string sprite; // empty for an ordinary character
    bool tintSprite = false;
};

// Never fails: a malformed tag is kept as text, and malformed UTF-8 becomes U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags = true);

void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace Engine
