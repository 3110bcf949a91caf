/*
 * Routes timeline cues to the `AudioManager`: play assets and received signals share one `Play`,
 * which chooses music or sound by type, while the stop asset fades out the current track.
 */
#include "game/framework/audio/audio_timeline.h"

#include "engine/scene/registry.h"
#include "game/framework/audio/audio_manager.h"

namespace Gaolwick {
namespace {

void Play(GameAudioClipType type, const Engine::AudioClip& clip) {
    // Dropped here, so a cue without a clip neither stops the current track nor logs a warning.
    if (!clip)
        return;
    if (type == GameAudioClipType::Music)
        AudioManager::PlayMusic(clip);
    else
        AudioManager::PlaySound(clip);
}

} // namespace

REGISTER_COMPONENT(GameAudioPlayAsset);
REGISTER_COMPONENT(GameAudioStopMusicAsset);
REGISTER_COMPONENT(AudioSignalReceiver);
REGISTER_COMPONENT(GameMusicSignal);
REGISTER_COMPONENT(GameSoundSignal);

void GameAudioPlayAsset::OnClipPlay(Engine::SceneObject&) {
    Play(Type, Clip);
}

void GameAudioStopMusicAsset::OnClipPlay(Engine::SceneObject&) {
    AudioManager::StopCurrentMusic(fadeOut);
}

void AudioSignalReceiver::OnNotify(GameAudioClipType type, const Engine::AudioClip& clip) const {
    Play(type, clip);
}

} // namespace Gaolwick
