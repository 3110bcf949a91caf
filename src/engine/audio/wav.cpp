/*
 * Walks the chunks of a WAV file held in memory. Chunks checks the format and returns it with a
 * view of the sample bytes, which points into the caller's data and must not outlive it. DecodeWav
 * copies the samples out of that view, while ReadWavHeader only counts them.
 */
#include "engine/audio/wav.h"

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kSampleBits = 16;

// The caller makes sure that the bytes are there. The bytes 44 AC 00 00 give 0xAC44, which is
// 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

void ReadFormat(std::string_view chunk, SoundData& sound) {
    if (chunk.size() < kFormatSize || LittleEndian(chunk, 0, 2) != kPcm || LittleEndian(chunk, 14, 2) != kSampleBits)
        throw Error("the sound is not 16-bit PCM");
    sound.channels = static_cast<int>(LittleEndian(chunk, 2, 2));
    sound.sampleRate = static_cast<int>(LittleEndian(chunk, 4, 4));
    // A rate too large for int has turned negative by now and is refused too.
    if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0)
        throw Error("the sound is neither mono nor stereo, or has no sample rate");
}

void ReadSamples(std::string_view chunk, SoundData& sound) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    // Drops an odd byte and an incomplete frame: 11 bytes in stereo hold 5 whole samples, so 2
    // frames, and 4 samples are kept.
    sound.samples.resize(chunk.size() / 2 / channels * channels);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<std::int16_t>(LittleEndian(chunk, 2 * i, 2));
}

/// The format, and the chunk of the samples.
std::pair<SoundData, std::string_view> Chunks(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        throw Error("this is not a WAV file");
    SoundData sound;
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        const std::string_view chunk = bytes.substr(at + kChunkHeaderSize, size);
        // substr stops at the end of the file, so a chunk shorter than its stated size shows
        // missing bytes.
        if (chunk.size() < size)
            throw Error("the WAV file is cut short");
        // `channels` is above 0 only after a format was read, so samples that come before it are
        // skipped.
        if (name == "fmt ")
            ReadFormat(chunk, sound);
        else if (name == "data" && sound.channels > 0)
            return {sound, chunk};
        // Chunks are padded to an even length.
        at += kChunkHeaderSize + size + size % 2;
    }
    throw Error("the WAV file has no format or no samples");
}

} // namespace

SoundData DecodeWav(std::string_view bytes) {
    auto [sound, samples] = Chunks(bytes);
    ReadSamples(samples, sound);
    return sound;
}

WavHeader ReadWavHeader(std::string_view bytes) {
    const auto [format, samples] = Chunks(bytes);
    const auto channels = static_cast<std::size_t>(format.channels);
    // Has to match the rounding in ReadSamples.
    return {format, samples.size() / 2 / channels * channels};
}

} // namespace Engine
