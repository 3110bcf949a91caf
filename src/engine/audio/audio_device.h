// What the engine needs of a sound device. The engine keeps the play positions itself, so a device only has to
// start, adjust and stop voices, and the game behaves the same without one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Decoded sound: 16-bit samples with the channels interleaved.
struct SoundData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

class AudioDevice {
public:
    /// Names one playback and is never used again. Calls with a voice that has ended, or with 0, do nothing.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Gives 0 when the device has no voice to spare.
    virtual Voice Start(const std::shared_ptr<const SoundData>& sound, const VoiceSettings& settings,
                        float fromSeconds) = 0;
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// Gives the running engine its sound device. Until then, or with null, the game is silent.
void SetAudioDevice(std::shared_ptr<AudioDevice> device);

} // namespace Engine
