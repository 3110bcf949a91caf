// The tagged log, which is silent outside debug builds. The tag is usually the name of the class that writes.
// What must be seen in every build goes to Engine::Log instead.
#pragma once

#include <string_view>

namespace Gaolwick::MLog {

void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);

} // namespace Gaolwick::MLog
