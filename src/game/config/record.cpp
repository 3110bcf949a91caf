/*
 * Turns a C++ field name into the exact JSON key of a record, trying the listed exceptions before
 * the record's style.
 */
#include "game/config/record.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cctype>

namespace Cfg::Gaolwick {

namespace {

char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

std::string SnakeCase(std::string_view field) {
    std::string key;
    for (const char letter : field) {
        // Each capital starts a new word, so RewardType gives reward_type and IQ would give i_q; a
        // leading capital gets no underscore.
        if (Lower(letter) != letter && !key.empty())
            key += '_';
        key += Lower(letter);
    }
    return key;
}

} // namespace

std::string KeyOfField(std::string_view field, const KeySpelling& spelling) {
    for (std::string_view rest = spelling.exceptions; !rest.empty();) {
        const std::string_view exception = rest.substr(0, rest.find(' '));
        if (Engine::SameName(exception, field))
            return std::string(exception);
        // The last exception has no blank after it, so the step is capped at what remains.
        rest.remove_prefix(std::min(exception.size() + 1, rest.size()));
    }
    std::string key(field);
    if (spelling.style == KeyStyle::Camel)
        key.front() = Lower(key.front());
    return spelling.style == KeyStyle::Snake ? SnakeCase(field) : key;
}

} // namespace Cfg::Gaolwick
