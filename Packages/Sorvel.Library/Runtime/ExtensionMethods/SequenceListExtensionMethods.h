#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Platform/Core/Exceptions.h"

// Members of the sequence helpers whose receiver is an indexed list (read-only or growable).
// Emptiness tests, ForEach, ForEachReverse and ReverseIf live with the sequence forms in
// SequenceExtensionMethods.h so that one overload set serves every receiver.
namespace Sorvel::EnumerableExtensionMethods {

// ---- Read-only lists ------------------------------------------------------------------------

// self[index] inside the list, otherwise the default value; no error for any index.
template <SequenceDetail::ReadOnlyList L>
SequenceDetail::Value<L> ElementAtOrDefault(const L& self, int index) {
    if (index < 0 || static_cast<size_t>(index) >= std::ranges::size(self)) return SequenceDetail::Value<L>{};
    return self[static_cast<size_t>(index)];
}
template <SequenceDetail::ReadOnlyList L>
SequenceDetail::Value<L> ElementAtOrDefault(const L& self, int index, const SequenceDetail::Value<L>& defaultValue) {
    if (index < 0 || static_cast<size_t>(index) >= std::ranges::size(self)) return defaultValue;
    return self[static_cast<size_t>(index)];
}

// source itself when present and not empty, else defaultValues itself (which may be absent).
template <SequenceDetail::ReadOnlyList L>
const L* DefaultIfNullOrEmpty(const L* source, const L* defaultValues) {
    return (source && std::ranges::size(*source) != 0) ? source : defaultValues;
}
template <SequenceDetail::ReadOnlyList L>
const L& DefaultIfNullOrEmpty(const L& source, const L& defaultValues) {
    return std::ranges::size(source) != 0 ? source : defaultValues;
}

// The first element that match accepts, scanning from index 0 (the count is read again each
// step). Answers whether the result is present, so an accepted absent element gives false.
template <SequenceDetail::ReadOnlyList L, class Match>
    requires SequenceDetail::Nullable<SequenceDetail::Value<L>>
bool TryFind(const L& self, Match match, SequenceDetail::Value<L>& result) {
    result = SequenceDetail::Value<L>{};
    for (size_t i = 0; i < std::ranges::size(self); ++i) {
        if (std::invoke(match, self[i])) {
            result = self[i];
            break;
        }
    }
    return !SequenceDetail::IsAbsent(result);
}
// As TryFind, scanning from the last index down: the last accepted element wins.
template <SequenceDetail::ReadOnlyList L, class Match>
    requires SequenceDetail::Nullable<SequenceDetail::Value<L>>
bool TryFindLast(const L& self, Match match, SequenceDetail::Value<L>& result) {
    result = SequenceDetail::Value<L>{};
    for (auto i = static_cast<int64_t>(std::ranges::size(self)) - 1; i >= 0; --i) {
        if (std::invoke(match, self[static_cast<size_t>(i)])) {
            result = self[static_cast<size_t>(i)];
            break;
        }
    }
    return !SequenceDetail::IsAbsent(result);
}

namespace Detail {

template <bool Largest, class L, class Selector>
SequenceDetail::Value<L> FindExtreme(const L& self, Selector& selector) {
    const size_t count = std::ranges::size(self);
    if (count == 0) return SequenceDetail::Value<L>{};
    size_t best = 0;
    auto bestKey = std::invoke(selector, self[0]);
    for (size_t i = 1; i < count; ++i) {
        auto key = std::invoke(selector, self[i]);
        if (Largest ? bestKey < key : key < bestKey) {
            best = i;
            bestKey = key;
        }
    }
    return self[best];
}

template <bool Largest, class L>
int IndexOfExtreme(const L& self) {
    const size_t count = std::ranges::size(self);
    if (count == 0) SequenceDetail::ThrowNoElements();
    size_t bestIndex = 0;
    for (size_t i = 1; i < count; ++i) {
        if (Largest ? self[bestIndex] < self[i] : self[i] < self[bestIndex]) bestIndex = i;
    }
    return static_cast<int>(bestIndex);
}

}  // namespace Detail

// The first element, by index, whose key is the largest; the default value when empty.
template <SequenceDetail::ReadOnlyList L, class Selector>
SequenceDetail::Value<L> FindMax(const L& self, Selector selector) {
    return Detail::FindExtreme<true>(self, selector);
}
// The first element, by index, whose key is the smallest; the default value when empty.
template <SequenceDetail::ReadOnlyList L, class Selector>
SequenceDetail::Value<L> FindMin(const L& self, Selector selector) {
    return Detail::FindExtreme<false>(self, selector);
}

// Index of the first largest value; empty is the no-elements error.
template <SequenceDetail::ReadOnlyList L>
int IndexOfMax(const L& self) { return Detail::IndexOfExtreme<true>(self); }
template <SequenceDetail::ReadOnlyList L>
int IndexOfMax(const L* self) {
    if (!self) throw Platform::ArgumentNullException("self");
    return IndexOfMax(*self);
}
// Index of the first smallest value; empty is the no-elements error.
template <SequenceDetail::ReadOnlyList L>
int IndexOfMin(const L& self) { return Detail::IndexOfExtreme<false>(self); }
template <SequenceDetail::ReadOnlyList L>
int IndexOfMin(const L* self) {
    if (!self) throw Platform::ArgumentNullException("self");
    return IndexOfMin(*self);
}
template <SequenceDetail::ReadOnlyList L>
int IndexOfMaxOrMin(const L& self, bool isMax) { return isMax ? IndexOfMax(self) : IndexOfMin(self); }

namespace Detail {

template <class L, class IndexOf>
std::vector<SequenceDetail::Value<L>> Rotated(const L& self, IndexOf indexOf) {
    const auto count = static_cast<int64_t>(std::ranges::size(self));
    std::vector<SequenceDetail::Value<L>> result;
    result.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t index = indexOf(i, count);  // C++ % keeps the dividend's sign
        if (index < 0 || index >= count) throw Platform::IndexOutOfRangeException();
        result.push_back(self[static_cast<size_t>(index)]);
    }
    return result;
}

}  // namespace Detail

// result[i] = self[(i + shiftCount) mod count]; valid counts are 0 and above.
template <SequenceDetail::ReadOnlyList L>
std::vector<SequenceDetail::Value<L>> ShiftLeft(const L& self, int shiftCount) {
    return Detail::Rotated(self, [shiftCount](int64_t i, int64_t count) { return (i + shiftCount) % count; });
}
// result[i] = self[(count + i - shiftCount) mod count]; valid counts are count and below.
template <SequenceDetail::ReadOnlyList L>
std::vector<SequenceDetail::Value<L>> ShiftRight(const L& self, int shiftCount) {
    return Detail::Rotated(self, [shiftCount](int64_t i, int64_t count) { return (count + i - shiftCount) % count; });
}

// ---- Growable lists (changed in place) ------------------------------------------------------

namespace Detail {

template <class L, class R>
bool SameObject(const L& list, const R& range) {
    if constexpr (std::is_same_v<std::remove_cvref_t<L>, std::remove_cvref_t<R>>) return &list == &range;
    else return false;
}

}  // namespace Detail

// Appends every element of collection in order (a list may be appended to itself).
template <SequenceDetail::GrowableList L, SequenceDetail::Sequence R>
void Add(L& self, const R& collection) {
    if (Detail::SameObject(self, collection)) {
        const std::vector<SequenceDetail::Value<L>> copy = SequenceDetail::ToVector(collection);
        self.insert(self.end(), copy.begin(), copy.end());
    } else {
        SequenceDetail::AppendTo(self, collection);
    }
}

template <SequenceDetail::GrowableList L>
void AddIf(L& self, bool condition, const SequenceDetail::Value<L>& item) {
    if (condition) self.push_back(item);
}
template <SequenceDetail::GrowableList L>
void Add(L& self, bool condition, const SequenceDetail::Value<L>& item) {
    AddIf(self, condition, item);
}

// Removes the first occurrence of value when present, else appends it: a toggle.
template <SequenceDetail::GrowableList L>
void AddOrRemove(L& self, const SequenceDetail::Value<L>& value) {
    const auto it = std::find(self.begin(), self.end(), value);
    if (it != self.end()) self.erase(it);
    else self.push_back(value);
}

template <SequenceDetail::GrowableList L>
void ClearIf(L& self, bool condition) {
    if (condition) self.clear();
}

// Removes the first element that match accepts; answers whether one was removed.
template <SequenceDetail::GrowableList L, class Match>
    requires std::predicate<Match&, const SequenceDetail::Value<L>&>
bool Remove(L& self, Match match) {
    const auto it = std::find_if(self.begin(), self.end(), [&](const auto& x) { return std::invoke(match, x); });
    if (it == self.end()) return false;
    self.erase(it);
    return true;
}

// For each element of collection, in order, removes the first equal list element, if any.
template <SequenceDetail::GrowableList L, SequenceDetail::Sequence R>
void Remove(L& self, const R& collection) {
    if (Detail::SameObject(self, collection)) {
        self.clear();  // every element removes itself
        return;
    }
    for (const auto& value : collection) {
        const auto it = std::find(self.begin(), self.end(), value);
        if (it != self.end()) self.erase(it);
    }
}

// Keeps only the last element; an empty list throws ArgumentOutOfRangeException.
template <SequenceDetail::GrowableList L>
void RemoveWithoutLast(L& self) {
    if (std::ranges::size(self) == 0) throw Platform::ArgumentOutOfRangeException("The list has no last element.");
    self.erase(self.begin(), self.begin() + static_cast<std::ptrdiff_t>(std::ranges::size(self) - 1));
}

// Replaces the content with collection's elements; setting a list to itself leaves it as is.
template <SequenceDetail::GrowableList L, SequenceDetail::Sequence R>
void Set(L& list, const R& collection) {
    if (Detail::SameObject(list, collection)) return;
    list.clear();
    SequenceDetail::AppendTo(list, collection);
}
template <SequenceDetail::GrowableList L, SequenceDetail::Sequence R>
void SetIf(L& list, bool condition, const R& collection) {
    if (condition) Set(list, collection);
}

// Sorts by a comparison (negative: first before second) or, given a one-argument selector, by
// key ascending. No order is promised among equals; a merge sort is used because, unlike
// introsort, it cannot read out of bounds when a comparison is inconsistent.
template <SequenceDetail::GrowableList L, class Comparison>
void Sort(L& self, Comparison comparison) {
    using T = SequenceDetail::Value<L>;
    if constexpr (std::invocable<Comparison&, const T&, const T&>) {
        std::stable_sort(self.begin(), self.end(),
                         [&](const T& a, const T& b) { return std::invoke(comparison, a, b) < 0; });
    } else {
        std::stable_sort(self.begin(), self.end(), [&](const T& a, const T& b) {
            return SequenceDetail::NaturalLess(std::invoke(comparison, a), std::invoke(comparison, b));
        });
    }
}

}  // namespace Sorvel::EnumerableExtensionMethods
