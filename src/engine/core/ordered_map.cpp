/*
 * Keeps the throw out of the template header, which thus needs no error.h.
 */
#include "engine/core/ordered_map.h"

#include "engine/core/error.h"

namespace Engine {

void Detail::ThrowMissingKey(const std::string& key) {
    throw Error("The map has no entry for " + key);
}

} // namespace Engine
