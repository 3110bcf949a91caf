#include "game/config/record.h"

#include "engine/core/strings.h"

#include <cctype>

namespace Cfg::Gaolwick {

namespace {

char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

std::string SnakeCase(std::string_view field) {
    std::string key;
    for (const char letter : field) {
        if (Lower(letter) != letter && !key.empty())
            key += '_';
        key += Lower(letter);
    }
    return key;
}

} // namespace

std::string KeyOfField(std::string_view field, const KeySpelling& spelling) {
    for (const std::string_view exception : Engine::Split(spelling.exceptions, " ")) {
        if (Engine::SameName(exception, field))
            return std::string(exception);
    }
    std::string key(field);
    if (spelling.style == KeyStyle::Camel)
        key.front() = Lower(key.front());
    return spelling.style == KeyStyle::Snake ? SnakeCase(field) : key;
}

} // namespace Cfg::Gaolwick
