/*
 * Turns addresses into clips, and clips into decoded samples, through a table of the run that is
 * keyed by file path. Known reads a file's header to learn its length and whether it is long. Data
 * and DataOnWorker look in the table first, decode on a miss and give the result to Remember,
 * which stores it by that answer, so Known has to come before Remember.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/wav.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/tasks/async.h"

#include <map>

namespace Engine {
namespace {

/// Sound effects are short and come again and again. Music is long, and one piece plays at a time.
constexpr std::size_t kLargestKeptSamples = 512 * 1024;

struct DecodedSound {
    /// A short sound, kept for the run.
    std::shared_ptr<const SoundData> kept;
    /// A long one, for as long as a source or a voice holds it.
    std::weak_ptr<const SoundData> held;
    double seconds = 0;
    bool isLong = false;
    bool isKnown = false;
};

/// Names the file in what is wrong with it.
template <class Work>
auto Naming(const std::string& path, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(Format("{0}: {1}", path, error.what()));
    }
}

SoundData ReadAndDecode(std::function<std::string()> read) {
    return DecodeWav(read());
}

struct DecodedSounds {
    std::map<std::string, DecodedSound> byPath;
};

} // namespace

AudioClip AudioClip::Load(std::string_view address) {
    AudioClip clip;
    if (address.empty())
        return clip;
    clip._path = Assets::Find(address, {".wav"}).value_or("");
    if (!clip)
        Log::Error(Format("There is no sound with the address \"{0}\"", address));
    return clip;
}

std::string AudioClip::Name() const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the file name.
    // "sounds/ui/click.wav" gives "click".
    const std::string file = _path.substr(_path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

namespace {

DecodedSound& Known(const std::string& path) {
    DecodedSound& known = RunState<DecodedSounds>().byPath[path];
    // If the header cannot be read, `isKnown` stays false and the next call tries again.
    if (!known.isKnown) {
        const WavHeader header = Naming(path, [&] { return ReadWavHeader(Assets::Read(path)); });
        known.seconds = header.Seconds();
        // The count covers all channels: at 44100 Hz in stereo, 524288 samples are about 5.9
        // seconds.
        known.isLong = header.sampleCount > kLargestKeptSamples;
        known.isKnown = true;
    }
    return known;
}

std::shared_ptr<const SoundData> Remember(DecodedSound& known, SoundData decoded) {
    auto sound = std::make_shared<const SoundData>(std::move(decoded));
    // The entry does not own a long sound, so its samples go when the last copy of the returned
    // pointer does.
    if (known.isLong)
        known.held = sound;
    else
        known.kept = sound;
    return sound;
}

} // namespace

float AudioClip::Length() const {
    return *this ? static_cast<float>(Known(_path).seconds) : 0;
}

bool AudioClip::IsLong() const {
    return *this && Known(_path).isLong;
}

std::shared_ptr<const SoundData> AudioClip::DecodedData() const {
    if (!*this)
        return nullptr;
    // An unseen path gets an empty entry here, whose two pointers both give null.
    const DecodedSound& known = RunState<DecodedSounds>().byPath[_path];
    return known.kept ? known.kept : known.held.lock();
}

std::shared_ptr<const SoundData> AudioClip::Data() const {
    if (std::shared_ptr<const SoundData> sound = DecodedData(); sound || !*this)
        return sound;
    DecodedSound& known = Known(_path);
    return Remember(known, Naming(_path, [&] { return DecodeWav(Assets::Read(_path)); }));
}

Async<std::shared_ptr<const SoundData>> AudioClip::DataOnWorker() const {
    if (std::shared_ptr<const SoundData> sound = DecodedData(); sound || !*this)
        co_return sound;
    // Nothing after the wait uses `this`, so the clip may change or die meanwhile.
    const std::string path = _path;
    Known(path);
    auto decoding = OnWorker(&ReadAndDecode, Assets::ReaderOf(path));
    SoundData decoded;
    // Naming cannot wrap this: a co_await inside its lambda would make the lambda a coroutine.
    try {
        decoded = co_await decoding;
    } catch (const Error& error) {
        throw Error(Format("{0}: {1}", path, error.what()));
    }
    co_return Remember(Known(path), std::move(decoded));
}

void AudioClip::ReadFrom(const Json& json, Decoder&) {
    *this = json.IsNull() ? AudioClip() : Load(json.AsString());
}

} // namespace Engine
