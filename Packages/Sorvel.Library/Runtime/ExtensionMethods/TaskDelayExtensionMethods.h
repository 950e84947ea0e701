#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Sorvel::TaskDelayExtensionMethods {

// A delay of game time (scaled unless ignoreTimeScale), canceled when the owner's node is
// destroyed. A gone owner throws OperationCanceledException at once.
Platform::Task<> Delay(TaskOwner self, int milliseconds, bool ignoreTimeScale = false,
                       Platform::PlayerLoopTiming delayTiming = Platform::PlayerLoopTiming::Update);

}  // namespace Sorvel::TaskDelayExtensionMethods
