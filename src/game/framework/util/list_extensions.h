// Random choices from lists, and small checks on them. They draw from the engine's generator.
#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Gaolwick::ListExtensions {

/// Throws when the list is empty.
template <class List>
decltype(auto) GetRandomItem(List& list) {
    return Engine::Random::Pick(list);
}

/// Every order is equally likely.
template <class List>
void Shuffle(List& list) {
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[Engine::Random::Index(count)], list[count - 1]);
}

template <class List>
bool IsInRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
}

/// Two missing lists are equal; a missing and an empty one are not.
template <class List>
bool ArraysEqual(const List* a, const List* b) {
    return a == b || (a && b && std::ranges::equal(*a, *b));
}

/// An index below `count`, drawn by weight. Weights of 0 or less are never drawn, and surplus ones are ignored.
/// Gives 0 when no weight is positive, and 0 with a warning when there are too few.
int WeightedIndex(std::size_t count, std::span<const int> weights);

template <class List>
int WeightedRandom(const List& list, std::span<const int> weights) {
    return WeightedIndex(list.size(), weights);
}

} // namespace Gaolwick::ListExtensions
