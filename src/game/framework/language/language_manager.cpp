/*
 * Maps a language choice to one of the translated folders and switches the texts to it. Two values
 * are kept apart: the stored selection, which may be FollowSystem or a language without texts, and
 * the language in use, which comes from kTranslations. Init settles the selection at start-up, and
 * every switch goes through Use.
 */
#include "game/framework/language/language_manager.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/framework/build_config.h"
#include "game/framework/game_settings_prefs.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"

namespace Gaolwick::LanguageManager {
namespace {

constexpr std::string_view kSetting = "SelectedLanguage";

struct Translation {
    DefaultLanguage language;
    std::string_view name;
    std::string_view folder;
};

// The first stands in for the languages that have no texts yet.
constexpr Translation kTranslations[] = {
    {DefaultLanguage::English, "English", "en"},
    {DefaultLanguage::Chinese_Simplified, "Chinese (Simplified)", "zh"},
};

struct Current {
    DefaultLanguage language = kTranslations[0].language;
};

template <class Test>
const Translation& FindTranslation(Test matches) {
    for (const Translation& translation : kTranslations)
        if (matches(translation))
            return translation;
    // The fallback is the first entry of the table, so the order of kTranslations matters.
    return kTranslations[0];
}

const Translation& TranslationOf(DefaultLanguage language) {
    return FindTranslation([=](const Translation& t) { return t.language == language; });
}

/// The language of a first run. A bare "zh" does not say which script is meant, and gets English like the rest.
DefaultLanguage DeviceLanguage() {
    constexpr std::pair<std::string_view, DefaultLanguage> kLanguages[] = {{"ja", DefaultLanguage::Japanese},
                                                                           {"ko", DefaultLanguage::Korean},
                                                                           {"th", DefaultLanguage::Thai},
                                                                           {"vi", DefaultLanguage::Vietnamese}};
    // Brings tags to one form: "zh_CN" becomes "zh-cn", whose primary part "zh" differs from the
    // whole tag, so it gives Chinese_Simplified. A tag without a dash is its own primary part.
    const std::string tag = Engine::ReplaceAll(Engine::ToLower(Engine::GetHost().Language()), "_", "-");
    const std::string primary = tag.substr(0, tag.find('-'));
    if (primary == "zh")
        return primary == tag ? DefaultLanguage::English : DefaultLanguage::Chinese_Simplified;
    for (const auto& [code, language] : kLanguages)
        if (primary == code)
            return language;
    return DefaultLanguage::English;
}

void Use(const Translation& translation) {
    // The texts and the current language must both be switched before the broadcast, because
    // listeners may read either one.
    Loc::UseFolder(translation.folder);
    Engine::RunState<Current>().language = translation.language;
    Messages::OnCurrentLanguageChanged.Broadcast();
}

} // namespace

void Init() {
    const DefaultLanguage selected = SelectedLanguage();
    // This also stores the result, so FollowSystem is replaced by a concrete language. On a
    // Japanese device Japanese is stored, while English texts are shown.
    ChangeLanguageTo(selected == DefaultLanguage::FollowSystem ? DeviceLanguage() : selected);
}

DefaultLanguage SelectedLanguage() {
    // The build's default counts only while the settings hold no choice.
    const int buildDefault = static_cast<int>(BuildConfig::Instance().Language);
    return static_cast<DefaultLanguage>(GameSettingsPrefs::GetInt(kSetting, buildDefault));
}

void SetSelectedLanguage(DefaultLanguage language) {
    GameSettingsPrefs::SetInt(kSetting, static_cast<int>(language));
}

void ChangeLanguageTo(DefaultLanguage language) {
    // Stores the choice as it was made, FollowSystem included, and not the translation that it
    // leads to.
    SetSelectedLanguage(language);
    if (language == DefaultLanguage::FollowSystem) {
        Engine::Log::Info(" ChangeLanguageTo systemLanguage: " + Engine::GetHost().Language() + " ");
        Use(TranslationOf(DeviceLanguage()));
    } else {
        Use(TranslationOf(language));
    }
}

void ChangeLanguageTo(std::string_view languageName) {
    // The name must match the table exactly, case included; an unknown one switches to English.
    Use(FindTranslation([=](const Translation& t) { return t.name == languageName; }));
}

DefaultLanguage CurrentLanguage() {
    return Engine::RunState<Current>().language;
}

} // namespace Gaolwick::LanguageManager
