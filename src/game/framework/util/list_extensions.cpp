/*
 * Picks an index by drawing a number below the sum of the positive weights and walking along the
 * weights until it is used up.
 */
#include "game/framework/util/list_extensions.h"

#include "engine/core/log.h"

#include <limits>

namespace Gaolwick::ListExtensions {
namespace {

std::int64_t DrawBelow(std::int64_t bound) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    if (bound <= kMaxInt)
        return Engine::Random::Range(0, static_cast<int>(bound));
    // Two draws act as the digits of a number in base kMaxInt, which still fits in 64 bits.
    const std::int64_t high = Engine::Random::Range(0, kMaxInt);
    return (high * kMaxInt + Engine::Random::Range(0, kMaxInt)) % bound;
}

} // namespace

int WeightedIndex(std::size_t count, std::span<const int> weights) {
    if (weights.size() < count) {
        Engine::Log::Warning("权重个数应等于列表元素个数");
        return 0;
    }
    std::int64_t total = 0;
    for (const int weight : weights.first(count))
        total += std::max(weight, 0);
    if (total == 0)
        return 0;

    std::int64_t rest = DrawBelow(total);
    int index = 0;
    // With weights 2, 0, 3 a draw of 2 passes index 0 and the zero weight, and stops at 2.
    while ((rest -= std::max(weights[index], 0)) >= 0)
        ++index;
    return index;
}

} // namespace Gaolwick::ListExtensions
