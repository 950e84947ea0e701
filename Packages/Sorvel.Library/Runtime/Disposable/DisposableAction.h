#pragma once
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableSlot.h"

namespace Sorvel {

// A slot of procedures taking Args (none, one or two arguments).
template <class... Args>
class IDisposableAction : public detail::ISlot<void, Args...> {};

// A slot others join for as long as a handle or an owner node lives; Invoke calls them in order.
template <class... Args>
class DisposableAction final : public detail::Slot<IDisposableAction<Args...>, void, Args...> {
public:
    using detail::Slot<IDisposableAction<Args...>, void, Args...>::Slot;
};

}  // namespace Sorvel
