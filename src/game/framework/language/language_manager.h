// Chooses the language: from the device on the first run, and from the settings afterwards.
// The game has texts in English and Simplified Chinese. Any other language, chosen or the device's, is shown in
// English, though the choice is kept.
#pragma once

#include "game/framework/language/default_language.h"

namespace Gaolwick::LanguageManager {

/// Call it once, before any text is shown.
void Init();

DefaultLanguage SelectedLanguage();
void SetSelectedLanguage(DefaultLanguage language);

/// Stores the choice, switches the texts and broadcasts OnCurrentLanguageChanged.
void ChangeLanguageTo(DefaultLanguage language);
/// Switches to a language such as "English" or "Chinese (Simplified)" without storing it.
void ChangeLanguageTo(std::string_view languageName);

/// The language that texts are shown in: never FollowSystem, nor one without texts.
DefaultLanguage CurrentLanguage();
inline bool IsChinese() {
    return CurrentLanguage() == DefaultLanguage::Chinese_Simplified;
}

} // namespace Gaolwick::LanguageManager
