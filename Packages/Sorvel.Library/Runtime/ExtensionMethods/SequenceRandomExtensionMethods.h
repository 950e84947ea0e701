#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Exceptions.h"

// Shuffles, random picks and answer-choice sets. Every draw comes from the one shared sequence
// generator, Random(); the draw order is fixed (see Shuffle), so a fixed seed gives fixed results.
// Main thread only.
namespace Sorvel::EnumerableExtensionMethods {

// The shared generator: created on first use with an unpredictable seed, then the same one.
SequenceRandom& Random();

// ---- Shuffles -------------------------------------------------------------------------------

// Shuffles a writable array or list in place and returns it: for n from the count down to 2,
// k = draw below n, then exchange positions k and n - 1. count - 1 draws, none below 2 elements.
template <class R>
    requires(!std::is_const_v<R> && std::ranges::random_access_range<R> && std::ranges::sized_range<R> &&
             std::permutable<std::ranges::iterator_t<R>>)
R& Shuffle(R& self) {
    auto first = std::ranges::begin(self);
    auto n = static_cast<int>(std::ranges::size(self));
    if (n < 2) return self;
    SequenceRandom& random = Random();
    while (n > 1) {
        const int k = random.Next(n);
        --n;
        if (k != n) std::iter_swap(first + k, first + n);
    }
    return self;
}

// Shuffle when condition holds; otherwise self unchanged and nothing drawn.
template <class R>
    requires(!std::is_const_v<R> && std::ranges::random_access_range<R> && std::ranges::sized_range<R> &&
             std::permutable<std::ranges::iterator_t<R>>)
R& ShuffleIf(R& self, bool condition) {
    return condition ? Shuffle(self) : self;
}

// A shuffled copy; self is untouched.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> ShuffleSafe(const R& self) {
    std::vector<SequenceDetail::Value<R>> copy = SequenceDetail::ToVector(self);
    Shuffle(copy);
    return copy;
}

// Always a new copy, shuffled only when condition holds.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> ShuffleIfSafe(const R& self, bool condition) {
    std::vector<SequenceDetail::Value<R>> copy = SequenceDetail::ToVector(self);
    if (condition) Shuffle(copy);
    return copy;
}

// A shuffled copy whose order differs from self at some position (by operator==). When no
// different order exists (under two elements, or all equal) the copy comes back as it is,
// without drawing, instead of shuffling for ever.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> GuaranteedShuffleSafe(const R& self) {
    std::vector<SequenceDetail::Value<R>> copy = SequenceDetail::ToVector(self);
    const bool canDiffer = std::adjacent_find(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
                               return !(a == b);
                           }) != copy.end();
    if (!canDiffer) return copy;
    if constexpr (std::ranges::forward_range<const R>) {
        do {
            Shuffle(copy);
        } while (std::ranges::equal(copy, self));
    } else {
        const std::vector<SequenceDetail::Value<R>> original = copy;  // a one-pass source cannot be read again
        do {
            Shuffle(copy);
        } while (std::ranges::equal(copy, original));
    }
    return copy;
}

// GuaranteedShuffleSafe from 3 elements on; with 0 to 2, a plain ShuffleSafe.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> GuaranteedShuffleSafeIfMoreThan3(const R& self) {
    if (SequenceDetail::CountOf(self) > 2) return GuaranteedShuffleSafe(self);
    return ShuffleSafe(self);
}

// As GuaranteedShuffleSafe.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> ShuffleDistinctSafe(const R& self) {
    return GuaranteedShuffleSafe(self);
}

// ---- Picks ----------------------------------------------------------------------------------

namespace Detail {

// Candidates are gathered by address when the range keeps its elements, by copy otherwise.
template <class R, class Keep>
SequenceDetail::Value<R> PickWhere(const R& self, Keep keep, const SequenceDetail::Value<R>& defaultValue) {
    using T = SequenceDetail::Value<R>;
    using Ref = std::ranges::range_reference_t<const R>;
    if constexpr (std::is_lvalue_reference_v<Ref>) {
        std::vector<const T*> candidates;
        for (const auto& x : self) {
            if (keep(x)) candidates.push_back(std::addressof(x));
        }
        if (candidates.empty()) return defaultValue;
        return *candidates[static_cast<size_t>(Random().Next(static_cast<int>(candidates.size())))];
    } else {
        std::vector<T> candidates;
        for (auto&& x : self) {
            if (keep(x)) candidates.push_back(x);
        }
        if (candidates.empty()) return defaultValue;
        return candidates[static_cast<size_t>(Random().Next(static_cast<int>(candidates.size())))];
    }
}

}  // namespace Detail

// One element drawn evenly; the default value (or defaultValue) when empty, with no draw.
template <SequenceDetail::Sequence R>
SequenceDetail::Value<R> ElementAtRandom(const R& self, const SequenceDetail::Value<R>& defaultValue) {
    if constexpr (SequenceDetail::ReadOnlyList<const R>) {
        const auto count = static_cast<int>(std::ranges::size(self));
        if (count < 1) return defaultValue;
        return self[static_cast<size_t>(Random().Next(count))];
    } else {
        return Detail::PickWhere(self, [](const auto&) { return true; }, defaultValue);
    }
}
template <SequenceDetail::Sequence R>
SequenceDetail::Value<R> ElementAtRandom(const R& self) {
    return ElementAtRandom(self, SequenceDetail::Value<R>{});
}

// Among the elements predicate accepts (asked once each, in order, before the draw).
template <SequenceDetail::Sequence R, class Predicate>
    requires std::predicate<Predicate&, const SequenceDetail::Value<R>&>
SequenceDetail::Value<R> ElementAtRandom(const R& self, Predicate predicate, const SequenceDetail::Value<R>& defaultValue) {
    return Detail::PickWhere(self, [&](const auto& x) { return std::invoke(predicate, x); }, defaultValue);
}
template <SequenceDetail::Sequence R, class Predicate>
    requires std::predicate<Predicate&, const SequenceDetail::Value<R>&>
SequenceDetail::Value<R> ElementAtRandom(const R& self, Predicate predicate) {
    return ElementAtRandom(self, std::move(predicate), SequenceDetail::Value<R>{});
}

// Among the elements not equal to withoutValue (or to either value).
template <SequenceDetail::Sequence R>
SequenceDetail::Value<R> ElementAtRandomWithout(const R& self, const SequenceDetail::Value<R>& withoutValue) {
    return Detail::PickWhere(self, [&](const auto& x) { return !(x == withoutValue); }, SequenceDetail::Value<R>{});
}
template <SequenceDetail::Sequence R>
SequenceDetail::Value<R> ElementAtRandomWithout(const R& self, const SequenceDetail::Value<R>& withoutValue1,
                                                const SequenceDetail::Value<R>& withoutValue2) {
    return Detail::PickWhere(
        self, [&](const auto& x) { return !(x == withoutValue1) && !(x == withoutValue2); }, SequenceDetail::Value<R>{});
}

// Weighted pick: an element wins with probability weight / total, weight-0 elements never.
// A total beyond the 32-bit range throws OverflowException, a negative total
// ArgumentOutOfRangeException; when nothing wins (all weights 0) the default value.
template <SequenceDetail::Sequence R, class Selector>
SequenceDetail::Value<R> RandomAtWeight(const R& self, Selector selector) {
    int64_t total = 0;
    for (const auto& x : self) {
        total += static_cast<int64_t>(static_cast<int32_t>(std::invoke(selector, x)));
        if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min())
            throw Platform::OverflowException("Arithmetic operation resulted in an overflow.");
    }
    const int rate = Random().Next(0, static_cast<int>(total));
    int64_t running = 0;
    for (const auto& x : self) {
        running += static_cast<int32_t>(std::invoke(selector, x));
        if (running > rate) return x;
    }
    return SequenceDetail::Value<R>{};
}

// Up to count distinct positions of self in random order. The whole copy is shuffled whatever
// count is asked, so the number of draws depends on the input only.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> RandomElements(const R& self, int count) {
    std::vector<SequenceDetail::Value<R>> copy = SequenceDetail::ToVector(self);
    Shuffle(copy);
    copy.resize(static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(copy.size()))));
    return copy;
}

// Answer choices: up to choiceCount - 1 distractors from the pool (every element not equal to
// correctValue by its own equality; an absent element throws), plus correctValue once, shuffled.
template <SequenceDetail::Sequence R>
std::vector<SequenceDetail::Value<R>> RandomElements2(const R& self, const SequenceDetail::Value<R>& correctValue,
                                                      int choiceCount) {
    std::vector<SequenceDetail::Value<R>> pool;
    for (const auto& x : self) {
        if (!SequenceDetail::ElementEquals(x, correctValue)) pool.push_back(x);
    }
    std::vector<SequenceDetail::Value<R>> choices = RandomElements(pool, choiceCount - 1);
    choices.push_back(correctValue);
    Shuffle(choices);
    return choices;
}

// Answer choices with several correct values: up to choiceCount - k distractors from the
// elements that correctValues does not contain, then every correct value (repeats kept), shuffled.
template <SequenceDetail::Sequence R, SequenceDetail::ReadOnlyList L>
    requires std::same_as<SequenceDetail::Value<R>, SequenceDetail::Value<L>>
std::vector<SequenceDetail::Value<R>> RandomElements2(const R& self, const L& correctValues, int choiceCount) {
    std::vector<SequenceDetail::Value<R>> pool;
    for (const auto& x : self) {
        if (std::find(std::ranges::begin(correctValues), std::ranges::end(correctValues), x) == std::ranges::end(correctValues))
            pool.push_back(x);
    }
    const auto k = static_cast<int>(std::ranges::size(correctValues));
    std::vector<SequenceDetail::Value<R>> choices = RandomElements(pool, choiceCount - k);
    SequenceDetail::AppendTo(choices, correctValues);
    Shuffle(choices);
    return choices;
}
template <SequenceDetail::Sequence R, SequenceDetail::ReadOnlyList L>
    requires std::same_as<SequenceDetail::Value<R>, SequenceDetail::Value<L>>
std::vector<SequenceDetail::Value<R>> RandomElements2(const R& self, const L* correctValues, int choiceCount) {
    if (!correctValues) throw Platform::ArgumentNullException("correctValues");
    return RandomElements2(self, *correctValues, choiceCount);
}

// Picks as ElementAtRandom, removes the first element equal to the pick (which may sit before
// the picked position) and returns the pick. Empty: the default value.
template <SequenceDetail::GrowableList L>
SequenceDetail::Value<L> RemoveAtRandom(L& self) {
    SequenceDetail::Value<L> pick = ElementAtRandom(static_cast<const L&>(self));
    const auto it = std::find(self.begin(), self.end(), pick);
    if (it != self.end()) self.erase(it);
    return pick;
}

}  // namespace Sorvel::EnumerableExtensionMethods
