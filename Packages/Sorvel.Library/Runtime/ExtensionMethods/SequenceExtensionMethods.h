#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Exceptions.h"

// Query and shaping helpers over any range. Filters, joins and reshapes build their result
// eagerly into a new std::vector, in source order, during the call (no caller needs them lazy);
// only Peek and PeekMany (SequencePeekExtensionMethods.h) are lazy, because running their action
// while the result is walked is their purpose. Where a member accepts an absent receiver, it
// takes a pointer.
namespace Sorvel::EnumerableExtensionMethods {

// ---- Emptiness ------------------------------------------------------------------------------

template <SequenceDetail::Sequence R>
bool IsEmpty(const R& self) {
    if constexpr (requires { std::size(self); }) return std::size(self) < 1;
    else return std::ranges::begin(self) == std::ranges::end(self);
}
template <SequenceDetail::Sequence R>
bool IsEmpty(const R* self) {
    if (!self) throw Platform::ArgumentNullException("self");
    return IsEmpty(*self);
}
template <SequenceDetail::Sequence R>
bool IsNotEmpty(const R& self) { return !IsEmpty(self); }
template <SequenceDetail::Sequence R>
bool IsNotEmpty(const R* self) { return !IsEmpty(self); }

template <SequenceDetail::Sequence R>
bool IsNullOrEmpty(const R* self) { return self == nullptr || IsEmpty(*self); }
template <SequenceDetail::Sequence R>
bool IsNullOrEmpty(const R& self) { return IsEmpty(self); }
inline bool IsNullOrEmpty(std::nullptr_t) { return true; }
template <SequenceDetail::Sequence R>
bool IsNotNullOrEmpty(const R* self) { return !IsNullOrEmpty(self); }
template <SequenceDetail::Sequence R>
bool IsNotNullOrEmpty(const R& self) { return !IsEmpty(self); }
inline bool IsNotNullOrEmpty(std::nullptr_t) { return false; }

// ---- Keyed tests ----------------------------------------------------------------------------

// True when some element's key equals value's key; stops at the first one.
template <SequenceDetail::Sequence R, class Selector>
bool Contains(const R& self, const SequenceDetail::Value<R>& value, Selector selector) {
    const auto key = std::invoke(selector, value);
    for (const auto& x : self) {
        if (std::invoke(selector, x) == key) return true;
    }
    return false;
}

// Same length and equal keys position by position.
template <SequenceDetail::Sequence R1, SequenceDetail::Sequence R2, class Selector>
bool SequenceEqual(const R1& self, const R2& second, Selector selector) {
    auto a = std::ranges::begin(self);
    auto b = std::ranges::begin(second);
    const auto aEnd = std::ranges::end(self);
    const auto bEnd = std::ranges::end(second);
    for (; a != aEnd && b != bEnd; ++a, ++b) {
        if (!(std::invoke(selector, *a) == std::invoke(selector, *b))) return false;
    }
    return a == aEnd && b == bEnd;
}

// Both present: same length and equal elements. Otherwise true only when both are absent.
template <SequenceDetail::Sequence R1, SequenceDetail::Sequence R2>
bool SequenceEqualAllowedNull(const R1& self, const R2& second) {
    return std::ranges::equal(self, second);
}
template <SequenceDetail::Sequence R1, SequenceDetail::Sequence R2>
bool SequenceEqualAllowedNull(const R1* self, const R2* second) {
    if (!self || !second) return !self && !second;
    return std::ranges::equal(*self, *second);
}

// ---- Element access and extremes ------------------------------------------------------------

template <SequenceDetail::Sequence R, class Predicate>
SequenceDetail::Value<R> FirstOrDefault(const R& self, Predicate predicate, const SequenceDetail::Value<R>& defaultValue) {
    for (const auto& x : self) {
        if (std::invoke(predicate, x)) return x;
    }
    return defaultValue;
}

// Walks up to element index; a negative index walks everything and answers false.
template <SequenceDetail::Sequence R>
bool TryElementAt(const R& source, int index, SequenceDetail::Value<R>& result) {
    int count = 0;
    for (const auto& x : source) {
        if (++count == static_cast<int64_t>(index) + 1) {
            result = x;
            return true;
        }
    }
    result = SequenceDetail::Value<R>{};
    return false;
}
template <SequenceDetail::Sequence R>
bool TryElementAt(const R* source, int index, SequenceDetail::Value<R>& result) {
    if (!source) throw Platform::ArgumentNullException("source");
    return TryElementAt(*source, index, result);
}

namespace Detail {

// Keys that may stand for nothing: on an empty sequence these give the default element.
template <class Key>
concept ReferenceLikeKey = SequenceDetail::Nullable<Key> ||
                           (std::is_class_v<Key> && std::is_convertible_v<const Key&, std::string_view>);

template <bool Largest, class R, class Selector>
SequenceDetail::Value<R> ExtremeBy(const R& self, Selector& selector) {
    using Key = std::remove_cvref_t<std::invoke_result_t<Selector&, const SequenceDetail::Value<R>&>>;
    auto it = std::ranges::begin(self);
    const auto end = std::ranges::end(self);
    if (it == end) {
        if constexpr (ReferenceLikeKey<Key>) return SequenceDetail::Value<R>{};
        else SequenceDetail::ThrowNoElements();
    }
    // Strictly better keys replace the best, so ties stay with the earliest element.
    if constexpr (std::ranges::forward_range<const R>) {
        auto best = it;
        Key bestKey = std::invoke(selector, *it);
        for (++it; it != end; ++it) {
            Key key = std::invoke(selector, *it);
            if (Largest ? SequenceDetail::NaturalLess(bestKey, key) : SequenceDetail::NaturalLess(key, bestKey)) {
                best = it;
                bestKey = std::move(key);
            }
        }
        return *best;
    } else {
        SequenceDetail::Value<R> best = *it;
        Key bestKey = std::invoke(selector, best);
        for (++it; it != end; ++it) {
            SequenceDetail::Value<R> x = *it;
            Key key = std::invoke(selector, x);
            if (Largest ? SequenceDetail::NaturalLess(bestKey, key) : SequenceDetail::NaturalLess(key, bestKey)) {
                best = std::move(x);
                bestKey = std::move(key);
            }
        }
        return best;
    }
}

}  // namespace Detail

// The first element whose key is the largest. Empty: the no-elements error, or the default
// element when the key can be absent (pointers, texts).
template <SequenceDetail::Sequence R, class Selector>
SequenceDetail::Value<R> MaxBy(const R& self, Selector selector) {
    return Detail::ExtremeBy<true>(self, selector);
}
// The first element whose key is the smallest; empty as MaxBy.
template <SequenceDetail::Sequence R, class Selector>
SequenceDetail::Value<R> MinBy(const R& self, Selector selector) {
    return Detail::ExtremeBy<false>(self, selector);
}

// The largest value when isLarge, else the smallest; empty is the no-elements error.
template <SequenceDetail::Sequence R>
    requires std::integral<SequenceDetail::Value<R>>
SequenceDetail::Value<R> MaxOrMin(const R& self, bool isLarge) {
    auto it = std::ranges::begin(self);
    const auto end = std::ranges::end(self);
    if (it == end) SequenceDetail::ThrowNoElements();
    SequenceDetail::Value<R> best = *it;
    for (++it; it != end; ++it) {
        if (isLarge ? best < *it : *it < best) best = *it;
    }
    return best;
}

// ---- Filters --------------------------------------------------------------------------------

// The elements that are not absent; every element of a non-nullable type passes.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> NotNull(const R& self) {
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : self) {
        if (!SequenceDetail::IsAbsent(x)) result.push_back(x);
    }
    return result;
}

// The elements that do not equal value by their own equality; an absent element throws
// NullReferenceException (it cannot be asked).
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> WhereIsNot(const R& self, const SequenceDetail::Value<R>& value) {
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : self) {
        if (!SequenceDetail::ElementEquals(x, value)) result.push_back(x);
    }
    return result;
}

namespace Detail {

template <class S>
bool IsNullOrEmptyText(const S& s) {
    if constexpr (std::is_pointer_v<S>) return s == nullptr || *s == '\0';
    else if constexpr (SequenceDetail::IsOptional<S>::value) return !s.has_value() || IsNullOrEmptyText(*s);
    else return std::string_view(s).empty();
}

template <class S>
bool IsNullOrWhiteSpaceText(const S& s) {
    if constexpr (std::is_pointer_v<S>) return s == nullptr || TextWhiteSpace::IsEmptyOrWhiteSpace(s);
    else if constexpr (SequenceDetail::IsOptional<S>::value) return !s.has_value() || IsNullOrWhiteSpaceText(*s);
    else return TextWhiteSpace::IsEmptyOrWhiteSpace(std::string_view(s));
}

template <class R, class Keep>
std::vector<SequenceDetail::Value<R>> Where(const R& self, Keep keep) {
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : self) {
        if (keep(x)) result.push_back(x);
    }
    return result;
}

}  // namespace Detail

// Texts that are absent or empty.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> WhereIsNullOrEmpty(const R& self) {
    return Detail::Where(self, [](const auto& s) { return Detail::IsNullOrEmptyText(s); });
}
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> WhereIsNotNullOrEmpty(const R& self) {
    return Detail::Where(self, [](const auto& s) { return !Detail::IsNullOrEmptyText(s); });
}
// Texts that are absent, empty or only white space (U+3000 included).
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> WhereIsNullOrWhiteSpace(const R& self) {
    return Detail::Where(self, [](const auto& s) { return Detail::IsNullOrWhiteSpaceText(s); });
}
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> WhereIsNotNullOrWhiteSpace(const R& self) {
    return Detail::Where(self, [](const auto& s) { return !Detail::IsNullOrWhiteSpaceText(s); });
}

// Values within center - range .. center + range, both ends included.
template <SequenceDetail::Sequence R>
    requires std::integral<SequenceDetail::Value<R>>
std::vector<SequenceDetail::Value<R>> WithinRange(const R& self, int center, int range) {
    const int64_t lo = static_cast<int64_t>(center) - range;
    const int64_t hi = static_cast<int64_t>(center) + range;
    return Detail::Where(self, [lo, hi](const auto& v) {
        return lo <= static_cast<int64_t>(v) && static_cast<int64_t>(v) <= hi;
    });
}
// The elements whose selected value lies within the same closed interval.
template <SequenceDetail::Sequence R, class Selector>
    requires std::invocable<Selector&, const SequenceDetail::Value<R>&>
std::vector<SequenceDetail::Value<R>> WithinRange(const R& self, Selector selector, int center, int range) {
    const int64_t lo = static_cast<int64_t>(center) - range;
    const int64_t hi = static_cast<int64_t>(center) + range;
    return Detail::Where(self, [&selector, lo, hi](const auto& x) {
        const int64_t v = std::invoke(selector, x);
        return lo <= v && v <= hi;
    });
}

// ---- Joins ----------------------------------------------------------------------------------

template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> Concat(const R& self, const SequenceDetail::Value<R>& second) {
    std::vector<SequenceDetail::Value<R>> result = SequenceDetail::ToVector(self);
    result.push_back(second);
    return result;
}
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2>
    requires std::same_as<SequenceDetail::Value<R>, SequenceDetail::Value<R2>>
std::vector<SequenceDetail::Value<R>> Concat(const R& self, const R2& second) {
    std::vector<SequenceDetail::Value<R>> result = SequenceDetail::ToVector(self);
    SequenceDetail::AppendTo(result, second);
    return result;
}
// self followed by second; an absent second gives self's elements alone.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2>
    requires std::same_as<SequenceDetail::Value<R>, SequenceDetail::Value<R2>>
std::vector<SequenceDetail::Value<R>> ConcatIfNotNull(const R& self, const R2* second) {
    if (!second) return SequenceDetail::ToVector(self);
    return Concat(self, *second);
}

template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> AppendIf(const R& self, bool conditional, const SequenceDetail::Value<R>& element) {
    std::vector<SequenceDetail::Value<R>> result = SequenceDetail::ToVector(self);
    if (conditional) result.push_back(element);
    return result;
}

// self itself, or one shared empty list per element type when self is absent.
template <class T>
const std::vector<T>& EmptyIfNull(const std::vector<T>* self) {
    static const std::vector<T> empty;
    return self ? *self : empty;
}

template <SequenceDetail::Sequence R>
    requires SequenceDetail::Sequence<SequenceDetail::Value<R>>
std::vector<SequenceDetail::Value<SequenceDetail::Value<R>>> Flatten(const R& self) {
    std::vector<SequenceDetail::Value<SequenceDetail::Value<R>>> result;
    for (const auto& inner : self) SequenceDetail::AppendTo(result, inner);
    return result;
}

// (a, b) for every a of self and, within it, every b of second.
template <SequenceDetail::Sequence R1, SequenceDetail::Sequence R2>
std::vector<std::pair<SequenceDetail::Value<R1>, SequenceDetail::Value<R2>>> CartesianProduct(const R1& self, const R2& second) {
    std::vector<std::pair<SequenceDetail::Value<R1>, SequenceDetail::Value<R2>>> result;
    for (const auto& a : self) {
        for (const auto& b : second) result.emplace_back(a, b);
    }
    return result;
}

// a1, b1, a2, b2, ... until either one ends.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2>
std::vector<SequenceDetail::Value<R>> MergeInterleaved(const R& self, const R2& second) {
    std::vector<SequenceDetail::Value<R>> result;
    auto a = std::ranges::begin(self);
    auto b = std::ranges::begin(second);
    for (; a != std::ranges::end(self) && b != std::ranges::end(second); ++a, ++b) {
        result.push_back(*a);
        result.push_back(*b);
    }
    return result;
}

// a1, b1, a2, b2, ...; when one ends the rest of the other follows.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2>
std::vector<SequenceDetail::Value<R>> Interleave(const R& self, const R2& second) {
    std::vector<SequenceDetail::Value<R>> result;
    auto a = std::ranges::begin(self);
    auto b = std::ranges::begin(second);
    const auto aEnd = std::ranges::end(self);
    const auto bEnd = std::ranges::end(second);
    while (a != aEnd || b != bEnd) {
        if (a != aEnd) result.push_back(*a++);
        if (b != bEnd) result.push_back(*b++);
    }
    return result;
}

// ---- Reversal -------------------------------------------------------------------------------

// A reversed copy when condition holds, else a plain copy. Read-only receivers take this form.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> ReverseIf(const R& self, bool condition) {
    std::vector<SequenceDetail::Value<R>> result = SequenceDetail::ToVector(self);
    if (condition) std::reverse(result.begin(), result.end());
    return result;
}
// Writable arrays and lists are reversed in place and returned.
template <class R>
    requires(!std::is_const_v<R> && std::ranges::bidirectional_range<R> && std::ranges::common_range<R> &&
             std::permutable<std::ranges::iterator_t<R>>)
R& ReverseIf(R& self, bool condition) {
    if (condition) std::reverse(std::ranges::begin(self), std::ranges::end(self));
    return self;
}
// Always a new copy, reversed when condition holds; self is untouched.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> ReverseIfSafe(const R& self, bool condition) {
    return ReverseIf(static_cast<const R&>(self), condition);
}

// ---- Slicing and shaping --------------------------------------------------------------------

// Page pageIndex (from 0) of pages holding pageCount elements.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> Pager(const R& self, int pageIndex, int pageCount) {
    std::vector<SequenceDetail::Value<R>> result;
    if (pageCount <= 0) return result;
    const int64_t skip = std::max<int64_t>(0, static_cast<int64_t>(pageIndex) * pageCount);
    int64_t position = 0;
    for (const auto& x : self) {
        if (position++ < skip) continue;
        result.push_back(x);
        if (static_cast<int64_t>(result.size()) == pageCount) break;
    }
    return result;
}

// (the first count elements, the rest).
template <SequenceDetail::Sequence R>
std::pair<std::vector<SequenceDetail::Value<R>>, std::vector<SequenceDetail::Value<R>>> Partition(const R& self, int count) {
    std::pair<std::vector<SequenceDetail::Value<R>>, std::vector<SequenceDetail::Value<R>>> result;
    int position = 0;
    for (const auto& x : self) {
        (position < count ? result.first : result.second).push_back(x);
        if (position < count) ++position;
    }
    return result;
}

// Consecutive chunks of size elements, the last one shorter. A size below 1 throws
// ArgumentOutOfRangeException instead of handing out empty chunks without end.
template <SequenceDetail::Sequence R>
std::vector<std::vector<SequenceDetail::Value<R>>> Chunks(const R& self, int size) {
    if (size < 1) throw Platform::ArgumentOutOfRangeException("size must be at least 1.");
    std::vector<std::vector<SequenceDetail::Value<R>>> result;
    for (const auto& x : self) {
        if (result.empty() || static_cast<int>(result.back().size()) == size) {
            result.emplace_back();
            result.back().reserve(static_cast<size_t>(size));
        }
        result.back().push_back(x);
    }
    return result;
}

// (0, first), (1, second), ...
template <SequenceDetail::Sequence R>
std::vector<std::pair<int, SequenceDetail::Value<R>>> WithIndex(const R& self) {
    std::vector<std::pair<int, SequenceDetail::Value<R>>> result;
    if constexpr (requires { std::size(self); }) result.reserve(std::size(self));
    int index = 0;
    for (const auto& x : self) result.emplace_back(index++, x);
    return result;
}

// The index of every (index, value) pair, in order.
template <SequenceDetail::Sequence R>
std::vector<int> GetIndexes(const R& self) {
    std::vector<int> result;
    if constexpr (requires { std::size(self); }) result.reserve(std::size(self));
    for (const auto& pair : self) result.push_back(static_cast<int>(std::get<0>(pair)));
    return result;
}

// (value, isLast), isLast true for the final element only.
template <SequenceDetail::Sequence R>
std::vector<std::pair<SequenceDetail::Value<R>, bool>> WithIsLast(const R& source) {
    std::vector<std::pair<SequenceDetail::Value<R>, bool>> result;
    for (const auto& x : source) result.emplace_back(x, false);
    if (!result.empty()) result.back().second = true;
    return result;
}
template <SequenceDetail::Sequence R>
std::vector<std::pair<SequenceDetail::Value<R>, bool>> WithIsLast(const R* source) {
    if (!source) throw Platform::ArgumentNullException("source");
    return WithIsLast(*source);
}

// ---- Iteration ------------------------------------------------------------------------------

// Calls action with every element in order, or with (element, index) when it takes two
// arguments. On a list the count is read again before every step, so elements the action
// appends are visited too; each element is passed as a copy (when it can be copied), which
// stays valid across such appends.
template <SequenceDetail::Sequence R, class Action>
void ForEach(const R& self, Action action) {
    using T = SequenceDetail::Value<R>;
    SequenceDetail::ThrowIfNullCallable(action, "action");
    constexpr bool indexed = std::invocable<Action&, const T&, int>;
    if constexpr (SequenceDetail::ReadOnlyList<const R>) {
        for (size_t i = 0; i < std::ranges::size(self); ++i) {
            auto call = [&](const T& item) {
                if constexpr (indexed) std::invoke(action, item, static_cast<int>(i));
                else std::invoke(action, item);
            };
            if constexpr (std::is_copy_constructible_v<T>) call(T(self[i]));
            else call(self[i]);
        }
    } else {
        int index = 0;
        for (const auto& x : self) {
            if constexpr (indexed) std::invoke(action, x, index++);
            else std::invoke(action, x);
        }
    }
}

// Calls action from the last element to the first (with its source-order index when it takes
// two arguments). A list's count is read once; any other range is read whole first.
template <SequenceDetail::Sequence R, class Action>
void ForEachReverse(const R& self, Action action) {
    using T = SequenceDetail::Value<R>;
    SequenceDetail::ThrowIfNullCallable(action, "action");
    constexpr bool indexed = std::invocable<Action&, const T&, int>;
    auto visit = [&](const auto& list) {
        for (auto i = static_cast<int64_t>(std::ranges::size(list)) - 1; i >= 0; --i) {
            // An action that shrinks the list must not make us read past its end.
            if (static_cast<size_t>(i) >= std::ranges::size(list)) throw Platform::ArgumentOutOfRangeException("index");
            auto call = [&](const T& item) {
                if constexpr (indexed) std::invoke(action, item, static_cast<int>(i));
                else std::invoke(action, item);
            };
            if constexpr (std::is_copy_constructible_v<T>) call(T(list[static_cast<size_t>(i)]));
            else call(list[static_cast<size_t>(i)]);
        }
    };
    if constexpr (SequenceDetail::ReadOnlyList<const R>) {
        visit(self);
    } else {
        const std::vector<T> copy = SequenceDetail::ToVector(self);
        visit(copy);
    }
}

}  // namespace Sorvel::EnumerableExtensionMethods
