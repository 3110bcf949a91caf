#include "engine/scene/registry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace Engine {
namespace {

// Filled before main and never changed afterwards, so it is shared by all runs.
std::map<std::string_view, ComponentType>& Types() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

} // namespace

bool Detail::AddComponentType(const ComponentType& type) {
    if (!Types().emplace(type.name, type).second) {
        std::fprintf(stderr, "Two component types are named %s\n", std::string(type.name).c_str());
        std::abort();
    }
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

} // namespace Engine
