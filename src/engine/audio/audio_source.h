// Plays one clip at a time, in real time and with no place in space. An object may carry any number of sources.
// Positions follow the engine's clock, so they are the same with and without a sound device.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace Engine {

/// A factor, 0..1, on the volume of every source.
float ListenerVolume();
void SetListenerVolume(float volume);

class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(AudioClip clip);

    float Volume() const { return _settings.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    /// A factor on both speed and tone; it is kept above 0.
    void SetPitch(float pitch);
    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop);

    /// The position in the clip, in seconds; 0 once it has ended or been stopped.
    float Time() const;
    void SetTime(float seconds);

    /// Plays from the position that was set or paused at; a source that is playing starts over.
    /// Without a clip nothing plays.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
    /// A paused app is silent, though its sources run on.
    void OnAppPause(bool isPaused) override;

private:
    VoiceSettings AsHeard() const;
    double Played() const;
    void Adjust(const VoiceSettings& settings);
    void StartAt(double seconds);
    void HaltAt(double seconds);
    /// Starts the voice of a long sound once a worker has decoded it, from where it was asked to start.
    Routine HearWhenDecoded(float fromSeconds);

    AudioClip _clip;
    /// The clip's sound once it has played, so that playing it again decodes nothing.
    std::shared_ptr<const SoundData> _sound;
    VoiceSettings _settings;
    AudioDevice::Voice _voice = 0;
    /// The wait for a long sound's decoding, while it is asked to play.
    TaskHandle _hearing;
    bool _isRunning = false;
    bool _isAppPaused = false;
    double _length = 0;
    /// The source was at `_position` at the real time `_since`.
    double _position = 0;
    double _since = 0;
};

} // namespace Engine
