#include "engine/core/huge_pages.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace Engine {

namespace {

int holds = 0;

void AllowHugePages([[maybe_unused]] bool allowed) {
#if defined(__linux__)
    // Only the pages taken from now on: those already in huge pages stay so.
    prctl(PR_SET_THP_DISABLE, allowed ? 0 : 1, 0, 0, 0);
#endif
}

} // namespace

HugePageHold::HugePageHold() {
    if (holds++ == 0)
        AllowHugePages(true);
}

HugePageHold::~HugePageHold() {
    if (--holds == 0)
        AllowHugePages(false);
}

bool HugePageHold::HugePagesAllowed() {
#if defined(__linux__)
    return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 0;
#else
    return false;
#endif
}

} // namespace Engine
