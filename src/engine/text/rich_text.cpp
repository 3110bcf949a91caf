/*
 * Decodes UTF-8 into characters that each carry their own style, and encodes code points back. The
 * parser walks the text once, with a stack of open colours and a depth of open bold tags, and
 * stamps the current state on each character it adds. Tags change that state or add a character,
 * and a bracket that opens no known tag is read as an ordinary character.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#D0352A"},    {"green", "#3F9A4E"}, {"blue", "#2F6FC0"},  {"yellow", "#FFD84A"}, {"orange", "#F08A24"},
    {"purple", "#9048C0"}, {"grey", "#808080"},  {"white", "#FFFFFF"}, {"black", "#000000"},
};

// Takes one code point off the front of the text.
char32_t TakeCodePoint(std::string_view& text) {
    // The text must not be empty. The leading one bits of the first byte give the length of the
    // sequence: none for ASCII, 3 for E4 B8 AD, which decodes to U+4E2D. A single one marks a
    // continuation byte that has no lead.
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read next in its own right, so a broken
        // sequence does not swallow the character after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint <= kLastCodePoint ? codePoint : kReplacementCharacter;
}

// The size check keeps a lone quote from serving as both the opening and the closing one.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Accepts a name from the table, in lower case, or # with 6 or 8 hex digits. Nothing is returned
// for other values.
std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (value == name) {
            value = hex;
        }
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // from_chars stops at the first character that is no hex digit, so stopping early means a
    // malformed value.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (value.size() == 7) {
        // Six digits mean opaque: #3F9A4E becomes 3F9A4EFF, and its red is 0x3F / 255, about 0.25.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

class Parser {
public:
    // Moves the result out at the end, so a parser serves for one text.
    std::vector<RichCharacter> Parse(std::string_view text, bool readTags) {
        // Each character uses up at least one byte, so the byte count is an upper bound.
        _characters.reserve(text.size());
        while (!text.empty()) {
            if (readTags && text.front() == '<') {
                // When this is no tag, only the < is taken as text and reading goes on right
                // behind it. In "a < b <b>c" the first bracket therefore does not hide the real
                // tag.
                const std::size_t close = text.find('>');
                if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                    text.remove_prefix(close + 1);
                    continue;
                }
            }
            // Dropping carriage returns makes a Windows line ending a single newline.
            if (const char32_t codePoint = TakeCodePoint(text); codePoint != U'\r') {
                Add(codePoint);
            }
        }
        return std::move(_characters);
    }

private:
    RichCharacter& Add(char32_t codePoint) {
        RichCharacter& character = _characters.emplace_back();
        character.codePoint = codePoint;
        character.bold = _boldDepth > 0;
        if (!_colors.empty()) {
            character.color = _colors.back();
        }
        return character;
    }

    // False when what stands between the brackets is no tag.
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSprite = "sprite name=\"";
        if (tag.starts_with(kColor)) {
            return OpenColor(Unquoted(tag.substr(kColor.size())));
        }
        if (tag.starts_with(kSprite)) {
            return AddSprite(tag.substr(kSprite.size()));
        }
        if (tag == "/color") {
            // A closing tag with nothing open is still removed from the text.
            if (!_colors.empty()) {
                _colors.pop_back();
            }
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // Stops at zero, or a stray closing tag would cancel the next opening one.
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "br") {
            Add(U'\n');
        } else {
            return false;
        }
        return true;
    }

    // An unreadable colour pushes nothing and leaves the tag visible as text.
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ReadColor(value);
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    // `rest` starts inside the quotes of the name.
    bool AddSprite(std::string_view rest) {
        const std::size_t nameLength = rest.find('"');
        if (nameLength == 0 || nameLength == std::string_view::npos) {
            return false;
        }
        RichCharacter& character = Add(kSpriteCodePoint);
        character.sprite = rest.substr(0, nameLength);
        // Searched from the closing quote on, so a name that contains these characters does not
        // switch tinting on.
        character.tintSprite = rest.find("tint=1", nameLength) != std::string_view::npos;
        return true;
    }

    std::vector<RichCharacter> _characters;
    // The innermost open colour is last. Closing it brings back the one around it.
    std::vector<Color> _colors;
    int _boldDepth = 0;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags) {
    return Parser().Parse(text, readTags);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, which holds the length marker and the top bits. For U+4E2D
    // there are 2 trailing bytes: 0xFF80 >> 2 ends in E0, and the top bits add 4, giving E4. The
    // loop then appends B8 and AD.
    text += static_cast<char>(0xFF80 >> trailing | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    }
}

} // namespace Engine
