// Configuration assets: one JSON file for each type, read on first use and kept for the run.
//
//     struct KitchenConfig : ScriptableObjectSingleton<KitchenConfig> { int Slots = 6; FIELDS(Slots) };
//     KitchenConfig::Instance().Slots
//
// The type's own .cpp includes config_asset_reader.h and says `DEFINE_CONFIG_ASSET(KitchenConfig);`, so that the reader
// is compiled once. The file is "Android/KitchenConfig" if there is one, and otherwise
// content/config/KitchenConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/run_state.h"

namespace Gaolwick {

namespace Detail {
template <class T>
void ReadConfigAsset(T& asset);
} // namespace Detail

template <class T>
class ScriptableObjectSingleton {
public:
    /// Throws, naming the file and the key, when the asset is missing or malformed; the next call tries again.
    /// Main thread only.
    static const T& Instance() { return Engine::RunState<Loaded>().asset; }

private:
    struct Loaded {
        Loaded() { Detail::ReadConfigAsset(asset); }
        T asset{};
    };
};

} // namespace Gaolwick
