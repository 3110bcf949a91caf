/*
 * Lends pooled audio sources to music, to sounds and to callers that drive a source themselves.
 * `Take` gives a channel its role and `Release` wipes it for the next use, raising a counter that
 * makes older handles stale. The static methods reach the shared instance, set up a channel and
 * start it, after checking the player's settings where these apply. `OnUpdate` moves the fades on
 * and releases channels whose fade-out has ended. The track last asked for is remembered apart
 * from its source, so it can be started again.
 */
#include "game/framework/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/game_settings_prefs.h"
#include "game/framework/time/sim_game_timer.h"

namespace Gaolwick {
namespace {

// A starting size, not a limit: `Take` adds a channel when none is free, and the pool does not
// shrink again.
constexpr int kInitialSources = 4;
constexpr int kDawnHour = 5;
// Serves both as the fade-out of a replaced track and as the fade-in when music is switched back
// on.
constexpr float kTrackChangeSeconds = 1;

// Changing one of these keys would lose the player's stored choice, as the getters then fall back
// to their defaults.
constexpr std::string_view kMusicEnabledSetting = "IsMusicEnabled";
constexpr std::string_view kAudioEnabledSetting = "IsAudioEnabled";
constexpr std::string_view kVolumeSetting = "Volume";
constexpr std::string_view kMusicVolumeSetting = "MusicVolume";

} // namespace

REGISTER_COMPONENT(AudioManager);

// The loop tops the pool up, so channels that exist already count towards the four.
void AudioManager::Init() {
    AudioManager& self = *Instance();
    while (std::ssize(self._channels) < kInitialSources)
        self.AddChannel();
    SimGameTimer::Instance()->AddHourListener({&self, &AudioManager::OnGameHourChanged});
    // Decoded now, and kept: it first plays at five, in the frame that wakes the whole prison.
    AudioConfig::Instance().DawnClip.Data();
}

void AudioManager::OnGameHourChanged() {
    // Tests for the exact hour: if the clock jumps from 4 to 6, no dawn sound plays.
    if (SimGameTimer::Instance()->GameHour() == kDawnHour)
        PlaySound(AudioConfig::Instance().DawnClip);
}

// The pool.

AudioManager::Channel& AudioManager::AddChannel() {
    // Growing the vector can move its elements, so no `Channel` pointer or reference may be kept
    // across this call. Callers are given the source instead.
    Channel& channel = _channels.emplace_back();
    channel.source = Object().AddComponent<Engine::AudioSource>();
    return channel;
}

AudioManager::Channel* AudioManager::Find(Source source) {
    const auto found = std::ranges::find(_channels, source, &Channel::source);
    return found == _channels.end() ? nullptr : &*found;
}

// A custom channel stays reserved even while silent, because its caller may start it at any
// moment. Music and sound channels are judged by whether they play.
bool AudioManager::IsFree(const Channel& channel) const {
    return !channel.source->IsPlaying() && channel.role != Role::Custom && channel.role != Role::AutoReleasedCustom;
}

AudioManager::Channel& AudioManager::Take(Role role) {
    const auto idle = std::ranges::find_if(_channels, [this](const Channel& channel) { return IsFree(channel); });
    Channel& channel = idle != _channels.end() ? *idle : AddChannel();
    // Has to come before the role is set, since `Release` puts it back to `Idle`.
    Release(channel);
    channel.role = role;
    channel.source->SetLoop(role == Role::Music);
    channel.source->SetVolume(Volume());
    channel.source->SetPitch(1);
    return channel;
}

// Nothing of the last use may remain, or its fade or its owner would act on the next one.
void AudioManager::Release(Channel& channel) {
    channel.source->SetClip({});
    channel.role = Role::Idle;
    channel.fade.reset();
    // A handle issued at use 3 stops matching once this reaches 4, so `StopStream` ignores it.
    ++channel.use;
    if (channel.source == _currentMusicSource)
        _currentMusicSource = {};
}

void AudioManager::ReleaseAll(Role role) {
    for (Channel& channel : _channels)
        if (channel.role == role)
            Release(channel);
}

// Fades from the present volume, so cutting into a fade-in makes no jump. The channel keeps its
// role until the fade ends.
void AudioManager::Stop(Channel& channel, float fadeTime) {
    if (fadeTime > 0)
        channel.fade = Fade{channel.source->Volume(), 0, fadeTime, true};
    else
        Release(channel);
}

void AudioManager::OnUpdate() {
    for (Channel& channel : _channels) {
        if (!channel.fade)
            continue;
        Fade& fade = *channel.fade;
        fade.elapsed += Engine::Time::UnscaledDelta();
        // From 0.8 to 0 over 2 seconds, 0.5 seconds in gives 0.6. The divisor is above zero
        // because fades are created only for positive times.
        channel.source->SetVolume(Engine::Lerp(fade.from, fade.to, fade.elapsed / fade.seconds));
        if (fade.elapsed < fade.seconds)
            continue;
        // `Release` resets the optional that `fade` refers to, so `fade` must not be touched after
        // it.
        if (fade.thenRelease)
            Release(channel);
        channel.fade.reset();
    }
}

// Music.

AudioManager::Channel& AudioManager::StartMusic(const Engine::AudioClip& clip, float volumePercentage, float pitch,
                                                float playTime) {
    Channel& channel = Take(Role::Music);
    Engine::AudioSource& source = *channel.source;
    source.SetClip(clip);
    source.SetVolume(MusicVolume() * volumePercentage);
    source.SetPitch(pitch);
    // A position past the end wraps: 130 seconds into a 60-second clip starts at 10. A clip
    // without length starts at 0.
    source.SetTime(playTime > 0 && clip.Length() > 0 ? Engine::Repeat(playTime, clip.Length()) : 0);
    // While paused the track is prepared but silent; `Continue` starts it.
    if (!_isPaused)
        source.Play();
    return channel;
}

void AudioManager::PlayMusic(const Engine::AudioClip& clip, float volumePercentage, float fadeTime, float playTime) {
    if (!clip)
        return Engine::Log::Warning("Music is null.");
    AudioManager& self = *Instance();
    // Must run before `_currentMusicSource` is overwritten, or the old track could no longer be
    // found to fade out.
    StopCurrentMusic(kTrackChangeSeconds);
    // Stored before the settings check, so a track requested while music is off can start later.
    self._curMusicClip = clip;
    self._musicVolumePercentage = volumePercentage;
    if (!IsMusicEnabled())
        return;

    const bool fadesIn = fadeTime > 0;
    // Starts silent, or the track would sound at full volume until the first `OnUpdate`.
    Channel& channel = self.StartMusic(clip, fadesIn ? 0 : volumePercentage, 1, playTime);
    self._currentMusicSource = channel.source;
    if (fadesIn)
        channel.fade = Fade{0, MusicVolume() * volumePercentage, fadeTime, false};
}

void AudioManager::StopCurrentMusic(float fadeTime) {
    if (const auto self = Instance())
        StopMusic(self->_currentMusicSource, fadeTime);
}

void AudioManager::StopMusic(Source source, float fadeTime) {
    Channel* channel = source ? Instance()->Find(source) : nullptr;
    if (!channel || channel->role != Role::Music)
        return;
    // A track that is fading out already must not be drawn out by a slower fade.
    const std::optional<Fade>& fade = channel->fade;
    // With 0.4 seconds left of a fade-out, a request for 2 seconds is ignored and one for 0.2
    // takes over. A fade-in gives way to either.
    if (!fade || !fade->thenRelease || fadeTime < fade->seconds - fade->elapsed)
        Instance()->Stop(*channel, fadeTime);
}

void AudioManager::SaveCurrentMusic() {
    AudioManager& self = *Instance();
    // With no current track, the earlier saved one is kept.
    if (self._currentMusicSource) {
        self._savedMusicClip = self._currentMusicSource->Clip();
        self._savedMusicTime = self._currentMusicSource->Time();
    }
}

void AudioManager::PlaySavedMusic(float fadeTime) {
    const AudioManager& self = *Instance();
    if (self._savedMusicClip)
        PlayMusic(self._savedMusicClip, 1, fadeTime, self._savedMusicTime);
}

void AudioManager::Pause() {
    Instance()->_isPaused = true;
    // Sounds that are already playing run on, and fades keep advancing.
    for (const Channel& channel : Instance()->_channels)
        if (channel.role == Role::Music && channel.source->IsPlaying())
            channel.source->Pause();
}

void AudioManager::Continue() {
    Instance()->_isPaused = false;
    for (const Channel& channel : Instance()->_channels)
        if (channel.role == Role::Music && !channel.source->IsPlaying())
            channel.source->Play();
}

// Sounds.

AudioManager::Source AudioManager::PlaySound(const Engine::AudioClip& clip, float volumePercentage, float pitch,
                                             bool isLoop) {
    const auto self = Instance();
    if (!self || !IsAudioEnabled() || self->_isPaused)
        return {};
    if (!clip)
        Engine::Log::Warning("[AudioManager]: Audio clip is null");
    const Source source = self->Take(Role::Sound).source;
    source->SetClip(clip);
    source->SetVolume(Volume() * volumePercentage);
    source->SetPitch(pitch);
    // Overrides the loop setting from `Take`. A looping sound holds its channel until it is
    // stopped or released.
    source->SetLoop(isLoop);
    source->Play();
    return source;
}

void AudioManager::StopSound(Source source, float fadeTime) {
    Channel* channel = source ? Instance()->Find(source) : nullptr;
    if (channel && channel->role == Role::Sound)
        Instance()->Stop(*channel, fadeTime);
}

void AudioManager::ReleaseMusic() {
    if (const auto self = Instance())
        self->ReleaseAll(Role::Music);
}

void AudioManager::ReleaseSounds() {
    if (const auto self = Instance())
        self->ReleaseAll(Role::Sound);
}

void AudioManager::ReleaseCustomStreams() {
    if (const auto self = Instance())
        self->ReleaseAll(Role::AutoReleasedCustom);
}

// Channels taken without `autoRelease` survive this and wait for `StopStream` with their handle.
void AudioManager::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

// Handles.

AudioManager::Handle AudioManager::PlaySmartMusic(const Engine::AudioClip& clip, float volumePercentage, float pitch) {
    if (!IsMusicEnabled())
        return {};
    // Leaves `_currentMusicSource` alone, so `StopCurrentMusic` does not reach this track, while
    // `Pause` and `ReleaseMusic` do.
    const Channel& channel = Instance()->StartMusic(clip, volumePercentage, pitch, 0);
    return {channel.source, channel.use};
}

AudioManager::Handle AudioManager::PlaySmartSound(const Engine::AudioClip& clip, float volumePercentage, float pitch) {
    const Source source = PlaySound(clip, volumePercentage, pitch);
    return source ? Handle{source, Instance()->Find(source)->use} : Handle{};
}

AudioManager::Handle AudioManager::GetCustomSource(bool autoRelease, AudioType type) {
    const Channel& channel = Instance()->Take(autoRelease ? Role::AutoReleasedCustom : Role::Custom);
    // `Take` turns looping on just for the music role, so a custom source needs it set from its
    // type.
    channel.source->SetLoop(type == AudioType::Music);
    return {channel.source, channel.use};
}

void AudioManager::StopStream(const Handle& handle, float fadeTime) {
    Channel* channel = handle.source ? Instance()->Find(handle.source) : nullptr;
    if (channel && channel->use == handle.use)
        Instance()->Stop(*channel, fadeTime);
}

// Settings.

bool AudioManager::IsMusicEnabled() {
    return GameSettingsPrefs::GetBool(kMusicEnabledSetting, true);
}

void AudioManager::SetMusicEnabled(bool isEnabled) {
    // Written first, because `PlayMusic` reads the setting and would otherwise not start.
    GameSettingsPrefs::SetBool(kMusicEnabledSetting, isEnabled);
    const AudioManager& self = *Instance();
    if (!isEnabled)
        ReleaseMusic();
    else if (self._curMusicClip)
        PlayMusic(self._curMusicClip, self._musicVolumePercentage, kTrackChangeSeconds);
}

bool AudioManager::IsAudioEnabled() {
    return GameSettingsPrefs::GetBool(kAudioEnabledSetting, true);
}

void AudioManager::SetAudioEnabled(bool isEnabled) {
    // Affects later `PlaySound` calls; sounds in progress go on.
    GameSettingsPrefs::SetBool(kAudioEnabledSetting, isEnabled);
}

float AudioManager::Volume() {
    return GameSettingsPrefs::GetFloat(kVolumeSetting, 1);
}

void AudioManager::SetVolume(float volume) {
    GameSettingsPrefs::SetFloat(kVolumeSetting, volume);
    for (const Channel& channel : Instance()->_channels)
        if (channel.role != Role::Music)
            channel.source->SetVolume(volume);
}

float AudioManager::MusicVolume() {
    return GameSettingsPrefs::GetFloat(kMusicVolumeSetting, 1);
}

void AudioManager::SetMusicVolume(float volume) {
    GameSettingsPrefs::SetFloat(kMusicVolumeSetting, volume);
    AudioManager& self = *Instance();
    const float trackVolume = volume * self._musicVolumePercentage;
    for (Channel& channel : self._channels) {
        if (channel.role != Role::Music)
            continue;
        // A steady track changes at once. For a fade-in the target moves, since `OnUpdate` would
        // overwrite the volume; a fade-out is left to finish.
        if (!channel.fade)
            channel.source->SetVolume(trackVolume);
        else if (!channel.fade->thenRelease)
            channel.fade->to = trackVolume;
    }
}

} // namespace Gaolwick
