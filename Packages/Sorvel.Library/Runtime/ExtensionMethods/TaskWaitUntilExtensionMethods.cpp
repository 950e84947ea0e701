/*
 * Suspends the caller until a condition holds. The owner's destroy token is fetched before the
 * platform wait is built, so a gone owner throws before any waiting starts.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskWaitUntilExtensionMethods.h"

#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/WaitTask.h"
#include "Platform/Tasks/Waits.h"

namespace Sorvel::TaskWaitUntilExtensionMethods {

Platform::Task<> WaitUntil(TaskOwner self, std::function<bool()> predicate, Platform::PlayerLoopTiming timing) {
    Platform::CancellationToken token = self.RequireDestroyToken();
    return detail::WaitTask(Platform::WaitUntil(std::move(predicate), timing, token));
}

}  // namespace Sorvel::TaskWaitUntilExtensionMethods
