/*
 * Reads an XML file with pugixml and copies it into a tree that owns its strings, so the parser's
 * document can go when the call ends. The copy visits elements in document order, which lets one
 * counter find their lines in a single pass over the text.
 */
#include "engine/scene/element.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// Gives "file:line" for offsets that are asked for in rising order.
class LineCounter {
public:
    LineCounter(std::string_view path, std::string_view text) : _path(path), _text(text) {}

    std::string At(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp(static_cast<std::size_t>(offset), _offset, _text.size());
        _line += std::count(_text.begin() + _offset, _text.begin() + end, '\n');
        _offset = end;
        return std::string(_path) + ':' + std::to_string(_line);
    }

private:
    std::string_view _path;
    std::string_view _text;
    std::size_t _offset = 0;
    std::ptrdiff_t _line = 1;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines) {
    // The line is taken before the children are visited, which keeps the offsets rising.
    Element element{.tag = node.name(), .text = node.text().get(), .source = lines.At(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines));
    return element;
}

} // namespace

const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

Element ReadXml(const std::string& path) {
    const std::string text = Assets::Read(path);
    LineCounter lines(path, text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw Error(Format("{0}: {1}", lines.At(result.offset), result.description()));
    return Convert(document.document_element(), lines);
}

} // namespace Engine
