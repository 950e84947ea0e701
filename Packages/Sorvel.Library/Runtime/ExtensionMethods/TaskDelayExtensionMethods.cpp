#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelayExtensionMethods.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/WaitTask.h"
#include "Platform/Tasks/Waits.h"

namespace Sorvel::TaskDelayExtensionMethods {

Platform::Task<> Delay(TaskOwner self, int milliseconds, bool ignoreTimeScale, Platform::PlayerLoopTiming delayTiming) {
    Platform::CancellationToken token = self.RequireDestroyToken();
    return detail::WaitTask(Platform::Delay(milliseconds, ignoreTimeScale, delayTiming, token));
}

}  // namespace Sorvel::TaskDelayExtensionMethods
