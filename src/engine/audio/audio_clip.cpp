#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/wav.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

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
    bool isKnown = false;
};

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
    const std::string file = _path.substr(_path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

float AudioClip::Length() const {
    if (!*this)
        return 0;
    const DecodedSound& known = RunState<DecodedSounds>().byPath[_path];
    return static_cast<float>(known.isKnown ? known.seconds : Data()->Seconds());
}

std::shared_ptr<const SoundData> AudioClip::Data() const {
    if (!*this)
        return nullptr;
    DecodedSound& known = RunState<DecodedSounds>().byPath[_path];
    if (known.kept)
        return known.kept;
    if (std::shared_ptr<const SoundData> held = known.held.lock())
        return held;
    const std::string bytes = Assets::Read(_path);
    std::shared_ptr<const SoundData> sound;
    try {
        sound = std::make_shared<SoundData>(DecodeWav(bytes));
    } catch (const Error& error) {
        throw Error(Format("{0}: {1}", _path, error.what()));
    }
    known.seconds = sound->Seconds();
    known.isKnown = true;
    if (sound->samples.size() <= kLargestKeptSamples)
        known.kept = sound;
    else
        known.held = sound;
    return sound;
}

void AudioClip::ReadFrom(const Json& json, Decoder&) {
    *this = json.IsNull() ? AudioClip() : Load(json.AsString());
}

} // namespace Engine
