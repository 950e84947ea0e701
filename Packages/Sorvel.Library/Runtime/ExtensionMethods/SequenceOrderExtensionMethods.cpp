/*
 * Sorts a vector in place, one overload per element type, with ties left in source order in both
 * directions. Numbers are compared directly; texts are ranked by a key built once per text, then
 * moved into that ranking.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceOrderExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextCollation.h"

namespace Sorvel::EnumerableExtensionMethods::Detail {

namespace {

// Ascending with NaN first; stable_sort keeps equal values (and the NaNs) in source order.
bool FloatLess(float a, float b) {
    // A bare a < b is false both ways against NaN, so NaN would tie with every number and break
    // the strict weak ordering stable_sort requires. Two NaNs return false here and tie.
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

}  // namespace

void StableSortValues(std::vector<int>& values, bool descending) {
    if (descending) std::stable_sort(values.begin(), values.end(), std::greater<int>());
    else std::stable_sort(values.begin(), values.end());
}

void StableSortValues(std::vector<float>& values, bool descending) {
    // Swapping the arguments reverses the order and still leaves ties equal, which negating the
    // result would not. NaN ends up last: {1, NaN, 2} becomes {2, 1, NaN}.
    if (descending) std::stable_sort(values.begin(), values.end(), [](float a, float b) { return FloatLess(b, a); });
    else std::stable_sort(values.begin(), values.end(), FloatLess);
}

void StableSortValues(std::vector<std::string>& values, bool descending) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const std::string& v : values) keys.push_back(TextCollation::SortKey(v));
    // Positions are sorted instead of texts, so keys[i] stays matched to values[i] during the
    // sort.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(values.size());
    // Each position occurs once in order, so no text is read after being moved out.
    for (size_t i : order) sorted.push_back(std::move(values[i]));
    values = std::move(sorted);
}

}  // namespace Sorvel::EnumerableExtensionMethods::Detail
