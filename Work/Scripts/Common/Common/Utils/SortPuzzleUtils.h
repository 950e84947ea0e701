#pragma once
#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"

// Starting orders of the sorting puzzles, as indexes into the given items: never the solved order.
namespace MyProject::SortPuzzleUtils {

namespace Detail {
template <class T>
bool ReadsAsGiven(const std::vector<T>& items, const std::vector<int>& order) {
    for (size_t i = 0; i < order.size(); ++i)
        if (!(items[static_cast<size_t>(order[i])] == items[i])) return false;
    return true;
}
// With fewer than two different items every order reads as the given one: the given order is kept
// instead of shuffling for ever.
template <class T>
bool HasAnotherOrder(const std::vector<T>& items) {
    return items.size() >= 2 && std::any_of(items.begin(), items.end(), [&](const T& x) { return !(x == items.front()); });
}
inline constexpr int kMaxReorders = 64;
// Reorders the given order with step until the items no longer read as given. The draws are
// bounded: after kMaxReorders the first two neighbours of different items trade places.
template <class T, class Step>
std::vector<int> Reorder(const std::vector<T>& items, Step step) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    if (!HasAnotherOrder(items)) return order;
    for (int k = 0; k < kMaxReorders; ++k) {
        step(order);
        if (!ReadsAsGiven(items, order)) return order;
    }
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (!(items[i] == items[i + 1])) {
            std::swap(order[i], order[i + 1]);
            break;
        }
    return order;
}
}  // namespace Detail

// Whether the items can be put in any order that reads otherwise than the given one.
template <class T>
bool HasAnotherOrder(const std::vector<T>& items) {
    return Detail::HasAnotherOrder(items);
}

// A whole shuffle, again while the items read in the given order.
template <class T>
std::vector<int> ShuffleAllDistinctSafe(const std::vector<T>& items) {
    return Detail::Reorder(items, [](std::vector<int>& order) { Sorvel::EnumerableExtensionMethods::Shuffle(order); });
}

// One swap of neighbours, more (adding up) while the items read in the given order: usually one
// swap away from solved.
template <class T>
std::vector<int> ShuffleOneDistinctSafe(const std::vector<T>& items) {
    return Detail::Reorder(items, [](std::vector<int>& order) {
        const int r = Sorvel::RandomUtils::Range(0, static_cast<int>(order.size()) - 1);
        std::swap(order[static_cast<size_t>(r)], order[static_cast<size_t>(r) + 1]);
    });
}

// The first position whose x is (within 0.001) nearest to target; an empty list throws
// InvalidOperationException.
int NearestIndex(std::span<const glm::vec3> positions, float target);

// The place of every card while card `dragged` is held at its x: the cards in x order with the
// dragged one moved to the place nearest its x, so the others slide aside.
std::vector<int> PlacesWhileDragging(std::span<const float> cardXs, int dragged, std::span<const glm::vec3> places);

}  // namespace MyProject::SortPuzzleUtils
