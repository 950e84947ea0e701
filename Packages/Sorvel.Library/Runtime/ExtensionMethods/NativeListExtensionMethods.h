#pragma once
#include <cstddef>
#include <iterator>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"

// Helpers over unmanaged growable lists read through their length and index access.
namespace Sorvel::NativeListExtensionMethods {

template <SequenceDetail::ReadOnlyList L>
SequenceDetail::Value<L> FirstOrDefault(const L& list) {
    return std::ranges::size(list) > 0 ? list[0] : SequenceDetail::Value<L>{};
}

template <SequenceDetail::ReadOnlyList L>
SequenceDetail::Value<L> LastOrDefault(const L& list) {
    const size_t length = std::ranges::size(list);
    return length > 0 ? list[length - 1] : SequenceDetail::Value<L>{};
}

// Swaps element i with element n - 1 - i for i below n / 2; 0 or 1 elements stay.
template <SequenceDetail::ReadOnlyList L>
    requires(!std::is_const_v<L>)
void Reverse(L& list) {
    const size_t n = std::ranges::size(list);
    if (n < 2) return;
    for (size_t i = 0; i < n / 2; ++i) {
        using std::swap;
        swap(list[i], list[n - 1 - i]);
    }
}

}  // namespace Sorvel::NativeListExtensionMethods
