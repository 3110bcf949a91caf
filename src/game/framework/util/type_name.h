// The name of a class as the source spells it, without namespaces. Managers and assets are named after their types.
#pragma once

#include <string>
#include <typeinfo>

namespace Gaolwick {

std::string ShortTypeName(const std::type_info& type);

} // namespace Gaolwick
