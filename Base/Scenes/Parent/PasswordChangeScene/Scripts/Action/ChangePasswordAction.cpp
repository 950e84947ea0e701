/*
 * Starts the password change and lets one run at a time through TryBegin. Run returns at once;
 * RunAsync hands the service call, both message texts and the way back to ChangeThenLeaveAsync and
 * waits for it.
 */
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/Action/ChangePasswordAction.h"
#include <utility>
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ChangePasswordAction, ChangePasswordAction);

void ChangePasswordAction::Run(std::string password, std::string newPassword, std::function<void()> onBack) {
    // When TryBegin refuses, the call is dropped and onBack is released unused.
    if (!TryBegin()) return;
    RunAsync(std::move(password), std::move(newPassword), std::move(onBack)).Forget();
}

Platform::Task<void> ChangePasswordAction::RunAsync(std::string password, std::string newPassword, std::function<void()> onBack) {
    // Lives in the coroutine until the awaited change ends, also when it ends by an exception.
    RunningScope running = Running();
    Platform::Task<void> change =
        ChangeThenLeaveAsync(UserDataManagerWrapper::ChangePassword(this, std::move(password), std::move(newPassword)),
                             TextIds::PASSWORD_CHANGE_FAILURE_CHANGE_PASSWORD(), TextIds::PASSWORD_CHANGE_SUCCESS_CHANGE_PASSWORD(), std::move(onBack));
    co_await std::move(change);
}

}  // namespace MyProject
