#pragma once
#include <concepts>
#include <iterator>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"

// Stable ordering of numbers and texts by the value itself: integers numerically, floats
// numerically with NaN before every number, texts by Japanese collation.
namespace Sorvel::EnumerableExtensionMethods {

namespace Detail {

void StableSortValues(std::vector<int>& values, bool descending);
void StableSortValues(std::vector<float>& values, bool descending);
void StableSortValues(std::vector<std::string>& values, bool descending);

template <class T>
concept OrderableValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

}  // namespace Detail

template <SequenceDetail::Sequence R>
    requires Detail::OrderableValue<SequenceDetail::Value<R>>
std::vector<SequenceDetail::Value<R>> OrderBy(const R& self, bool isDescending = false) {
    std::vector<SequenceDetail::Value<R>> result = SequenceDetail::ToVector(self);
    Detail::StableSortValues(result, isDescending);
    return result;
}

template <SequenceDetail::Sequence R>
    requires Detail::OrderableValue<SequenceDetail::Value<R>>
std::vector<SequenceDetail::Value<R>> OrderByDescending(const R& self) {
    return OrderBy(self, true);
}

}  // namespace Sorvel::EnumerableExtensionMethods
