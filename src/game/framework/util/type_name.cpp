/*
 * Demangles a type's name and keeps what follows the last "::", so `Gaolwick::UIPage` gives
 * "UIPage"; if demangling fails, the raw name is cut the same way.
 */
#include "game/framework/util/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Gaolwick {

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Gaolwick
