/*
 * Turns the source text of an enumerator list into pairs of name and value, and looks those up in
 * either direction. The names are views into that text, so it must outlive the list, as a string
 * literal does.
 */
#include "engine/core/fields.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace Engine::Detail {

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
            // An explicit value restarts the count: `Calm, Angry = 4, Sad` gives 0, 4 and 5.
            next = static_cast<int>(*value);
        }
        enumerators.push_back({Trim(entry.substr(0, equals)), next++});
    }
    return enumerators;
}

// Where two enumerators share a value, the one declared first gives the name.
std::string EnumeratorName(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view name) {
    // An exact match wins, as two enumerators may differ only in letter case.
    auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    if (found == enumerators.end()) {
        // Hyphens are dropped before `SameName` compares, so `half-open` can find `HalfOpen`.
        const std::string plain = ReplaceAll(name, "-", "");
        found = std::ranges::find_if(enumerators, [&](const Enumerator& e) { return SameName(e.name, plain); });
    }
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Engine::Detail
