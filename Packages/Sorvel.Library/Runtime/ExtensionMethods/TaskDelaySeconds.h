#pragma once
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Sorvel::TaskDelaySeconds {

// A delay of that many seconds of game time (fractions kept), bound to the given token only.
Platform::Task<> DelaySeconds(double seconds, bool ignoreTimeScale = false,
                              Platform::PlayerLoopTiming delayTiming = Platform::PlayerLoopTiming::Update,
                              Platform::CancellationToken cancellationToken = {});

}  // namespace Sorvel::TaskDelaySeconds
