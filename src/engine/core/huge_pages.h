// New memory in huge pages while the game loads, and in small pages while it plays.
//
// The process starts with its heap in pages of 2 MB (`Platform::StartWithHugePages`), which spares a frame that reads
// thousands of scattered objects most of its waits on the page tables. But the system clears a huge page whole, the
// first time anything writes into it: 2 MB at once, which takes milliseconds where memory is slow to hand out, as in
// a virtual machine, or must first be compacted. While the game plays, a frame that grows the heap or fills a texture
// into a fresh page, or that waits for a worker doing so under the heap's lock, would hold the screen for that long.
// So new memory comes in huge pages only while something that loads holds a `HugePageHold`; what was taken then stays
// in huge pages.
#pragma once

namespace Engine {

/// While any is held, new memory may come in huge pages; when the last goes, it comes in the system's small pages.
/// Held on the main thread, by whatever covers the game while it loads.
class HugePageHold {
public:
    HugePageHold();
    ~HugePageHold();
    HugePageHold(const HugePageHold&) = delete;
    HugePageHold& operator=(const HugePageHold&) = delete;

    /// Whether new memory may now come in huge pages, as the system itself says.
    static bool HugePagesAllowed();
};

} // namespace Engine
