#include "engine/core/fields.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace Engine::Detail {

std::string_view TakeName(std::string_view& names) {
    const std::size_t comma = std::min(names.find(','), names.size());
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(std::min(comma + 1, names.size()));
    // The preprocessor leaves at most one blank on either side.
    name.remove_prefix(name.starts_with(' '));
    name.remove_suffix(name.ends_with(' '));
    return name;
}

std::vector<Enumerator> ParseEnumerators(std::string_view declaration) {
    std::vector<Enumerator> enumerators;
    int next = 0;
    while (!declaration.empty()) {
        const std::string_view entry = TakeName(declaration);
        const std::size_t equals = entry.find('=');
        if (equals != entry.npos) {
            const auto value = ParseInteger(Trim(entry.substr(equals + 1)));
            if (!value)
                throw Error("The enumerator \"" + std::string(entry) + "\" needs a plain decimal value");
            next = static_cast<int>(*value);
        }
        enumerators.push_back({Trim(entry.substr(0, equals)), next++});
    }
    return enumerators;
}

std::string EnumeratorName(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view name) {
    // An exact match wins, as two enumerators may differ only in letter case.
    auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    if (found == enumerators.end()) {
        const std::string plain = ReplaceAll(name, "-", "");
        found = std::ranges::find_if(enumerators, [&](const Enumerator& e) { return SameName(e.name, plain); });
    }
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Engine::Detail
