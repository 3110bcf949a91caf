// Huge pages while something loads, small pages while the game plays.
#include "engine/core/huge_pages.h"
#include "support/engine_test.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace Engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

/// The kilobytes of huge pages behind the mapping that holds `address`, as the system tells in smaps.
long HugeKilobytesAt(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.starts_with("AnonHugePages:"))
            return std::stol(line.substr(line.find(':') + 1));
    }
    return 0;
}

/// Whether the system gives huge pages to memory that asks for them.
bool SystemGivesHugePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[never]") == std::string::npos && !text.empty();
}

/// Writes a fresh mapping of two huge pages that asks for them, and tells whether it got any.
bool FreshMemoryGetsHugePages() {
    void* mapped = mmap(nullptr, 2 * kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::runtime_error("No memory to map");
    const auto first = (reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1);
    auto* page = reinterpret_cast<char*>(first);
    madvise(page, kHugePage, MADV_HUGEPAGE);
    page[0] = 1;
    const bool huge = HugeKilobytesAt(page) > 0;
    munmap(mapped, 2 * kHugePage);
    return huge;
}

TEST(HugePageHold, NewMemoryIsInHugePagesOnlyWhileOneIsHeld) {
    {
        HugePageHold loading;
        EXPECT_TRUE(HugePageHold::HugePagesAllowed());
        {
            HugePageHold alsoLoading;
            EXPECT_TRUE(HugePageHold::HugePagesAllowed());
        }
        EXPECT_TRUE(HugePageHold::HugePagesAllowed()) << "the first still holds";
        if (SystemGivesHugePages()) {
            EXPECT_TRUE(FreshMemoryGetsHugePages());
        }
    }
    EXPECT_FALSE(HugePageHold::HugePagesAllowed());
    EXPECT_FALSE(FreshMemoryGetsHugePages());
    HugePageHold again;
    EXPECT_TRUE(HugePageHold::HugePagesAllowed());
}

} // namespace
} // namespace Engine
