// Music, sounds, picture quality, frame rate, and the way to the language page.
// It stores nothing itself: each service keeps the setting that it applies.
#pragma once

#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class SettingsPopup : public UIPage {
    using Control = Engine::Ref<Engine::Button>;
    using Toggles = std::vector<Engine::Ref<Engine::Toggle>>;

    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

    void SwitchMusic();
    void SwitchSound();
    void WireToggles(const Toggles& toggles, void (*choose)(int index));
    void MarkToggles();

    Control _closeBtn;
    Control _bgCloseBtn;
    Control _btnMusic;
    Control _btnSound;
    /// In the order of the performance manager's quality levels, and of its frame rates.
    Toggles _qualityToggles;
    Toggles _frameRateToggles;
    Control _btnLanguage;
    Control _btnProtocol;
    Control _btnPrivacy;
    Engine::Ref<Engine::SceneObject> _paneRestore;
    Control _btnRestore;
    Control _btnQQ;
    Control _btnInput;

    DERIVED_FIELDS(UIPage, _closeBtn, _bgCloseBtn, _btnMusic, _btnSound, _qualityToggles, _frameRateToggles,
                   _btnLanguage, _btnProtocol, _btnPrivacy, _paneRestore, _btnRestore, _btnQQ, _btnInput)
};

} // namespace Gaolwick
