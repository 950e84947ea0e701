#pragma once
#include <cstddef>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CallableTraits.h"

// Calling optional functions that return a result: std::function, function pointers,
// CombinedCallback (whose result is the last function's) or lambdas.
namespace Sorvel::FuncExtensionMethods {

namespace Detail {

template <size_t... I, class F, class Tuple>
decltype(auto) ApplyFirst(std::index_sequence<I...>, const F& f, Tuple&& args) {
    return f(std::get<I>(std::forward<Tuple>(args))...);
}

template <class F, class Tuple, size_t N>
decltype(auto) CallWithFirst(const F& f, Tuple&& args) {
    return ApplyFirst(std::make_index_sequence<N>{}, f, std::forward<Tuple>(args));
}

template <class F, class Args>
bool Answer(const F& f, const Args& args) {
    return static_cast<bool>(std::apply(f, args));
}

}  // namespace Detail

// self's result for the arguments when present. With one value more than self takes, that last
// value is the result when self is absent; without it, the default value of the result.
template <class F, class... Ts>
typename CallableTraits::Traits<F>::Result Call(const F& self, Ts&&... ts) {
    using Result = typename CallableTraits::Traits<F>::Result;
    constexpr size_t arity = CallableTraits::Traits<F>::Arity;
    static_assert(sizeof...(Ts) == arity || sizeof...(Ts) == arity + 1, "pass the function's arguments, then optionally a fallback result");
    auto args = std::forward_as_tuple(std::forward<Ts>(ts)...);
    if (CallableTraits::IsPresent(self)) return Detail::CallWithFirst<F, decltype(args), arity>(self, std::move(args));
    if constexpr (sizeof...(Ts) == arity + 1) return static_cast<Result>(std::get<arity>(std::move(args)));
    else return Result{};
}

// self's result when present; else defaultValue's result for the same arguments (the default
// value of the result when both are absent).
template <class F, class... Ts>
typename CallableTraits::Traits<F>::Result CallOrDefault(const F& self, Ts&&... ts) {
    using Result = typename CallableTraits::Traits<F>::Result;
    constexpr size_t arity = CallableTraits::Traits<F>::Arity;
    static_assert(sizeof...(Ts) == arity + 1, "pass the function's arguments, then the fallback function");
    auto args = std::forward_as_tuple(std::forward<Ts>(ts)...);
    if (CallableTraits::IsPresent(self)) return Detail::CallWithFirst<F, decltype(args), arity>(self, std::move(args));
    const auto& defaultValue = std::get<arity>(args);
    if (!CallableTraits::IsPresent(defaultValue)) return Result{};
    return Detail::CallWithFirst<std::remove_cvref_t<decltype(defaultValue)>, decltype(args), arity>(defaultValue, std::move(args));
}

// True when every function answers true: a single function gives its own answer; a list of
// functions (the parts of a combined value, in the order they were combined) is asked in order
// and the first false stops it. No function at all gives true.
template <class F, class... Args>
bool All(const F& self, const Args&... args) {
    const auto tuple = std::forward_as_tuple(args...);
    if constexpr (std::ranges::range<F>) {
        for (const auto& f : self) {
            if (CallableTraits::IsPresent(f) && !Detail::Answer(f, tuple)) return false;
        }
        return true;
    } else {
        return !CallableTraits::IsPresent(self) || Detail::Answer(self, tuple);
    }
}

// True when at least one function answers true; the first true stops it. No function at all
// gives false.
template <class F, class... Args>
bool Any(const F& self, const Args&... args) {
    const auto tuple = std::forward_as_tuple(args...);
    if constexpr (std::ranges::range<F>) {
        for (const auto& f : self) {
            if (CallableTraits::IsPresent(f) && Detail::Answer(f, tuple)) return true;
        }
        return false;
    } else {
        return CallableTraits::IsPresent(self) && Detail::Answer(self, tuple);
    }
}

}  // namespace Sorvel::FuncExtensionMethods
