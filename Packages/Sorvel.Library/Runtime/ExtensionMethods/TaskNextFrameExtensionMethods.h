#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel::TaskNextFrameExtensionMethods {

// Completes at the next frame's update step; canceled when the owner's node is destroyed (or the
// given token fires). A gone owner throws OperationCanceledException at once.
Platform::Task<> NextFrame(TaskOwner self);
Platform::Task<> NextFrame(TaskOwner self, Platform::CancellationToken cancellationToken);

// Fire and forget: calls onCompleted after the next frame. A gone or destroyed owner ends it as
// canceled without calling onCompleted; that and any failure go to the handler of forgotten tasks.
void NextFrame(TaskOwner self, std::function<void()> onCompleted);

// The owner is checked first: a gone owner throws even when conditional is false.
Platform::Task<> NextFrameIf(TaskOwner self, bool conditional);

}  // namespace Sorvel::TaskNextFrameExtensionMethods
