/*
 * Plays the click, popup and close sounds by passing AudioManager the matching AudioConfig entry,
 * which is looked up at each call.
 */
#include "game/framework/ui/ui_sounds.h"

#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"

namespace Gaolwick::UiSounds {

void Click() {
    AudioManager::PlaySound(AudioConfig::Instance().ClickUI);
}

void Popup() {
    AudioManager::PlaySound(AudioConfig::Instance().PopupUIClip);
}

void Close() {
    AudioManager::PlaySound(AudioConfig::Instance().CloseUI);
}

} // namespace Gaolwick::UiSounds
