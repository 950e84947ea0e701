#pragma once
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

namespace Sorvel::TaskAttachExternalCancellationExtensionMethods {

// The returned task ends as canceled when the owner's node is destroyed, even while the wrapped
// task still runs (it runs on, detached). A gone owner throws OperationCanceledException at once.
template <class T>
Platform::Task<T> AttachExternalCancellation(Platform::Task<T> self, TaskOwner owner) {
    Platform::CancellationToken token = owner.RequireDestroyToken();
    return Platform::AttachExternalCancellation(std::move(self), token);
}

}  // namespace Sorvel::TaskAttachExternalCancellationExtensionMethods
