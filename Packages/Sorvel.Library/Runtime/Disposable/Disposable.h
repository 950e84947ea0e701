#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Sorvel {

// The do-nothing disposable and the once-only disposable made from an action.
// Dropping a handle does not dispose it: a subscription handle that nobody keeps stays subscribed.
class Disposable final {
public:
    Disposable() = delete;

    // The shared instance that does nothing.
    static const std::shared_ptr<IDisposable>& Empty();
    // Runs disposeAction on the first Dispose that completes; an action that throws runs again next time.
    static std::shared_ptr<IDisposable> Create(std::function<void()> disposeAction);
};

}  // namespace Sorvel
