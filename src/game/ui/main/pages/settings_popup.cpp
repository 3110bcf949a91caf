/*
 * Connects the settings controls to the services that hold the settings, and draws the controls
 * from those services. OnLoad attaches the handlers, and OnOpenBefore puts the switches and
 * toggles at the present values without movement. A click changes the service first and then reads
 * the value back, so the control shows what the service reports.
 */
#include "game/ui/main/pages/settings_popup.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/registry.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/presentation/performance/performance_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

/// A switch's clip runs from its look when on to its look when off.
constexpr float kOnTime = 0;
constexpr float kOffTime = 0.99f;

void PlaySwitch(const Button& button, float from, float speed) {
    Animator& animator = *button.GetComponent<Animator>();
    animator.SetFloat("speed", speed);
    animator.Play("animSwitch", from);
}

// Speed 0 holds the clip at the chosen point, so an opening page shows the state without a slide.
void ShowSwitch(const Button& button, bool isOn) {
    PlaySwitch(button, isOn ? kOnTime : kOffTime, 0);
}

// `isOn` is the new state, so the clip starts at the opposite end: turning on plays backwards from
// 0.99, turning off plays forwards from 0.
void SlideSwitch(const Button& button, bool isOn) {
    PlaySwitch(button, isOn ? kOffTime : kOnTime, isOn ? -1 : 1);
}

// Setting without notifying keeps the handlers of WireToggles from running again. If `current`
// matches no index, all the toggles go off.
void Mark(const std::vector<Ref<Toggle>>& toggles, int current) {
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->SetIsOnWithoutNotify(i == current);
}

} // namespace

void SettingsPopup::OnLoad() {
    // These handlers play no sound, because OnCloseBefore plays both the click and the closing
    // sound.
    for (const Control& button : {_closeBtn, _bgCloseBtn})
        button->onClick.Add(this, [this] { Close(); });
    _btnMusic->onClick.Add(this, &SettingsPopup::SwitchMusic);
    _btnSound->onClick.Add(this, &SettingsPopup::SwitchSound);
    // The lambdas capture nothing, since WireToggles takes a plain function pointer.
    WireToggles(_qualityToggles, [](int index) { PerformanceManager::Instance()->SetQualityLevel(index); });
    WireToggles(_frameRateToggles, [](int index) { PerformanceManager::Instance()->SetTargetFPS(index); });
    OnClick(_btnLanguage, this, [] { UIManager::Instance()->OpenPage(UIPageID::LanguagePage); });
    OnClick(_btnProtocol, this, [] { AppManager::ShowUserProtocol(); });
    OnClick(_btnPrivacy, this, [] { AppManager::ShowPrivacyPolicy(); });
    OnClick(_btnRestore, this, [] { IAPManager::Instance()->RestoredPurchase(); });
    for (const Control& button : {_btnQQ, _btnInput})
        OnClick(button, this, [] { Log::Info("That setting is not implemented"); });

    // A link without an address would do nothing.
    _btnProtocol->Object().SetActive(!AppConfig::Instance().ProtocolURL.empty());
    _btnPrivacy->Object().SetActive(!AppConfig::Instance().PrivacyURL.empty());
}

void SettingsPopup::OnOpenBefore() {
    ShowSwitch(*_btnMusic, AudioManager::IsMusicEnabled());
    ShowSwitch(*_btnSound, AudioManager::IsAudioEnabled());
    MarkToggles();
    UiSounds::Popup();
    _paneRestore->SetActive(false);
}

void SettingsPopup::OnCloseBefore() {
    UiSounds::Click();
    UiSounds::Close();
}

void SettingsPopup::SwitchMusic() {
    AudioManager::SetMusicEnabled(!AudioManager::IsMusicEnabled());
    SlideSwitch(*_btnMusic, AudioManager::IsMusicEnabled());
    UiSounds::Click();
}

void SettingsPopup::SwitchSound() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnabled());
    SlideSwitch(*_btnSound, AudioManager::IsAudioEnabled());
    UiSounds::Click();
}

void SettingsPopup::WireToggles(const Toggles& toggles, void (*choose)(int index)) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        // `i` is captured by value, so each handler keeps its own index: the third toggle calls
        // choose(2).
        toggles[i]->onValueChanged.Add(this, [this, choose, i](bool isOn) {
            // Changing the choice can also turn another toggle off, and that event must not choose
            // anything.
            if (!isOn)
                return;
            choose(i);
            UiSounds::Click();
            // Marking from the service's index clears the previous toggle, and moves the mark back
            // if the service kept another value.
            MarkToggles();
        });
    }
}

void SettingsPopup::MarkToggles() {
    Mark(_qualityToggles, PerformanceManager::Instance()->CurrQualityLevelIndex());
    Mark(_frameRateToggles, PerformanceManager::Instance()->CurrTargetFPSIndex());
}

REGISTER_COMPONENT(SettingsPopup);

} // namespace Gaolwick
