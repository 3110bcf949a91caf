// Seeded damage to files, and how much of it a test deals out.
#pragma once

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace Damage {

/// How many of its `fullCount` rounds a test plays: GAOLWICK_DAMAGE_PERCENT of them, by default 2, and at least one.
int Rounds(int fullCount);
/// GAOLWICK_DAMAGE_SEED, by default 1. Runs with different seeds can share the work.
std::uint64_t Seed();

/// For a failure's report: one line for each place where `after` differs.
std::string Differences(const Engine::Json& before, const Engine::Json& after, const std::string& path = "");

class Mutator {
public:
    /// From 0 up to, but not including, `count`.
    int Below(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }

    /// Flips, overwrites, cuts out, repeats or truncates some bytes.
    std::string MutateBytes(std::string bytes);
    /// Changes, drops, repeats or renames values. Every field name has the same chance, however often it occurs.
    Engine::Json MutateValues(Engine::Json document, int count);

private:
    void MutateValue(Engine::Json& document);
    Engine::Json Replacement(const Engine::Json& old);

    Engine::RandomGenerator _random{Seed()};
};

} // namespace Damage
