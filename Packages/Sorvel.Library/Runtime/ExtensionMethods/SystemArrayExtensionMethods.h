#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Platform/Core/Exceptions.h"

// Searching and reordering fixed-length arrays (std::vector, std::array, spans, C arrays).
// Searches answer -1 or the default value when nothing is found; range forms check their
// bounds before anything is read or changed.
namespace Sorvel::SystemArrayExtensionMethods {

namespace Detail {

template <class A>
concept WritableArray = !std::is_const_v<A> && SequenceDetail::ReadOnlyList<A> && std::ranges::common_range<A> &&
                        std::permutable<std::ranges::iterator_t<A>>;

// start..start + count must lie inside the array.
inline void CheckForward(size_t length, int start, int count) {
    if (start < 0 || static_cast<size_t>(start) > length) throw Platform::ArgumentOutOfRangeException("startIndex");
    if (count < 0 || static_cast<size_t>(count) > length - static_cast<size_t>(start))
        throw Platform::ArgumentOutOfRangeException("count");
}

// start - count + 1..start must lie inside a non-empty array; an empty array has nothing to
// search and answers -1 for any start.
inline bool CheckBackward(size_t length, int start, int count) {
    if (count < 0) throw Platform::ArgumentOutOfRangeException("count");
    if (length == 0) return false;
    if (start < 0 || static_cast<size_t>(start) >= length) throw Platform::ArgumentOutOfRangeException("startIndex");
    if (count > start + 1) throw Platform::ArgumentOutOfRangeException("count");
    return true;
}

template <class A, class Match>
int FindIndexIn(const A& array, int start, int count, Match& match) {
    for (int i = start; i < start + count; ++i) {
        if (std::invoke(match, array[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

template <class A, class Match>
int FindLastIndexIn(const A& array, int start, int count, Match& match) {
    for (int i = start; i > start - count; --i) {
        if (std::invoke(match, array[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

// Values of another type never match; an absent value matches the absent elements.
template <class T, class U>
bool Matches(const T& element, const U& value) {
    if constexpr (std::equality_comparable_with<const T&, const U&>) return element == value;
    else return false;
}

}  // namespace Detail

// A read-only view of the same array, no copy; later changes show through.
template <std::ranges::contiguous_range A>
    requires std::ranges::sized_range<A>
std::span<const SequenceDetail::Value<A>> AsReadOnly(const A& array) {
    return {std::ranges::data(array), std::ranges::size(array)};
}

template <SequenceDetail::ReadOnlyList A, class Match>
bool Exists(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    return std::any_of(std::ranges::begin(array), std::ranges::end(array), [&](const auto& x) { return std::invoke(match, x); });
}

template <SequenceDetail::ReadOnlyList A, class Match>
bool TrueForAll(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    return std::all_of(std::ranges::begin(array), std::ranges::end(array), [&](const auto& x) { return std::invoke(match, x); });
}

template <SequenceDetail::ReadOnlyList A, class Match>
SequenceDetail::Value<A> Find(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    for (const auto& x : array) {
        if (std::invoke(match, x)) return x;
    }
    return SequenceDetail::Value<A>{};
}

template <SequenceDetail::ReadOnlyList A, class Match>
SequenceDetail::Value<A> FindLast(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    for (auto i = static_cast<int64_t>(std::ranges::size(array)) - 1; i >= 0; --i) {
        if (std::invoke(match, array[static_cast<size_t>(i)])) return array[static_cast<size_t>(i)];
    }
    return SequenceDetail::Value<A>{};
}

template <SequenceDetail::ReadOnlyList A, class Match>
std::vector<SequenceDetail::Value<A>> FindAll(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    std::vector<SequenceDetail::Value<A>> result;
    for (const auto& x : array) {
        if (std::invoke(match, x)) result.push_back(x);
    }
    return result;
}

// The first element not equal to value; the default value when all are equal or none exist.
template <SequenceDetail::ReadOnlyList A>
SequenceDetail::Value<A> FindIsNot(const A& array, const SequenceDetail::Value<A>& value) {
    for (const auto& x : array) {
        if (!(x == value)) return x;
    }
    return SequenceDetail::Value<A>{};
}

// Index of the first match in the whole array / from startIndex / in count elements from startIndex.
template <SequenceDetail::ReadOnlyList A, class Match>
int FindIndex(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    return Detail::FindIndexIn(array, 0, static_cast<int>(std::ranges::size(array)), match);
}
template <SequenceDetail::ReadOnlyList A, class Match>
int FindIndex(const A& array, int startIndex, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    const auto length = std::ranges::size(array);
    Detail::CheckForward(length, startIndex, static_cast<int>(length) - std::max(startIndex, 0));
    return Detail::FindIndexIn(array, startIndex, static_cast<int>(length) - startIndex, match);
}
template <SequenceDetail::ReadOnlyList A, class Match>
int FindIndex(const A& array, int startIndex, int count, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    Detail::CheckForward(std::ranges::size(array), startIndex, count);
    return Detail::FindIndexIn(array, startIndex, count, match);
}

// Searching backwards from the end / from startIndex down to 0 / over the count elements that
// end at startIndex.
template <SequenceDetail::ReadOnlyList A, class Match>
int FindLastIndex(const A& array, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    const auto length = static_cast<int>(std::ranges::size(array));
    return Detail::FindLastIndexIn(array, length - 1, length, match);
}
template <SequenceDetail::ReadOnlyList A, class Match>
int FindLastIndex(const A& array, int startIndex, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    if (!Detail::CheckBackward(std::ranges::size(array), startIndex, std::max(startIndex, 0) + 1)) return -1;
    return Detail::FindLastIndexIn(array, startIndex, startIndex + 1, match);
}
template <SequenceDetail::ReadOnlyList A, class Match>
int FindLastIndex(const A& array, int startIndex, int count, Match match) {
    SequenceDetail::ThrowIfNullCallable(match, "match");
    if (!Detail::CheckBackward(std::ranges::size(array), startIndex, count)) return -1;
    return Detail::FindLastIndexIn(array, startIndex, count, match);
}

// Calls action(element) or action(element, index) for each element in index order.
template <SequenceDetail::ReadOnlyList A, class Action>
void ForEach(const A& array, Action action) {
    SequenceDetail::ThrowIfNullCallable(action, "action");
    const size_t length = std::ranges::size(array);
    for (size_t i = 0; i < length; ++i) {
        if constexpr (std::invocable<Action&, const SequenceDetail::Value<A>&, int>)
            std::invoke(action, array[i], static_cast<int>(i));
        else
            std::invoke(action, array[i]);
    }
}

// The first index whose element equals value (a value of another type never does), in the
// whole array / from startIndex / in count elements from startIndex; -1 when none.
template <SequenceDetail::ReadOnlyList A, class U>
int IndexOf(const A& array, const U& value) {
    const auto length = static_cast<int>(std::ranges::size(array));
    for (int i = 0; i < length; ++i) {
        if (Detail::Matches(array[static_cast<size_t>(i)], value)) return i;
    }
    return -1;
}
template <SequenceDetail::ReadOnlyList A, class U>
int IndexOf(const A& array, const U& value, int startIndex, int count) {
    Detail::CheckForward(std::ranges::size(array), startIndex, count);
    for (int i = startIndex; i < startIndex + count; ++i) {
        if (Detail::Matches(array[static_cast<size_t>(i)], value)) return i;
    }
    return -1;
}
template <SequenceDetail::ReadOnlyList A, class U>
int IndexOf(const A& array, const U& value, int startIndex) {
    const auto length = static_cast<int>(std::ranges::size(array));
    Detail::CheckForward(static_cast<size_t>(length), startIndex, length - std::max(startIndex, 0));
    return IndexOf(array, value, startIndex, length - startIndex);
}

// The last such index: from the end / from startIndex down to 0 / over the count elements that
// end at startIndex; -1 when none (and for an empty array).
template <SequenceDetail::ReadOnlyList A, class U>
int LastIndexOf(const A& array, const U& value, int startIndex, int count) {
    if (!Detail::CheckBackward(std::ranges::size(array), startIndex, count)) return -1;
    for (int i = startIndex; i > startIndex - count; --i) {
        if (Detail::Matches(array[static_cast<size_t>(i)], value)) return i;
    }
    return -1;
}
template <SequenceDetail::ReadOnlyList A, class U>
int LastIndexOf(const A& array, const U& value, int startIndex) {
    return LastIndexOf(array, value, startIndex, std::max(startIndex, 0) + 1);
}
template <SequenceDetail::ReadOnlyList A, class U>
int LastIndexOf(const A& array, const U& value) {
    const auto length = static_cast<int>(std::ranges::size(array));
    return LastIndexOf(array, value, length - 1, length);
}

// Reverses the whole array / length elements from index, in place; returns the array itself.
template <Detail::WritableArray A>
A& Reverse(A& array) {
    std::reverse(std::ranges::begin(array), std::ranges::end(array));
    return array;
}
template <Detail::WritableArray A>
A& Reverse(A& array, int index, int length) {
    Detail::CheckForward(std::ranges::size(array), index, length);
    auto first = std::ranges::begin(array) + index;
    std::reverse(first, first + length);
    return array;
}

// Sorts ascending in place: by natural order / by comparison (negative: first before second) /
// by the key selector gives. No order is promised among equals; a merge sort is used because it
// cannot read out of bounds when a comparison is inconsistent (NaN, overflowing differences).
template <Detail::WritableArray A>
void Sort(A& array) {
    std::stable_sort(std::ranges::begin(array), std::ranges::end(array),
                     [](const auto& a, const auto& b) { return SequenceDetail::NaturalLess(a, b); });
}
template <Detail::WritableArray A, class By>
void Sort(A& array, By by) {
    using T = SequenceDetail::Value<A>;
    SequenceDetail::ThrowIfNullCallable(by, "comparison");
    if constexpr (std::invocable<By&, const T&, const T&>) {
        std::stable_sort(std::ranges::begin(array), std::ranges::end(array),
                         [&](const T& a, const T& b) { return std::invoke(by, a, b) < 0; });
    } else {
        std::stable_sort(std::ranges::begin(array), std::ranges::end(array), [&](const T& a, const T& b) {
            return SequenceDetail::NaturalLess(std::invoke(by, a), std::invoke(by, b));
        });
    }
}

// Sets elements to the default value: all / from index to the end / length elements from index.
template <Detail::WritableArray A>
void Clear(A& array) {
    std::fill(std::ranges::begin(array), std::ranges::end(array), SequenceDetail::Value<A>{});
}
template <Detail::WritableArray A>
void Clear(A& array, int index, int length) {
    Detail::CheckForward(std::ranges::size(array), index, length);
    auto first = std::ranges::begin(array) + index;
    std::fill(first, first + length, SequenceDetail::Value<A>{});
}
template <Detail::WritableArray A>
void Clear(A& array, int index) {
    const auto length = static_cast<int>(std::ranges::size(array));
    Detail::CheckForward(static_cast<size_t>(length), index, length - std::max(index, 0));
    Clear(array, index, length - index);
}

}  // namespace Sorvel::SystemArrayExtensionMethods
