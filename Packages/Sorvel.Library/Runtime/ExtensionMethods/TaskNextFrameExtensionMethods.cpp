#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"

#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/WaitTask.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

namespace Sorvel::TaskNextFrameExtensionMethods {

namespace {
Platform::Task<> NextFrameThen(TaskOwner self, std::function<void()> onCompleted) {
    co_await NextFrame(self);
    if (!onCompleted) throw Platform::NullReferenceException();
    onCompleted();
}
}  // namespace

Platform::Task<> NextFrame(TaskOwner self) {
    Platform::CancellationToken token = self.RequireDestroyToken();
    return detail::WaitTask(Platform::NextFrame(token));
}

Platform::Task<> NextFrame(TaskOwner self, Platform::CancellationToken cancellationToken) {
    Platform::CancellationToken destroy = self.RequireDestroyToken();
    auto linked = Platform::CancellationTokenSource::CreateLinkedTokenSource(destroy, cancellationToken);
    return detail::WaitTask(Platform::NextFrame(linked.Token()));
}

void NextFrame(TaskOwner self, std::function<void()> onCompleted) { NextFrameThen(self, std::move(onCompleted)).Forget(); }

Platform::Task<> NextFrameIf(TaskOwner self, bool conditional) {
    self.RequireNode();
    if (!conditional) return Platform::Tasks::CompletedTask();
    return NextFrame(self);
}

}  // namespace Sorvel::TaskNextFrameExtensionMethods
