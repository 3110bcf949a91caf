// Translated texts, looked up by term in content/texts/<language>/*.json.
// A missing term is never an error: it is shown as it is, with a warning in the log.
#pragma once

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"

namespace Gaolwick::Loc {

std::string GetText(std::string_view term);

namespace Detail {
std::string FormatTerm(std::string_view term, std::initializer_list<Engine::FormatArg> params);
} // namespace Detail

/// The text with `params` in place of {0}, {1} and so on. A missing term is itself filled in if it names them all.
template <class... Params>
std::string GetModelText(std::string_view term, const Params&... params) {
    return Detail::FormatTerm(term, {Engine::FormatArg(params)...});
}

bool HasTerm(std::string_view term);

using TermTable = Engine::OrderedMap<std::string, std::string>;

/// Reads all files of one folder of texts, such as "en". Throws when one is malformed.
/// A term that is defined twice is logged as an error, and keeps its first text.
TermTable ReadTerms(std::string_view folder);

/// Makes that folder's texts the current ones. Features go through LanguageManager, which also announces the change.
void UseFolder(std::string_view folder);

} // namespace Gaolwick::Loc
