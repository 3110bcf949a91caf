// A part of GameConfig that belongs to one feature. It is read from GameConfig's own file,
// content/config/GameConfig.json, and takes only its own keys, so that a feature's tuning values stand beside its code
// and a change to them recompiles only what reads them.
//
//     struct TrialConfig : GameConfigSection<TrialConfig> { bool TrialSystemEnable = true; FIELDS(TrialSystemEnable) };
//     TrialConfig::Instance().TrialSystemEnable
//
// A new section is added to the list in game_config.cpp, which reads every section when GameConfig is read, so that a
// fault anywhere in the file is found at once, and a key that no section and no field of GameConfig knows is an error.
#pragma once

#include "engine/core/run_state.h"

namespace Gaolwick {

namespace Detail {
template <class T>
void ReadGameConfigSection(T& section);
} // namespace Detail

template <class T>
class GameConfigSection {
public:
    /// Throws, naming the file and the key, when the file is missing or malformed; the next call tries again.
    /// Main thread only.
    static const T& Instance() { return Engine::RunState<Loaded>().asset; }

private:
    struct Loaded {
        Loaded() { Detail::ReadGameConfigSection(asset); }
        T asset{};
    };
};

} // namespace Gaolwick
