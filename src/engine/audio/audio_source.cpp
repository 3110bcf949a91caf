/*
 * Tracks where each source is by the real clock and has the sound device, if there is one, follow.
 * Settings pass through Adjust, starts through StartAt and halts through HaltAt; these maintain
 * `_position` and `_since`, from which Played works out the present position. A long sound that is
 * not decoded yet is left to HearWhenDecoded, while the clock already runs.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/async.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kLowestPitch = 0.01f;

struct AudioOutput {
    std::shared_ptr<AudioDevice> device;
    float listenerVolume = 1;
};

AudioDevice* Device() {
    return RunState<AudioOutput>().device.get();
}

} // namespace

REGISTER_COMPONENT(AudioSource);

void SetAudioDevice(std::shared_ptr<AudioDevice> device) {
    RunState<AudioOutput>().device = std::move(device);
}

float ListenerVolume() {
    return RunState<AudioOutput>().listenerVolume;
}

void SetListenerVolume(float volume) {
    RunState<AudioOutput>().listenerVolume = Clamp01(volume);
    // Setting a source's own volume again makes Adjust send the product with the new factor to the
    // device.
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>())
        source->SetVolume(source->Volume());
}

void AudioSource::SetClip(AudioClip clip) {
    // Stop comes first because it judges by the old `_length` whether a voice is still playing.
    Stop();
    _length = clip.Length();
    _clip = std::move(clip);
    _sound = nullptr;
}

void AudioSource::SetVolume(float volume) {
    Adjust({Clamp01(volume), Pitch(), Loop()});
}

void AudioSource::SetPitch(float pitch) {
    Adjust({Volume(), std::max(pitch, kLowestPitch), Loop()});
}

void AudioSource::SetLoop(bool loop) {
    Adjust({Volume(), Pitch(), loop});
}

float AudioSource::Time() const {
    if (!_isRunning)
        return static_cast<float>(_position);
    // A looping 3-second clip that has played for 7.5 seconds is at 1.5.
    return IsPlaying() ? static_cast<float>(std::fmod(Played(), _length)) : 0;
}

void AudioSource::SetTime(float seconds) {
    const double position = std::clamp<double>(seconds, 0, _length);
    if (IsPlaying())
        StartAt(position);
    else
        HaltAt(position);
}

void AudioSource::Play() {
    // `_isRunning` stays set when a clip runs out, so playing it again starts at 0, not at the old
    // `_position`.
    if (_length > 0)
        StartAt(_isRunning ? 0 : _position);
}

void AudioSource::Pause() {
    HaltAt(Time());
}

void AudioSource::Stop() {
    HaltAt(0);
}

bool AudioSource::IsPlaying() const {
    return _isRunning && (Loop() || Played() < _length);
}

void AudioSource::OnAppPause(bool isPaused) {
    _isAppPaused = isPaused;
    Adjust(_settings);
}

VoiceSettings AudioSource::AsHeard() const {
    return {_isAppPaused ? 0 : Volume() * ListenerVolume(), Pitch(), Loop()};
}

double AudioSource::Played() const {
    return _position + (Time::Real() - _since) * Pitch();
}

void AudioSource::Adjust(const VoiceSettings& settings) {
    const bool isPlaying = IsPlaying();
    // The time so far is banked at the old pitch before the settings change. After 10 seconds at
    // pitch 1, a switch to 2 would otherwise jump to 20.
    _position = Time();
    _since = Time::Real();
    _isRunning = isPlaying;
    _settings = settings;
    if (isPlaying && Device())
        Device()->Adjust(_voice, AsHeard());
}

void AudioSource::StartAt(double seconds) {
    HaltAt(seconds);
    _isRunning = true;
    _since = Time::Real();
    if (!Device())
        return;
    // Music would hold the frame for as long as its decoding takes: a worker decodes it, and it is heard from then.
    if (!_sound)
        _sound = _clip.IsLong() ? _clip.DecodedData() : _clip.Data();
    if (_sound)
        _voice = Device()->Start(_sound, AsHeard(), static_cast<float>(seconds));
    else
        _hearing = Start(HearWhenDecoded(static_cast<float>(seconds)));
}

Routine AudioSource::HearWhenDecoded(float fromSeconds) {
    std::shared_ptr<const SoundData> sound = co_await _clip.DataOnWorker();
    // HaltAt stops this wait, but the clip can also run out by the clock, or the device go, during
    // decoding.
    if (!IsPlaying() || !Device())
        co_return;
    _sound = std::move(sound);
    _voice = Device()->Start(_sound, AsHeard(), fromSeconds);
}

void AudioSource::HaltAt(double seconds) {
    _hearing.Stop();
    // The device runs a little behind the engine, so a sound that has ended here is left to ring out.
    if (IsPlaying() && Device())
        Device()->Stop(_voice);
    // IsPlaying above reads both fields, so they change only after it.
    _isRunning = false;
    _position = seconds;
}

} // namespace Engine
