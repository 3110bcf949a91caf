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

struct DecodedSounds {
    std::map<std::string, std::shared_ptr<const SoundData>> byPath;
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
    return *this ? static_cast<float>(Data()->Seconds()) : 0;
}

std::shared_ptr<const SoundData> AudioClip::Data() const {
    if (!*this)
        return nullptr;
    std::shared_ptr<const SoundData>& sound = RunState<DecodedSounds>().byPath[_path];
    if (!sound) {
        const std::string bytes = Assets::Read(_path);
        try {
            sound = std::make_shared<SoundData>(DecodeWav(bytes));
        } catch (const Error& error) {
            throw Error(Format("{0}: {1}", _path, error.what()));
        }
    }
    return sound;
}

void AudioClip::ReadFrom(const Json& json, Decoder&) {
    *this = json.IsNull() ? AudioClip() : Load(json.AsString());
}

} // namespace Engine
