// Reads WAV files: 16-bit PCM, mono or stereo.
#pragma once

#include "engine/audio/audio_device.h"

#include <string_view>

namespace Engine {

/// Throws an `Error` that says what is wrong with the file.
SoundData DecodeWav(std::string_view bytes);

/// What the header tells of the samples, without decoding them: `samples` stays empty, and `sampleCount` is how many
/// `DecodeWav` gives. Throws as it does for a header that is faulty or a file that is cut short.
struct WavHeader {
    SoundData format;
    std::size_t sampleCount = 0;

    double Seconds() const { return static_cast<double>(sampleCount) / format.channels / format.sampleRate; }
};
WavHeader ReadWavHeader(std::string_view bytes);

} // namespace Engine
