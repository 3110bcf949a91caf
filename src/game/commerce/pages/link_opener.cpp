/*
 * Turns link tags in a label into clickable ranges. `OnEnable` strips the tags and records each
 * link's id and code point range in the remaining text. A click is then mapped to a glyph, the
 * glyph to a code point, and that to the link whose range holds it.
 */
#include "game/commerce/pages/link_opener.h"

#include "engine/core/host.h"
#include "engine/scene/registry.h"
#include "engine/text/text_layout.h"

namespace Gaolwick {
namespace {

constexpr std::string_view kOpeningTag = "<link=";
constexpr std::string_view kClosingTag = "</link>";

} // namespace

REGISTER_COMPONENT(LinkOpener);

// A label does not know link tags, so they are taken out of its text, and their places are kept here.
void LinkOpener::OnEnable() {
    Engine::Text& label = *GetComponent<Engine::Text>();
    std::string text = label.GetText();
    std::vector<Link> links;
    for (std::size_t start; (start = text.find(kOpeningTag)) != std::string::npos;) {
        const std::size_t words = text.find('>', start);
        const std::size_t end = text.find(kClosingTag, words);
        // A tag without its ">" or its closing tag ends the search and stays in the text.
        if (end == std::string::npos)
            break;
        const std::size_t id = start + kOpeningTag.size();
        // Earlier tags are already gone, so this counts in the text as shown. "Go
        // <link=a>here</link>" gives the id "a" and the range from 3 up to, but not including, 7.
        const int first = Engine::CountCodePoints(text.substr(0, start));
        links.push_back({text.substr(id, words - id), first,
                         first + Engine::CountCodePoints(text.substr(words + 1, end - words - 1))});
        // The closing tag goes first, since erasing the opening one would shift `end`.
        text.erase(end, kClosingTag.size()).erase(start, words + 1 - start);
    }
    // When enabled again the text has no tags left, and the links found before must be kept.
    if (!links.empty()) {
        _links = std::move(links);
        label.SetText(text);
    }
}

std::optional<int> LinkOpener::CodePointAt(Engine::Vec2 screen) const {
    const Engine::Text& label = *GetComponent<Engine::Text>();
    const std::optional<Engine::Vec2> local = label.Rectangle().ScreenToLocal(screen);
    if (!local)
        return std::nullopt;
    const Engine::Vec2 point = *local - label.Rectangle().LocalRect().min;
    const float em = label.Lines().FontSize();

    // The last glyph that begins to the left of the point, on its line.
    std::optional<int> found;
    for (const Engine::TextLayout::Item& glyph : label.Lines().Items()) {
        // Each cell is an em wide whatever its glyph, so cells overlap and the search goes on
        // after a hit. With an em of 20, an origin of (40, 10) gives x from 40 to 60 and y from 5
        // to 30.
        const Engine::Rect cell{glyph.origin - Engine::Vec2(0, em / 4), glyph.origin + em};
        if (cell.Contains(point))
            found = glyph.codePointIndex;
    }
    return found;
}

void LinkOpener::OnPointerClick(const Engine::PointerEvent& event) {
    const std::optional<int> at = CodePointAt(event.position);
    for (int i = 0; at && i < std::ssize(_links); ++i) {
        if (*at < _links[i].firstCodePoint || *at >= _links[i].endCodePoint)
            continue;
        return _onLinkClicked ? _onLinkClicked(i) : Engine::GetHost().OpenLink(_links[i].id);
    }
}

} // namespace Gaolwick
