// The list of languages. A choice takes effect only when it is confirmed.
#pragma once

#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "game/framework/language/default_language.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class LanguagePage : public UIPage {
    void OnLoad() override;
    void OnOpenBefore() override;
    void Confirm();

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _bgCloseBtn;
    Engine::Ref<Engine::Button> _btnOk;
    /// The language of each toggle stands at the same index.
    std::vector<Engine::Ref<Engine::Toggle>> _languageBtns;
    std::vector<DefaultLanguage> _languages;

    DefaultLanguage _selected = DefaultLanguage::English;

    DERIVED_FIELDS(UIPage, _closeBtn, _bgCloseBtn, _btnOk, _languageBtns, _languages)
};

} // namespace Gaolwick
