/*
 * Finds and parses the JSON file that carries the short name of a configuration type.
 */
#include "game/framework/config_asset_reader.h"

#include "engine/assets/assets.h"
#include "game/framework/util/type_name.h"

namespace Gaolwick {

ResourcesManager::Asset ResourcesManager::GetAsset(const std::type_info& type) {
    const std::string name = ShortTypeName(type);
    // A file under "Android/" replaces the plain one as a whole; the two are not merged.
    for (const std::string& address : {"Android/" + name, name})
        if (const std::optional<std::string> path = Engine::Assets::Find(address, {".json"}))
            return {*path, Engine::Json::Parse(Engine::Assets::Read(*path), *path)};
    throw Engine::Error("The configuration asset config/" + name + ".json is missing");
}

} // namespace Gaolwick
