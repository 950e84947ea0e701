#pragma once
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

namespace Sorvel {
template <class Sig>
class CombinedCallback;
}

// The shape of a callback value: its result and parameters, and whether it holds anything. Knows
// std::function, function pointers, CombinedCallback and lambdas (whose call operator is not a
// template).
namespace Sorvel::CallableTraits {

template <class R, class... A>
struct Shape {
    using Result = R;
    using Parameters = std::tuple<A...>;
    static constexpr size_t Arity = sizeof...(A);
};

template <class M>
struct MemberCall;
template <class C, class R, class... A>
struct MemberCall<R (C::*)(A...) const> : Shape<R, A...> {};
template <class C, class R, class... A>
struct MemberCall<R (C::*)(A...)> : Shape<R, A...> {};

template <class F>
struct Of : MemberCall<decltype(&F::operator())> {};
template <class R, class... A>
struct Of<std::function<R(A...)>> : Shape<R, A...> {};
template <class R, class... A>
struct Of<R (*)(A...)> : Shape<R, A...> {};
template <class R, class... A>
struct Of<CombinedCallback<R(A...)>> : Shape<R, A...> {};

template <class F>
using Traits = Of<std::decay_t<F>>;

template <class F>
struct CanBeEmpty : std::false_type {};
template <class S>
struct CanBeEmpty<std::function<S>> : std::true_type {};
template <class S>
struct CanBeEmpty<CombinedCallback<S>> : std::true_type {};

// True when the value holds a function to call; lambdas always do.
template <class F>
bool IsPresent(const F& f) {
    if constexpr (std::is_pointer_v<F>) return f != nullptr;
    else if constexpr (CanBeEmpty<F>::value) return static_cast<bool>(f);
    else return true;
}

}  // namespace Sorvel::CallableTraits
