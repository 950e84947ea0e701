#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Sorvel::TaskDelaySecondsExtensionMethods {

// A delay of that many seconds of game time (scaled unless ignoreTimeScale), canceled when the
// owner's node is destroyed or the given token fires, whichever comes first. A gone owner throws
// OperationCanceledException at once.
Platform::Task<> DelaySeconds(TaskOwner self, double seconds, bool ignoreTimeScale = false,
                              Platform::PlayerLoopTiming delayTiming = Platform::PlayerLoopTiming::Update,
                              Platform::CancellationToken cancellationToken = {});

// DelaySeconds when the condition holds; otherwise a completed task, without looking at the owner.
Platform::Task<> DelaySecondsIf(TaskOwner self, bool condition, double seconds, bool ignoreTimeScale = false,
                                Platform::PlayerLoopTiming delayTiming = Platform::PlayerLoopTiming::Update,
                                Platform::CancellationToken cancellationToken = {});

}  // namespace Sorvel::TaskDelaySecondsExtensionMethods
