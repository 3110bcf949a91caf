// All music and sounds, played on a pool of sources that grows when every one is busy. Fades run in real time.
// A source that is handed back is only the caller's while it plays: afterwards it serves someone else.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

enum class AudioType { Music, Sound };

class AudioManager : public Singleton<AudioManager> {
public:
    using Source = Engine::Ref<Engine::AudioSource>;
    /// One playback. Unlike a bare source, it comes to mean nothing once its source has been taken for another.
    struct Handle {
        Source source;
        int use = 0;
    };

    static void Init();

    /// Fades the previous track out over a second, and loops this one from `playTime` seconds in.
    static void PlayMusic(const Engine::AudioClip& clip, float volumePercentage = 1, float fadeTime = 0,
                          float playTime = 0);
    /// Empty when sounds are off or audio is paused.
    static Source PlaySound(const Engine::AudioClip& clip, float volumePercentage = 1, float pitch = 1,
                            bool isLoop = false);

    static void StopCurrentMusic(float fadeTime = 0);
    /// A source that is not playing that kind is ignored.
    static void StopMusic(Source source, float fadeTime = 0);
    static void StopSound(Source source, float fadeTime = 0);

    // These stop at once.
    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();
    static void ReleaseStreams();

    /// Remembers the current track and its position, for `PlaySavedMusic` to go on from.
    static void SaveCurrentMusic();
    static void PlaySavedMusic(float fadeTime = 0);

    /// Holds the music and refuses new sounds, until `Continue`.
    static void Pause();
    static void Continue();

    // The player's settings. Switching the music on starts the current track over.
    static bool IsMusicEnabled();
    static void SetMusicEnabled(bool isEnabled);
    static bool IsAudioEnabled();
    static void SetAudioEnabled(bool isEnabled);
    static float Volume();
    static void SetVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    /// Play beside the current track, without fades. The handle is empty when that kind is switched off.
    static Handle PlaySmartMusic(const Engine::AudioClip& clip, float volumePercentage = 1, float pitch = 1);
    static Handle PlaySmartSound(const Engine::AudioClip& clip, float volumePercentage = 1, float pitch = 1);
    static void StopStream(const Handle& handle, float fadeTime = 0);

    /// A source that the caller drives itself, until it is released: by the caller, or with `autoRelease` by
    /// `ReleaseStreams`.
    static Handle GetCustomSource(bool autoRelease, AudioType type);
    static void ReleaseCustomSource(const Handle& handle, float fadeTime = 0) { StopStream(handle, fadeTime); }

private:
    enum class Role { Idle, Music, Sound, Custom, AutoReleasedCustom };

    struct Fade {
        float from;
        float to;
        float seconds;
        bool thenRelease;
        float elapsed = 0;
    };

    struct Channel {
        Source source;
        Role role = Role::Idle;
        int use = 0;
        std::optional<Fade> fade;
    };

    void OnUpdate() override;
    void OnGameHourChanged();

    Channel& AddChannel();
    Channel* Find(Source source);
    bool IsFree(const Channel& channel) const;
    Channel& Take(Role role);
    Channel& StartMusic(const Engine::AudioClip& clip, float volumePercentage, float pitch, float playTime);
    void Stop(Channel& channel, float fadeTime);
    void Release(Channel& channel);
    void ReleaseAll(Role role);

    std::vector<Channel> _channels;
    Source _currentMusicSource;
    /// Kept while the music is off, so that switching it on has something to play.
    Engine::AudioClip _curMusicClip;
    float _musicVolumePercentage = 1;
    Engine::AudioClip _savedMusicClip;
    float _savedMusicTime = 0;
    bool _isPaused = false;
};

} // namespace Gaolwick
