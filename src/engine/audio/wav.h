// Reads WAV files: 16-bit PCM, mono or stereo.
#pragma once

#include "engine/audio/audio_device.h"

#include <string_view>

namespace Engine {

/// Throws an `Error` that says what is wrong with the file.
SoundData DecodeWav(std::string_view bytes);

} // namespace Engine
