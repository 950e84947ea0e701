#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySeconds.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/WaitTask.h"
#include "Platform/Tasks/Waits.h"

namespace Sorvel::TaskDelaySeconds {

Platform::Task<> DelaySeconds(double seconds, bool ignoreTimeScale, Platform::PlayerLoopTiming delayTiming,
                              Platform::CancellationToken cancellationToken) {
    return detail::WaitTask(Platform::DelaySeconds(seconds, ignoreTimeScale, delayTiming, cancellationToken));
}

}  // namespace Sorvel::TaskDelaySeconds
