/*
 * Advances a 64-bit state and derives floats and ranges from it. The free functions share the
 * run's generator, so a draw shifts what later callers get, while `Stream` starts a separate one
 * from the stored seed.
 */
#include "engine/core/random.h"

#include "engine/core/error.h"
#include "engine/core/run_state.h"

namespace Engine {

// SplitMix64. The standard library's distributions differ between vendors, which would break repeatable runs.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, never 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, as the width can exceed an int. From 3 to 7 it is 4, and a draw of 10
    // gives 3 + 2 = 5.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

namespace {
struct RunSeed {
    std::uint64_t seed = 0;
};
} // namespace

void Random::Seed(std::uint64_t seed) {
    RunState<RandomGenerator>() = RandomGenerator(seed);
    RunState<RunSeed>().seed = seed;
}

RandomGenerator Random::Stream(std::uint64_t salt) {
    return RandomGenerator(RunState<RunSeed>().seed ^ salt);
}

float Random::Value() {
    return RunState<RandomGenerator>().Value();
}

int Random::Range(int min, int max) {
    return RunState<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return RunState<RandomGenerator>().Range(min, max);
}

int Random::Index(std::size_t count) {
    // Without this, `Range(0, 0)` would return 0, an index to nothing.
    if (count == 0)
        throw Error("A random pick from an empty list");
    return Range(0, static_cast<int>(count));
}

} // namespace Engine
