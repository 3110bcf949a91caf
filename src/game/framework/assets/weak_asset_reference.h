// A 128-bit asset identifier held as four words, for a reference that does not keep its asset loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Gaolwick {

struct WeakAssetReference {
    std::int32_t val0 = 0;
    std::int32_t val1 = 0;
    std::int32_t val2 = 0;
    std::int32_t val3 = 0;

    friend bool operator==(const WeakAssetReference&, const WeakAssetReference&) = default;
};

} // namespace Gaolwick

/// The words in order, so that references that hold the same words in another order hash apart.
template <>
struct std::hash<Gaolwick::WeakAssetReference> {
    std::size_t operator()(const Gaolwick::WeakAssetReference& reference) const noexcept {
        std::size_t hash = 17;
        for (const std::int32_t word : {reference.val0, reference.val1, reference.val2, reference.val3})
            hash = hash * 31 + static_cast<std::uint32_t>(word);
        return hash;
    }
};
