#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySeconds.h"

namespace Sorvel::TaskDelaySecondsExtensionMethods {

Platform::Task<> DelaySeconds(TaskOwner self, double seconds, bool ignoreTimeScale, Platform::PlayerLoopTiming delayTiming,
                              Platform::CancellationToken cancellationToken) {
    Platform::CancellationToken token = self.RequireDestroyToken();
    // The linked token keeps its source alive for as long as the wait holds it.
    if (cancellationToken.CanBeCanceled())
        token = Platform::CancellationTokenSource::CreateLinkedTokenSource(token, cancellationToken).Token();
    return TaskDelaySeconds::DelaySeconds(seconds, ignoreTimeScale, delayTiming, token);
}

Platform::Task<> DelaySecondsIf(TaskOwner self, bool condition, double seconds, bool ignoreTimeScale,
                                Platform::PlayerLoopTiming delayTiming, Platform::CancellationToken cancellationToken) {
    if (!condition) return Platform::Tasks::CompletedTask();
    return DelaySeconds(self, seconds, ignoreTimeScale, delayTiming, cancellationToken);
}

}  // namespace Sorvel::TaskDelaySecondsExtensionMethods
