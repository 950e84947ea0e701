#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {

// One load of one asset: await Task() for the object (nullptr when the asset does not exist);
// Dispose gives the handle's reference back. Loads of one path share one object.
template <class T>
class IAssetLoaderHandle : public IDisposable {
public:
    // Any number of callers may await; each call gives a new awaitable over the same outcome.
    virtual Platform::Task<std::shared_ptr<T>> Task() = 0;
};

}  // namespace Sorvel
