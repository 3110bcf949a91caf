// The run's one random generator. One seed gives one sequence, on every machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// A generator of its own, for effects and tools that must not disturb the game's sequence.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

namespace Random {

void Seed(std::uint64_t seed);
/// A generator of its own that follows the run's seed, for a feature whose chance must not move the game's sequence.
/// Each `salt` gives another sequence.
RandomGenerator Stream(std::uint64_t salt);
/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// An index into a list of `count` elements. Throws when there are none.
int Index(std::size_t count);

template <class List>
decltype(auto) Pick(List& list) {
    return list[Index(list.size())];
}

} // namespace Random
} // namespace Engine
