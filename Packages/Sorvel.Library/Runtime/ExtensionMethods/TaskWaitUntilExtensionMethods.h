#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Sorvel::TaskWaitUntilExtensionMethods {

// Completes once predicate returns true at a pass of the loop step; canceled when the owner's node
// is destroyed. A gone owner throws OperationCanceledException at once.
Platform::Task<> WaitUntil(TaskOwner self, std::function<bool()> predicate,
                           Platform::PlayerLoopTiming timing = Platform::PlayerLoopTiming::Update);

}  // namespace Sorvel::TaskWaitUntilExtensionMethods
