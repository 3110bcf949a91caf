// The reading half of config_asset.h. Only the .cpp of a configuration type includes it.
#pragma once

#include "engine/core/codec.h"
#include "game/framework/config_asset.h"

#include <typeinfo>

/// Write it inside namespace Gaolwick.
#define DEFINE_CONFIG_ASSET(Type) template void Detail::ReadConfigAsset<Type>(Type&)

namespace Gaolwick {

namespace ResourcesManager {
struct Asset {
    std::string path;
    Engine::Json contents;
};

/// The asset that is named after `type`, preferring the one under "Android/". Throws when there is neither.
Asset GetAsset(const std::type_info& type);
} // namespace ResourcesManager

template <class T>
void Detail::ReadConfigAsset(T& asset) {
    const ResourcesManager::Asset file = ResourcesManager::GetAsset(typeid(T));
    Engine::Decoder(Engine::Decoder::Rules::Authored).ReadDocument(file.contents, asset, file.path);
}

} // namespace Gaolwick
