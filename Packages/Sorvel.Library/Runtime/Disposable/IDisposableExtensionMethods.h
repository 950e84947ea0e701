#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::IDisposableExtensionMethods {

// Disposes the elements from the first to the last; the count is read again at every step, so
// elements appended by a disposal are disposed too.
template <class D>
void Dispose(const std::vector<std::shared_ptr<D>>& self) {
    for (size_t i = 0; i < self.size(); ++i) {
        std::shared_ptr<D> item = self[i];  // kept alive while a disposal changes the list
        if (!item) throw Platform::NullReferenceException();
        item->Dispose();
    }
}

}  // namespace Sorvel::IDisposableExtensionMethods
