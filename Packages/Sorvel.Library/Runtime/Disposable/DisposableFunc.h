#pragma once
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableSlot.h"

namespace Sorvel {

// Slots of functions; the result type comes last, as in DisposableFunc<T, TResult>.
template <class... Ts>
class IDisposableFunc;
template <class TResult>
class IDisposableFunc<TResult> : public detail::ISlot<TResult> {};
template <class T, class TResult>
class IDisposableFunc<T, TResult> : public detail::ISlot<TResult, T> {};
template <class T1, class T2, class TResult>
class IDisposableFunc<T1, T2, TResult> : public detail::ISlot<TResult, T1, T2> {};

// Invoke calls every function in order and returns the last one's result (the default value of
// TResult when the slot is empty).
template <class... Ts>
class DisposableFunc;

template <class TResult>
class DisposableFunc<TResult> final : public detail::Slot<IDisposableFunc<TResult>, TResult> {
public:
    using detail::Slot<IDisposableFunc<TResult>, TResult>::Slot;
};

template <class T, class TResult>
class DisposableFunc<T, TResult> final : public detail::Slot<IDisposableFunc<T, TResult>, TResult, T> {
public:
    using detail::Slot<IDisposableFunc<T, TResult>, TResult, T>::Slot;
};

template <class T1, class T2, class TResult>
class DisposableFunc<T1, T2, TResult> final
    : public detail::Slot<IDisposableFunc<T1, T2, TResult>, TResult, T1, T2> {
public:
    using detail::Slot<IDisposableFunc<T1, T2, TResult>, TResult, T1, T2>::Slot;
};

}  // namespace Sorvel
