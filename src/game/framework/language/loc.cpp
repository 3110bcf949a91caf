/*
 * Holds the term table of the current language and answers lookups from it. UseFolder replaces the
 * table and hooks GetText into the engine's UI texts, while GetText and FormatTerm share a lookup
 * that logs each miss.
 */
#include "game/framework/language/loc.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/ui/text.h"

#include <optional>

namespace Gaolwick::Loc {
namespace {

struct CurrentTexts {
    std::optional<TermTable> terms;
};

const TermTable& Terms() {
    // Until a language is chosen, which start-up does before it shows anything, texts are English.
    std::optional<TermTable>& terms = Engine::RunState<CurrentTexts>().terms;
    if (!terms)
        terms = ReadTerms("en");
    return *terms;
}

// The pointer leads into the current table, so it must not be kept across a call to UseFolder.
const std::string* FindOrWarn(std::string_view term) {
    const std::string* text = Terms().Find(std::string(term));
    if (!text)
        Engine::Log::Warning(std::string(" 找不到IDT: ").append(term));
    return text;
}

// With two parameters, "{0} of {1}" passes and "{0} left" does not.
bool NamesAllParams(std::string_view pattern, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (pattern.find('{' + std::to_string(i) + '}') == std::string_view::npos)
            return false;
    return true;
}

} // namespace

std::string GetText(std::string_view term) {
    const std::string* text = FindOrWarn(term);
    return text ? *text : std::string(term);
}

std::string Detail::FormatTerm(std::string_view term, std::initializer_list<Engine::FormatArg> params) {
    if (const std::string* text = FindOrWarn(term))
        return Engine::FormatList(*text, params);
    // A missing term may be a pattern itself: "{0} of {1}" with 3 and 5 becomes "3 of 5". A plain
    // key is returned unchanged.
    return NamesAllParams(term, params.size()) ? Engine::FormatList(term, params) : std::string(term);
}

bool HasTerm(std::string_view term) {
    return Terms().Contains(std::string(term));
}

TermTable ReadTerms(std::string_view folder) {
    TermTable terms;
    // Remembers which file defined each term first, so that the log can name both files of a
    // duplicate.
    TermTable fileOfTerm;
    for (const std::string& path : Engine::Assets::List(std::string("texts/").append(folder), ".json")) {
        const Engine::Json file = Engine::Json::Parse(Engine::Assets::Read(path), path);
        if (!file.IsObject())
            throw Engine::Error(path + ": expected an object of terms");
        for (const auto& [term, text] : file.Members()) {
            if (!text.IsString())
                throw Engine::Error(Engine::Format("{0}: the term {1} is not a text", path, term));
            if (fileOfTerm.TryAdd(term, path))
                terms[term] = text.AsString();
            else
                Engine::Log::Error(Engine::Format("{0}: the term {1} is also in {2}", path, term, fileOfTerm.At(term)));
        }
    }
    return terms;
}

void UseFolder(std::string_view folder) {
    // The new table is read in full before it is assigned, so a malformed file throws and leaves
    // the old texts in use.
    Engine::RunState<CurrentTexts>().terms = ReadTerms(folder);
    // The lambda captures no table and looks terms up when called, so it follows later switches.
    Engine::SetTranslator([](const std::string& term) { return GetText(term); });
}

} // namespace Gaolwick::Loc
