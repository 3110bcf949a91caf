// The chance of the shop, the timed rewards and the seasonal event. It follows the run's seed but has a sequence of its
// own, so that what the shop rolls never changes what happens in the prison.
#pragma once

#include "engine/core/random.h"
#include "engine/core/run_state.h"

#include <stdexcept>

namespace Gaolwick::CommerceChance {

inline Engine::RandomGenerator& Generator() {
    struct Slot {
        Engine::RandomGenerator generator = Engine::Random::Stream(0x5e0b'c0de'f00dULL);
    };
    return Engine::RunState<Slot>().generator;
}

/// From `min` up to, but not including, `max`.
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}

template <class List>
decltype(auto) Pick(List& list) {
    if (list.empty())
        throw std::out_of_range("A random pick from an empty list");
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
}

} // namespace Gaolwick::CommerceChance
