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
    std::string_view deviceTagPrefix;
};

// The first stands in for the languages that are not here. A bare "zh" does not say which script is meant.
constexpr Translation kTranslations[] = {
    {DefaultLanguage::English, "English", "en", "en"},
    {DefaultLanguage::Chinese_Simplified, "Chinese (Simplified)", "zh", "zh-"},
};

struct Current {
    DefaultLanguage language = kTranslations[0].language;
};

template <class Test>
const Translation& FindTranslation(Test matches) {
    for (const Translation& translation : kTranslations)
        if (matches(translation))
            return translation;
    return kTranslations[0];
}

const Translation& DeviceTranslation() {
    const std::string tag = Engine::ReplaceAll(Engine::ToLower(Engine::GetHost().Language()), "_", "-");
    return FindTranslation([&](const Translation& t) { return tag.starts_with(t.deviceTagPrefix); });
}

void Use(const Translation& translation) {
    Loc::UseFolder(translation.folder);
    Engine::RunState<Current>().language = translation.language;
    Messages::OnCurrentLanguageChanged.Broadcast();
}

} // namespace

void Init() {
    const DefaultLanguage selected = SelectedLanguage();
    ChangeLanguageTo(selected == DefaultLanguage::FollowSystem ? DeviceTranslation().language : selected);
}

DefaultLanguage SelectedLanguage() {
    const int buildDefault = static_cast<int>(BuildConfig::Instance().Language);
    return static_cast<DefaultLanguage>(GameSettingsPrefs::GetInt(kSetting, buildDefault));
}

void SetSelectedLanguage(DefaultLanguage language) {
    GameSettingsPrefs::SetInt(kSetting, static_cast<int>(language));
}

void ChangeLanguageTo(DefaultLanguage language) {
    SetSelectedLanguage(language);
    if (language == DefaultLanguage::FollowSystem) {
        Engine::Log::Info(" ChangeLanguageTo systemLanguage: " + Engine::GetHost().Language() + " ");
        Use(DeviceTranslation());
    } else {
        Use(FindTranslation([=](const Translation& t) { return t.language == language; }));
    }
}

void ChangeLanguageTo(std::string_view languageName) {
    Use(FindTranslation([=](const Translation& t) { return t.name == languageName; }));
}

DefaultLanguage CurrentLanguage() {
    return Engine::RunState<Current>().language;
}

} // namespace Gaolwick::LanguageManager
