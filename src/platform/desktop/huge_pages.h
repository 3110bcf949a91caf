// The heap in huge pages.
//
// A frame reads thousands of small objects scattered over the heap, and with pages of 4 KB it waits on the processor's
// page tables nearly as much as on the memory itself. The C library puts its heap in pages of 2 MB only when the
// environment says so at the start of the process, so the process starts itself again once with that said.
// `GLIBC_TUNABLES=glibc.malloc.hugetlb=0` keeps the small pages.
#pragma once

namespace Platform {

/// Called first in `main`. Comes back only when the process goes on as it is: elsewhere than on Linux, when it was
/// started so or told otherwise, under a tool that preloads its own allocator, or when starting again fails.
void StartWithHugePages(char** argv);

} // namespace Platform
