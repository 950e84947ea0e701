#pragma once
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextCollation.h"
#include "Platform/Core/Exceptions.h"

// Vocabulary shared by the sequence, list and array helpers.
namespace Sorvel::SequenceDetail {

// Any range that can be walked once, front to back.
template <class R>
concept Sequence = std::ranges::input_range<R>;

// Count and index access.
template <class R>
concept ReadOnlyList = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

// A growable list: std::vector and its kin.
template <class L>
concept GrowableList = ReadOnlyList<L> && requires(L& l, std::ranges::range_value_t<L> v) {
    l.push_back(v);
    l.clear();
    l.erase(l.begin());
};

template <class R>
using Value = std::ranges::range_value_t<R>;

inline constexpr const char* kNoElements = "Sequence contains no elements.";

[[noreturn]] inline void ThrowNoElements() { throw Platform::InvalidOperationException(kNoElements); }

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// Types whose values can be absent: pointers, smart pointers, engine handles, optionals.
template <class T>
concept Nullable = std::is_pointer_v<T> || IsOptional<T>::value || IsStdFunction<T>::value ||
                   (std::is_class_v<T> && requires(const T& t) { { t == nullptr } -> std::convertible_to<bool>; });

template <class T>
bool IsAbsent(const T& value) {
    if constexpr (IsOptional<T>::value) return !value.has_value();
    else if constexpr (Nullable<T>) return value == nullptr;
    else return false;
}

// Function pointers and std::function can be empty; lambdas cannot.
template <class F>
void ThrowIfNullCallable(const F& f, const char* name) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
        if (!f) throw Platform::ArgumentNullException(name);
    } else {
        (void)f;
        (void)name;
    }
}

// Natural order: a total order for floating point (NaN before every number), culture order for
// texts.
template <class T>
bool NaturalLess(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, std::string>) {
        return TextCollation::Compare(a, b) < 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a)) return !std::isnan(b);
        if (std::isnan(b)) return false;
        return a < b;
    } else {
        return a < b;
    }
}

// Key equality for extremes: NaN equals NaN, so a NaN extreme is still found.
template <class T>
bool KeyEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    }
    return a == b;
}

// The element's own equality, as `x.Equals(value)`: an absent element cannot be asked.
template <class T, class U>
bool ElementEquals(const T& element, const U& value) {
    if constexpr (Nullable<T>) {
        if (IsAbsent(element)) throw Platform::NullReferenceException();
    }
    return element == value;
}

// Appends a range's elements; sentinel-ended ranges (the lazy views) are walked one by one.
template <class C, class R>
void AppendTo(C& out, const R& range) {
    if constexpr (std::ranges::common_range<const R>) {
        out.insert(out.end(), std::ranges::begin(range), std::ranges::end(range));
    } else {
        for (auto&& x : range) out.push_back(x);
    }
}

template <class R>
std::vector<Value<R>> ToVector(const R& range) {
    std::vector<Value<R>> out;
    // Only a stored size is used: measuring a range by its iterators would start it twice.
    if constexpr (requires { std::size(range); }) out.reserve(std::size(range));
    AppendTo(out, range);
    return out;
}

template <class R>
int CountOf(const R& range) {
    if constexpr (requires { std::size(range); }) {
        return static_cast<int>(std::size(range));
    } else {
        int n = 0;
        for (auto it = std::ranges::begin(range); it != std::ranges::end(range); ++it) ++n;
        return n;
    }
}

}  // namespace Sorvel::SequenceDetail
