// A template's source as a plain tree, and the way for other file formats to become templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag{};
    std::vector<Attribute> attributes{};
    std::vector<Element> children{};
    std::string text{};
    /// "file:line", for errors.
    std::string source{};

    /// Null when there is no such attribute.
    const std::string* Find(std::string_view name) const;
};

/// Parses the XML file at `path` within the package.
Element ReadXml(const std::string& path);

/// Turns the package file at `path` into a tree, as if it had been written in XML.
using TemplateImporter = Element (*)(const std::string& path);

/// Lets files with this extension (such as ".glb") serve as templates. Call it from a static initialiser.
bool RegisterTemplateImporter(std::string_view extension, TemplateImporter importer);

} // namespace Engine
