/*
 * Keeps the toggled language in _selected until the OK button applies it, so the two close buttons
 * leave the language alone.
 */
#include "game/ui/main/pages/language_page.h"

#include "engine/scene/registry.h"
#include "game/framework/language/language_manager.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

void LanguagePage::OnLoad() {
    CloseOnClick(_closeBtn);
    CloseOnClick(_bgCloseBtn);
    OnClick(_btnOk, this, &LanguagePage::Confirm);
    for (std::size_t i = 0; i < _languageBtns.size(); ++i) {
        // Each handler holds its own copy of the language at its index, and at() throws if a
        // toggle has none.
        _languageBtns[i]->onValueChanged.Add(this, [this, language = _languages.at(i)](bool isOn) {
            if (!isOn)
                return;
            UiSounds::Click();
            _selected = language;
        });
    }
}

void LanguagePage::OnOpenBefore() {
    _selected = LanguageManager::SelectedLanguage();
    // Set without notifying, so that opening plays no click and leaves _selected alone.
    for (std::size_t i = 0; i < _languageBtns.size(); ++i)
        _languageBtns[i]->SetIsOnWithoutNotify(_languages.at(i) == LanguageManager::CurrentLanguage());
}

void LanguagePage::Confirm() {
    if (_selected != LanguageManager::SelectedLanguage())
        LanguageManager::ChangeLanguageTo(_selected);
    Close();
}

REGISTER_COMPONENT(LanguagePage);

} // namespace Gaolwick
