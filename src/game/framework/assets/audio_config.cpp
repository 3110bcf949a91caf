/*
 * Picks clips from the two lists of AudioConfig, with a default-made clip wherever a list has
 * nothing to give.
 */
#include "game/framework/assets/audio_config.h"

#include "engine/core/random.h"
#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(AudioConfig);

Engine::AudioClip AudioConfig::GetRandomMusic() const {
    return GameBGM.empty() ? Engine::AudioClip() : Engine::Random::Pick(GameBGM);
}

Engine::AudioClip AudioConfig::GetTortureInstrumentClip(int index) const {
    // std::ssize is signed, so comparing it with index involves no unsigned conversion.
    const bool isListed = index >= 0 && index < std::ssize(TortureInstrumentClips);
    return isListed ? TortureInstrumentClips[index] : Engine::AudioClip();
}

} // namespace Gaolwick
