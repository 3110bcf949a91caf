#include "platform/desktop/huge_pages.h"

#if defined(__linux__)
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#endif

namespace Platform {

void StartWithHugePages([[maybe_unused]] char** argv) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    constexpr const char* kVariable = "GLIBC_TUNABLES";
    constexpr const char* kTunable = "glibc.malloc.hugetlb";
    const char* tunables = std::getenv(kVariable);
    if (tunables && std::strstr(tunables, kTunable))
        return;
    // A memory checker's allocator stands in for the library's, and it would lose sight of a process started again.
    if (const char* preloaded = std::getenv("LD_PRELOAD"); preloaded && *preloaded)
        return;
    const std::string before = tunables ? tunables : "";
    const std::string setting = std::string(kTunable) + "=1";
    if (setenv(kVariable, (before.empty() ? setting : before + ":" + setting).c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again: the process goes on with the environment that it had.
    if (tunables)
        setenv(kVariable, before.c_str(), 1);
    else
        unsetenv(kVariable);
#endif
}

} // namespace Platform
